/*
 * Builds the table tennis board on top of the sets layer and adds ShowScore, which is worked out
 * from the record's PeriodStatus on each read and notified when that field changes.
 */
#include "client/viewmodels/scoreboard/TableTennisScoreboardViewModel.h"

#include "client/model/data/TableTennisGame.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

using Api::Enums::PeriodStatus;

BaseScoreboardViewModel *TableTennisScoreboardViewModel::Create(IScoreboardSession *session)
{
    using Ops = BoardRecordOps<Model::Data::TableTennisGame>;
    return new TableTennisScoreboardViewModel(Ops::NewCopy(), Ops::Ops(), session);
}

TableTennisScoreboardViewModel::TableTennisScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                               IScoreboardSession *session, QObject *parent)
    : SetsScoreboardViewModel(copy, std::move(ops), session, parent)
{
    // Called from this constructor because virtual calls made in a base constructor would not
    // reach this class's OnModelUpdated.
    OnActiveGameUpdated();
}

bool TableTennisScoreboardViewModel::ShowScore() const
{
    return Read("PeriodStatus").value<PeriodStatus>() != PeriodStatus::WaitingToStartGame;
}

void TableTennisScoreboardViewModel::OnModelUpdated(const QString &name)
{
    SetsScoreboardViewModel::OnModelUpdated(name);
    // ShowScore depends on this field alone, so no other name needs to refresh it.
    if (name == QLatin1String("PeriodStatus"))
        Notify("ShowScore");
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
