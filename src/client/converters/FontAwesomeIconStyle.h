#pragma once

#include <QObject>

// The icon control's font face. Declared here, beside its converter, as the controls have no C++ of
// their own.
namespace Kelvane::Client::Controls::Common {
Q_NAMESPACE

enum class FontAwesomeIconStyle { Solid = 0, Regular = 1 };
Q_ENUM_NS(FontAwesomeIconStyle)

} // namespace Kelvane::Client::Controls::Common
