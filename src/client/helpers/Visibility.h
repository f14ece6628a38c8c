#pragma once

namespace Kelvane::Client::Helpers {

// Shown or not, as the bindings of the pages take it.
enum class Visibility { Visible = 0, Collapsed = 1 };

} // namespace Kelvane::Client::Helpers
