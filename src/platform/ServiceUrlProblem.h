#pragma once

#include "platform/AppConfiguration.h"

#include <QString>

namespace Kelvane::Platform {

// Why the configuration's league service address is not usable, as one of its Problems(); empty
// when the address is usable.
[[nodiscard]] QString ServiceUrlProblem(const AppConfiguration &configuration);

} // namespace Kelvane::Platform
