#pragma once

#include <QString>

namespace Kelvane::Platform {

// Whether a URL host names this machine ("localhost" or a loopback address), the one place where
// plain http may carry an account, a key or a token.
[[nodiscard]] bool IsLoopbackHost(const QString &host);

} // namespace Kelvane::Platform
