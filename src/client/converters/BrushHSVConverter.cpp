/*
 * Derives a button's state colours by shifting the HSL lightness of its normal colour. Convert
 * takes the offset from the mode that ModeNumber reads, then builds a new RGB colour. Nothing is
 * kept between calls.
 */
#include "client/converters/BrushHSVConverter.h"

#include "client/converters/WholeNumber.h"

#include <QColor>
#include <QDebug>

#include <algorithm>
#include <optional>

namespace Kelvane::Client::Converters {

namespace {
// The mode's number, or nullopt for a parameter that names no mode at all.
std::optional<qint64> ModeNumber(const QVariant &parameter)
{
    // WholeNumber accepts plain numeric types only, so a variant holding the enum itself has to be
    // unpacked here or it would be refused as no mode.
    if (parameter.metaType() == QMetaType::fromType<ButtonBrushMode>())
        return static_cast<qint64>(parameter.value<ButtonBrushMode>());
    return WholeNumber(parameter);
}
} // namespace

BrushHSVConverter::BrushHSVConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant BrushHSVConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    if (value.metaType() != QMetaType::fromType<QColor>())
        return value;
    // Normal, a missing parameter and a number outside the enum, such as 7, all keep this zero
    // offset.
    double offset = 0.0;
    if (parameter.isValid() && !parameter.isNull()) {
        const std::optional<qint64> mode = ModeNumber(parameter);
        if (!mode) {
            qWarning() << "BrushHSVConverter: the parameter is not a button mode:" << parameter;
            return value;
        }
        if (*mode == static_cast<int>(ButtonBrushMode::Hover))
            offset = HOVER_VALUE_OFFSET;
        else if (*mode == static_cast<int>(ButtonBrushMode::Pressed))
            offset = PRESSED_VALUE_OFFSET;
    }
    // Hover takes a lightness of 0.50 to 0.55 and pressed takes it to 0.48.
    const QColor colour = value.value<QColor>().toHsl();
    // Out of 0..1 the colour would be invalid: a near-white hover stays white.
    const double lightness = std::clamp(colour.lightnessF() + offset, 0.0, 1.0);
    // A grey has the hue -1, which fromHslF accepts, so it stays grey.
    return QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(), float(lightness), colour.alphaF()).toRgb();
}

// No colour is recovered here: the answer is false whatever comes in.
QVariant BrushHSVConverter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return false;
}

} // namespace Kelvane::Client::Converters
