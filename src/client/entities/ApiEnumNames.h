#pragma once

#include "api/enums/DartsDeciderType.h"
#include "api/enums/DeciderType.h"
#include "api/enums/Gender.h"
#include "api/enums/TennisTieBreakWinType.h"

#include <QString>

namespace Kelvane::Client::Entities {

// Member names of the API enums that option lists show without a title of their own; a value
// without a member gives an empty text.
[[nodiscard]] QString EnumMemberName(Api::Enums::Gender value);
[[nodiscard]] QString EnumMemberName(Api::Enums::DeciderType value);
[[nodiscard]] QString EnumMemberName(Api::Enums::DartsDeciderType value);
[[nodiscard]] QString EnumMemberName(Api::Enums::TennisTieBreakWinType value);

} // namespace Kelvane::Client::Entities
