/*
 * Supplies an empty hockey record and the two functions that work on it: one copies a managed game
 * in, the other builds the score history text from the copy. Both receive base pointers, so they
 * check the record class at run time before using it.
 */
#include "client/viewmodels/scoreboard/HockeyBoardRecord.h"

#include "client/model/data/GameServiceHelper.h"
#include "client/model/data/HockeyGame.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

using Model::Data::HockeyGame;

Model::BaseDataModel *HockeyBoardRecord::NewCopy()
{
    return new HockeyGame;
}

ScoreboardRecordOps HockeyBoardRecord::Ops()
{
    ScoreboardRecordOps ops;
    ops.Update = [](Model::BaseDataModel *copy, const Model::BaseDataModel *active) {
        const auto *game = qobject_cast<const HockeyGame *>(active);
        auto *board = qobject_cast<HockeyGame *>(copy);
        // A null pointer fails the cast too, so without a managed game the copy stays as it was.
        if (!game || !board)
            return false;
        board->Update(game);
        return true;
    };
    ops.ScoreHistory = [](const Model::BaseDataModel *copy, Api::Enums::OpponentSide first) {
        const auto *board = qobject_cast<const HockeyGame *>(copy);
        if (!board)
            return QString();
        const bool home = first == Api::Enums::OpponentSide::Home;
        // With Away first, the away history is passed first and the home history second.
        return Model::Data::GameServiceHelper::BuildScoreHistory(home ? &board->ScoreHistoryHome() : &board->ScoreHistoryAway(),
                                                       home ? &board->ScoreHistoryAway() : &board->ScoreHistoryHome());
    };
    return ops;
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
