/*
 * Translates colour texts to QColor and back, each direction acting on one exact type. Alpha given
 * in a text is lost after a round trip.
 */
#include "client/converters/formatters/ColorAlphaFormatter.h"

#include "client/helpers/IColorExtensions.h"
#include "client/helpers/UI.h"
#include "client/helpers/Utils.h"

namespace Kelvane::Client::Converters::Formatters {

ColorAlphaFormatter::ColorAlphaFormatter(QObject *parent)
    : QObject(parent)
{
}

QVariant ColorAlphaFormatter::Convert(const QVariant &value)
{
    // A value that is already a QColor leaves here untouched, so a second Convert changes nothing.
    if (value.metaType() != QMetaType::fromType<QString>())
        return value;
    return Helpers::Utils::StringToColor(value.toString());
}

QVariant ColorAlphaFormatter::ConvertBack(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<QColor>())
        return value;
    return Common::IColorExtensions::ToHexString(value.value<QColor>(), false);
}

// Tells a bad text from a transparent colour, which the result of Convert alone cannot do.
bool ColorAlphaFormatter::IsColorText(const QString &text)
{
    // Exactly the texts that Convert reads as a colour.
    return Helpers::UI::IsColor(text);
}

} // namespace Kelvane::Client::Converters::Formatters
