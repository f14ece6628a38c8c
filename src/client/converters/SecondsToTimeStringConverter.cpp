/*
 * Formats a span of seconds for QML: WholeNumber decides what counts as a number, and FormatTime
 * makes the text.
 */
#include "client/converters/SecondsToTimeStringConverter.h"

#include "client/converters/WholeNumber.h"
#include "client/helpers/UI.h"

namespace Kelvane::Client::Converters {

SecondsToTimeStringConverter::SecondsToTimeStringConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant SecondsToTimeStringConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    // QML hands a number of seconds over as int or as double.
    const std::optional<qint64> seconds = WholeNumber(value);
    // 90 and 90.0 both get past this test, while 12.5, the text "90" and a missing value end here.
    if (!seconds)
        return QStringLiteral("0");
    return Helpers::UI::FormatTime(std::chrono::seconds(*seconds));
}

// The input is ignored; no text is parsed back into seconds.
QVariant SecondsToTimeStringConverter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return QStringLiteral("");
}

} // namespace Kelvane::Client::Converters
