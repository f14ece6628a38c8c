#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Gender option of a new game; an integer on the wire.
enum class Gender : qint32 {
    Male = 0,
    Female = 1,
};

} // namespace Kelvane::Api::Enums
