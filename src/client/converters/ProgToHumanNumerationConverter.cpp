/*
 * Adds one to an index and hands it back as text, so 0 reads "1".
 */
#include "client/converters/ProgToHumanNumerationConverter.h"

namespace Kelvane::Client::Converters {

ProgToHumanNumerationConverter::ProgToHumanNumerationConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant ProgToHumanNumerationConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    // Widening to 64 bits before adding keeps the largest int from overflowing. A double such as
    // 2.0 is not taken as an index.
    if (value.metaType() == QMetaType::fromType<int>() || value.metaType() == QMetaType::fromType<qlonglong>())
        return QString::number(value.toLongLong() + 1);
    return value;
}

} // namespace Kelvane::Client::Converters
