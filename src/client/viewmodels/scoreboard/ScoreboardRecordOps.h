#pragma once

#include "api/enums/OpponentSide.h"
#include "client/model/BaseDataModel.h"

#include <functional>

namespace Kelvane::Client::ViewModels::Scoreboard {

// How a board keeps its own copy of the managed game, for the sport's record type.
struct ScoreboardRecordOps
{
    // Copies the active game into the board's copy field by field (lists and maps merged in
    // place); false, leaving the copy as it is, when the active game is not of the sport's type.
    std::function<bool(Model::BaseDataModel *copy, const Model::BaseDataModel *active)> Update;
    // The score-history text of the copy with the given side's history first.
    std::function<QString(const Model::BaseDataModel *copy, Api::Enums::OpponentSide first)> ScoreHistory;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
