/*
 * Supplies the sets won and the serve marker for the left and right side of a board. The record
 * stores both by home and away, so the getters map the side through LeftPlayer or RightPlayer on
 * each read and keep no result. Bindings therefore need a notification to read again: SwapSides
 * sends it when the sides change places, OnModelUpdated when the record changes.
 */
#include "client/viewmodels/scoreboard/SetsScoreboardViewModel.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

using Api::Enums::OpponentSide;

SetsScoreboardViewModel::SetsScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                 IScoreboardSession *session, QObject *parent)
    : BaseScoreboardViewModel(copy, std::move(ops), session, parent)
{
    SetOpponentHome(new SetsScoreboardOpponent(this));
    SetOpponentAway(new SetsScoreboardOpponent(this));
}

QString SetsScoreboardViewModel::LeftPlayerMatchScore() const
{
    return ReadBySide(LeftPlayer(), "MatchScoreHome", "MatchScoreAway").toString();
}

QString SetsScoreboardViewModel::RightPlayerMatchScore() const
{
    return ReadBySide(RightPlayer(), "MatchScoreHome", "MatchScoreAway").toString();
}

// Unknown is ruled out first: otherwise an unassigned side would equal a ServePlayer that is
// Unknown as well, and would show a marker.
bool SetsScoreboardViewModel::IsServe(OpponentSide side) const
{
    // A finished match has no server.
    return side != OpponentSide::Unknown && !Read("IsComplete").toBool() && Read("ServePlayer").value<OpponentSide>() == side;
}

bool SetsScoreboardViewModel::IsLeftPlayerServe() const
{
    return IsServe(LeftPlayer());
}

bool SetsScoreboardViewModel::IsRightPlayerServe() const
{
    return IsServe(RightPlayer());
}

void SetsScoreboardViewModel::SwapSides()
{
    BaseScoreboardViewModel::SwapSides();
    for (const char *name : {"LeftPlayerMatchScore", "RightPlayerMatchScore", "IsLeftPlayerServe", "IsRightPlayerServe"})
        Notify(QLatin1StringView(name));
}

void SetsScoreboardViewModel::OnModelUpdated(const QString &name)
{
    BaseScoreboardViewModel::OnModelUpdated(name);
    if (name == QLatin1String("ServePlayer") || name == QLatin1String("IsComplete")) {
        // Both sides are notified, because a change of server turns one marker off and the other
        // on.
        Notify("IsLeftPlayerServe");
        Notify("IsRightPlayerServe");
    } else if (name == QLatin1String("MatchScoreHome") || name == QLatin1String("MatchScoreAway")) {
        Notify("LeftPlayerMatchScore");
        Notify("RightPlayerMatchScore");
    }
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
