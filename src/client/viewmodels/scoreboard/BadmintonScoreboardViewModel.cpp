/*
 * Builds a badminton board by joining a fresh badminton record and its record operations to the
 * shared sets board.
 */
#include "client/viewmodels/scoreboard/BadmintonScoreboardViewModel.h"

#include "client/model/data/BadmintonGame.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

BaseScoreboardViewModel *BadmintonScoreboardViewModel::Create(IScoreboardSession *session)
{
    using Ops = BoardRecordOps<Model::Data::BadmintonGame>;
    // The board has no parent here, so the caller owns it; the board in turn adopts the new copy.
    return new BadmintonScoreboardViewModel(Ops::NewCopy(), Ops::Ops(), session);
}

BadmintonScoreboardViewModel::BadmintonScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                           IScoreboardSession *session, QObject *parent)
    : SetsScoreboardViewModel(copy, std::move(ops), session, parent)
{
    // Only queues the first fill, which runs from the event loop once construction is over.
    OnActiveGameUpdated();
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
