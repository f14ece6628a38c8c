/*
 * Turns a run result into display text, one way only.
 */
#include "client/converters/games/CricketRunResultConverter.h"

namespace Kelvane::Client::Converters::Games {

QVariant CricketRunResultConverter::Convert(const QVariant &value, const QVariant &)
{
    // Only an exact int is formatted: a qint64 or double 4 comes back as it is.
    if (value.metaType() != QMetaType::fromType<int>())
        return value;
    const int score = value.toInt();
    return score == -5 ? QStringLiteral("W") : QString::number(score);
}

QVariant CricketRunResultConverter::ConvertBack(const QVariant &, const QVariant &)
{
    return {};
}

} // namespace Kelvane::Client::Converters::Games
