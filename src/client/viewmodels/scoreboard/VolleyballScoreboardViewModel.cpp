/*
 * Builds the volleyball board on top of the sets layer and adds a status text and a flag telling
 * whether the match score can be shown. Both are worked out from the typed record on each read: a
 * complete match or a timeout fills the text and clears the flag, and normal play does the
 * opposite.
 */
#include "client/viewmodels/scoreboard/VolleyballScoreboardViewModel.h"

#include "client/model/data/VolleyballGame.h"
#include "client/resources/Scoreboard.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

using Api::Enums::VolleyballGameStatus;
using Model::Data::VolleyballGame;

BaseScoreboardViewModel *VolleyballScoreboardViewModel::Create(IScoreboardSession *session)
{
    using Ops = BoardRecordOps<VolleyballGame>;
    return new VolleyballScoreboardViewModel(Ops::NewCopy(), Ops::Ops(), session);
}

VolleyballScoreboardViewModel::VolleyballScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                             IScoreboardSession *session, QObject *parent)
    : SetsScoreboardViewModel(copy, std::move(ops), session, parent)
{
    OnActiveGameUpdated();
}

QString VolleyballScoreboardViewModel::GameStatusText() const
{
    const auto *game = qobject_cast<const VolleyballGame *>(Game());
    if (!game)
        return QStringLiteral("");
    // Completion is tested before the timeout, so a match that ends with its status still at
    // Timeout reads as complete.
    if (game->IsComplete())
        return Resources::Scoreboard::MatchComplete();
    if (game->GameStatus() == VolleyballGameStatus::Timeout)
        return Resources::Scoreboard::Timeout();
    return QStringLiteral("");
}

bool VolleyballScoreboardViewModel::IsMatchScoreAvailable() const
{
    const auto *game = qobject_cast<const VolleyballGame *>(Game());
    // Without a volleyball record the flag is false although GameStatusText is empty too, so the
    // two are not exact opposites.
    return game && !game->IsComplete() && game->GameStatus() != VolleyballGameStatus::Timeout;
}

void VolleyballScoreboardViewModel::OnModelUpdated(const QString &name)
{
    SetsScoreboardViewModel::OnModelUpdated(name);
    if (name == QLatin1String("IsComplete") || name == QLatin1String("IsTimeout")) {
        Notify("IsMatchScoreAvailable");
        Notify("GameStatusText");
    }
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
