/*
 * Keeps a darts board in step with its own copy of the managed game. The serve and throw values
 * are not stored here: their getters pick the home or away field of the copy by the side now on
 * the left or right. Both a changed field and a swap of sides must therefore announce the
 * properties built on them. OnModelUpdated turns the record's field names into the board's
 * property names.
 */
#include "client/viewmodels/scoreboard/DartsScoreboardViewModel.h"

#include "client/model/data/DartsGame.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"
#include "client/viewmodels/scoreboard/DartsOpponentInfoBindable.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

using Api::Enums::OpponentSide;

BaseScoreboardViewModel *DartsScoreboardViewModel::Create(IScoreboardSession *session)
{
    using Ops = BoardRecordOps<Model::Data::DartsGame>;
    return new DartsScoreboardViewModel(Ops::NewCopy(), Ops::Ops(), session);
}

DartsScoreboardViewModel::DartsScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                   IScoreboardSession *session, QObject *parent)
    : BaseScoreboardViewModel(copy, std::move(ops), session, parent)
{
    // Both darts sides, with this board as their parent, are in place before the managed game is
    // taken over.
    SetOpponentHome(new DartsOpponentInfoBindable(this));
    SetOpponentAway(new DartsOpponentInfoBindable(this));
    OnActiveGameUpdated();
}

bool DartsScoreboardViewModel::Serves(OpponentSide side) const
{
    // A finished match has nobody at the board.
    return !Read("IsComplete").toBool() && Read("ServePlayer").value<OpponentSide>() == side;
}

int DartsScoreboardViewModel::ThrowCount(OpponentSide side) const
{
    // A count of 1 leaves the second and third dart available, a count of 3 leaves none.
    return ReadBySide(side, "ThrowCountHome", "ThrowCountAway").toInt();
}

void DartsScoreboardViewModel::SwapSides()
{
    if (IsDestroyed())
        return;
    // The base swaps first, so that bindings re-reading on the notices below get the new sides.
    BaseScoreboardViewModel::SwapSides();
    for (const char *name : {"IsLeftPlayerServe", "IsRightPlayerServe", "LeftPlayerThrowCount", "RightPlayerThrowCount",
                             "IsLeftPlayerFirstThrowAvailable", "IsLeftPlayerSecondThrowAvailable",
                             "IsLeftPlayerThirdThrowAvailable", "IsRightPlayerFirstThrowAvailable",
                             "IsRightPlayerSecondThrowAvailable", "IsRightPlayerThirdThrowAvailable"})
        Notify(QLatin1StringView(name));
}

void DartsScoreboardViewModel::OnModelUpdated(const QString &name)
{
    BaseScoreboardViewModel::OnModelUpdated(name);
    // Both sides are announced, since a serve that passes over changes both.
    if (name == QLatin1String("ServePlayer") || name == QLatin1String("IsComplete")) {
        Notify("IsLeftPlayerServe");
        Notify("IsRightPlayerServe");
    } else if (name == QLatin1String("ThrowCountHome") || name == QLatin1String("ThrowCountAway")) {
        for (const char *raised : {"IsLeftPlayerFirstThrowAvailable", "IsLeftPlayerSecondThrowAvailable",
                                   "IsLeftPlayerThirdThrowAvailable", "IsRightPlayerFirstThrowAvailable",
                                   "IsRightPlayerSecondThrowAvailable", "IsRightPlayerThirdThrowAvailable",
                                   "LeftPlayerThrowCount", "RightPlayerThrowCount"})
            Notify(QLatin1StringView(raised));
    }
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
