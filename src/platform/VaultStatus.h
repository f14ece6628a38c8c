#pragma once

namespace Kelvane::Platform {

// How a credential vault operation ended.
enum class VaultStatus {
    Ok,
    // No secret is stored under the key (reading only; removing a missing secret is Ok).
    NotFound,
    // There is no secret store to talk to (no session bus, no secret service): nothing can be
    // remembered, and nothing is kept anywhere else instead.
    NoStore,
    // The store is there but refused: locked, or the user declined.
    AccessDenied,
    // Anything else; ErrorText says what.
    Failed,
};

} // namespace Kelvane::Platform
