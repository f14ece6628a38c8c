/*
 * Marks an integer id with "#" and turns other values into plain text.
 */
#include "client/converters/formatters/IDFormatter.h"

namespace Kelvane::Client::Converters::Formatters {

IDFormatter::IDFormatter(QObject *parent)
    : QObject(parent)
{
}

QVariant IDFormatter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    // The number 42 becomes "#42", while the text "42" gets no mark.
    if (value.metaType() == QMetaType::fromType<int>() || value.metaType() == QMetaType::fromType<qlonglong>())
        return QStringLiteral("#%1").arg(value.toLongLong());
    // Null comes back as an invalid variant, which a caller can tell from an empty text.
    return value.isNull() ? QVariant() : QVariant(value.toString());
}

} // namespace Kelvane::Client::Converters::Formatters
