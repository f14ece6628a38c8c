/*
 * Shows a penalty series from a futsal record copy, using the plain side objects. Its status line
 * is either the completion text or a text chosen by sport. That line has no left or right, so it
 * is announced from OnModelUpdated alone and a swap of sides needs nothing extra here.
 */
#include "client/viewmodels/scoreboard/PenaltyScoreboardViewModel.h"

#include "client/entities/SportItem.h"
#include "client/model/data/FutsalGame.h"
#include "client/resources/Scoreboard.h"
#include "client/viewmodels/scoreboard/BaseScoreboardOpponent.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

using Texts = Resources::Scoreboard;

BaseScoreboardViewModel *PenaltyScoreboardViewModel::Create(IScoreboardSession *session)
{
    using Ops = BoardRecordOps<Model::Data::FutsalGame>;
    return new PenaltyScoreboardViewModel(Ops::NewCopy(), Ops::Ops(), session);
}

PenaltyScoreboardViewModel::PenaltyScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                       IScoreboardSession *session, QObject *parent)
    : BaseScoreboardViewModel(copy, std::move(ops), session, parent)
{
    SetOpponentHome(new BaseScoreboardOpponent(this));
    SetOpponentAway(new BaseScoreboardOpponent(this));
    OnActiveGameUpdated();
}

QString PenaltyScoreboardViewModel::GameStatusText() const
{
    const auto *game = qobject_cast<const Model::Data::FutsalGame *>(Game());
    if (!game)
        return QString();
    if (game->IsComplete())
        return Texts::MatchComplete();
    // A game without a sport becomes 0, which no case matches, so its line is empty, as for a
    // sport not listed.
    switch (game->Sport() ? game->Sport()->IdValue() : 0) {
    case 301:
        return Texts::Info_FreeThrow();
    case 1401:
        return Texts::Info_Penalty();
    case 201:
        return Texts::Info_Bullit();
    default:
        return QString();
    }
}

void PenaltyScoreboardViewModel::OnModelUpdated(const QString &name)
{
    BaseScoreboardViewModel::OnModelUpdated(name);
    // These are the two fields GameStatusText depends on; another field used there must be added
    // here, or the line would go stale.
    if (name == QLatin1String("IsComplete") || name == QLatin1String("Sport"))
        Notify("GameStatusText");
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
