/*
 * Builds the tennis board on top of the sets layer and adds the refresh of each side's games per
 * set. A side swap or a change in either history map notifies both sides, and ScoreHistoryValues
 * turns a map into the ordered values of a row.
 */
#include "client/viewmodels/scoreboard/TennisScoreboardViewModel.h"

#include "client/model/data/TennisGame.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"

#include <QQmlEngine>

namespace Kelvane::Client::ViewModels::Scoreboard {

BaseScoreboardViewModel *TennisScoreboardViewModel::Create(IScoreboardSession *session)
{
    using Ops = BoardRecordOps<Model::Data::TennisGame>;
    return new TennisScoreboardViewModel(Ops::NewCopy(), Ops::Ops(), session);
}

void TennisScoreboardViewModel::RegisterQmlTypes()
{
    // A local static runs its initializer once, so later calls do not register the type again.
    static const bool registered = [] {
        qmlRegisterTypesAndRevisions<TennisScoreboardViewModel>("Kelvane.Client", 1);
        return true;
    }();
    Q_UNUSED(registered);
}

TennisScoreboardViewModel::TennisScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                     IScoreboardSession *session, QObject *parent)
    : SetsScoreboardViewModel(copy, std::move(ops), session, parent)
{
    OnActiveGameUpdated();
}

QVariantList TennisScoreboardViewModel::ScoreHistoryValues(const QVariantMap &history)
{
    // The int keys do the sorting: the entries "1" = 6, "10" = 3 and "2" = 4 come out as 6, 4, 3.
    // Keys that are not whole numbers are skipped, and a missing set leaves no gap in the list.
    QMap<int, QVariant> bySet;
    for (auto it = history.cbegin(); it != history.cend(); ++it) {
        bool ok = false;
        const int set = it.key().toInt(&ok);
        if (ok)
            bySet.insert(set, it.value().toInt());
    }
    return bySet.values();
}

void TennisScoreboardViewModel::SwapSides()
{
    // On a destroyed board neither the swap nor its notifications take place.
    if (IsDestroyed())
        return;
    SetsScoreboardViewModel::SwapSides();
    Notify("LeftPlayerScoreHistory");
    Notify("RightPlayerScoreHistory");
}

void TennisScoreboardViewModel::OnModelUpdated(const QString &name)
{
    SetsScoreboardViewModel::OnModelUpdated(name);
    if (name == QLatin1String("PeriodStatus")) {
        Notify("ShowScore");
    } else if (name == QLatin1String("ScoreHistoryHome") || name == QLatin1String("ScoreHistoryAway")) {
        // The maps change in place: the rows of set cells read them again.
        Notify("LeftPlayerScoreHistory");
        Notify("RightPlayerScoreHistory");
    }
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
