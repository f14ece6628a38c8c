#pragma once

namespace Kelvane::Utils::Logging::Model {

// Kind of client; the logging variable "app_type" carries the number as text.
enum class AppType : int {
    UWP = 1,
    Web = 2,
};

} // namespace Kelvane::Utils::Logging::Model
