#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Decider rule option of a new game; an integer on the wire.
enum class DeciderType : qint32 {
    Default = 0,
    RuleSet1 = 1,
    RuleSet2 = 2,
};

} // namespace Kelvane::Api::Enums
