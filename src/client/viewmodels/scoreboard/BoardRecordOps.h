#pragma once

#include "client/model/data/Game.h"
#include "client/model/data/GameServiceHelper.h"
#include "client/viewmodels/scoreboard/ScoreboardRecordOps.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

// A board's own copy of the managed game: a TCopy of its own, updated field by field from an
// active game of class TActive (TCopy itself, or a base both sports' records share).
template <class TCopy, class TActive = TCopy>
struct BoardRecordOps
{
    // A new, empty record for a board.
    [[nodiscard]] static Model::BaseDataModel *NewCopy() { return new TCopy; }

    // Copies only from a record of class TActive.
    [[nodiscard]] static ScoreboardRecordOps Ops()
    {
        ScoreboardRecordOps ops;
        ops.Update = [](Model::BaseDataModel *copy, const Model::BaseDataModel *active) {
            const auto *game = qobject_cast<const TActive *>(active);
            auto *board = qobject_cast<TCopy *>(copy);
            if (!game || !board)
                return false;
            // A record whose board copy has its own name (the darts record's Udpate) copies its
            // sport's fields there; the plain Update would copy only the shared ones.
            if constexpr (requires { board->Udpate(game); })
                board->Udpate(game);
            else
                board->Update(game);
            return true;
        };
        ops.ScoreHistory = [](const Model::BaseDataModel *copy, Api::Enums::OpponentSide first) {
            const auto *board = qobject_cast<const Model::Data::Game *>(copy);
            if (!board)
                return QString();
            const bool home = first == Api::Enums::OpponentSide::Home;
            return Model::Data::GameServiceHelper::BuildScoreHistory(
                home ? &board->ScoreHistoryHome() : &board->ScoreHistoryAway(),
                home ? &board->ScoreHistoryAway() : &board->ScoreHistoryHome());
        };
        return ops;
    }
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
