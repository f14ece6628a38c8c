#pragma once

#include "client/converters/ButtonBrushMode.h"

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters {

// A button's hover and pressed colours from its normal one: the lightness moved by a fixed step.
class BrushHSVConverter : public QObject
{
    Q_OBJECT

public:
    static constexpr double HOVER_VALUE_OFFSET = 0.05;
    static constexpr double PRESSED_VALUE_OFFSET = -0.02;

    explicit BrushHSVConverter(QObject *parent = nullptr);

    // A colour gives a new colour of the same hue, saturation and alpha whose lightness is moved
    // for the mode in `parameter` (a ButtonBrushMode or its number; nothing keeps it), held within
    // 0..1. Anything that is not a colour comes back unchanged, as does the colour when the
    // parameter is neither nothing nor a number.
    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
    [[nodiscard]] Q_INVOKABLE QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters
