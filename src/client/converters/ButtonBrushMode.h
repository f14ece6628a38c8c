#pragma once

#include <QObject>

// The look of a button a colour is wanted for; the parameter of BrushHSVConverter. Alone in the
// namespace's meta-object, which QML reads the member names from.
namespace Kelvane::Client::Converters {
Q_NAMESPACE

enum class ButtonBrushMode { Normal = 0, Hover = 1, Pressed = 2 };
Q_ENUM_NS(ButtonBrushMode)

} // namespace Kelvane::Client::Converters
