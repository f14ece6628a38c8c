#pragma once

#include "client/viewmodels/scoreboard/ScoreboardRecordOps.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

// The hockey board's copy of the managed game: a HockeyGame of its own.
class HockeyBoardRecord
{
public:
    // A new, empty hockey record for a board.
    [[nodiscard]] static Model::BaseDataModel *NewCopy();
    // Copies only from a hockey record.
    [[nodiscard]] static ScoreboardRecordOps Ops();
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
