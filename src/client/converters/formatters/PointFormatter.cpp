/*
 * Leaves the text handling to ColonFormatter::WithEnding and supplies only the ending, so a change
 * in that helper changes this output too.
 */
#include "client/converters/formatters/PointFormatter.h"
#include "client/converters/formatters/ColonFormatter.h"

namespace Kelvane::Client::Converters::Formatters {

PointFormatter::PointFormatter(QObject *parent)
    : QObject(parent)
{
}

QVariant PointFormatter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    return ColonFormatter::WithEnding(value, QLatin1Char('.'));
}

} // namespace Kelvane::Client::Converters::Formatters
