#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Darts finishing rule option; an integer on the wire.
enum class DartsDeciderType : qint32 {
    Unknown = 0,
    Multiplier = 1,
    NoRestrict = 2,
};

} // namespace Kelvane::Api::Enums
