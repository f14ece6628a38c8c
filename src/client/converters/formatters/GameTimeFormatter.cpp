/*
 * Formats a game clock from whole seconds, falling back to zero so that a missing value still
 * reads as a clock.
 */
#include "client/converters/formatters/GameTimeFormatter.h"
#include "client/helpers/UI.h"

namespace Kelvane::Client::Converters::Formatters {

GameTimeFormatter::GameTimeFormatter(QObject *parent)
    : QObject(parent)
{
}

QVariant GameTimeFormatter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    // The type is checked by hand because toLongLong would also parse the text "90" and round a
    // double; here both count as 0.
    const bool number = value.metaType() == QMetaType::fromType<int>() || value.metaType() == QMetaType::fromType<qlonglong>();
    return Helpers::UI::FormatTime(std::chrono::seconds(number ? value.toLongLong() : 0));
}

QVariant GameTimeFormatter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return 0;
}

} // namespace Kelvane::Client::Converters::Formatters
