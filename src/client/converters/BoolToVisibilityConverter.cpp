/*
 * Reads the value as a bool by QVariant's rules and flips it when asked, so an invalid value gives
 * false, or true when inverted.
 */
#include "client/converters/BoolToVisibilityConverter.h"

namespace Kelvane::Client::Converters {

BoolToVisibilityConverter::BoolToVisibilityConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant BoolToVisibilityConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    // The match is exact and case-sensitive; any other parameter leaves the flag as it is.
    const bool inverse = parameter.metaType() == QMetaType::fromType<QString>()
        && parameter.toString() == QStringLiteral("Inverce");
    const bool flag = value.toBool();
    return inverse ? !flag : flag;
}

} // namespace Kelvane::Client::Converters
