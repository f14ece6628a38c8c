#pragma once

#include "client/viewmodels/scoreboard/SetsScoreboardViewModel.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

// The tennis boards (tennis, tie-break tennis, touch tennis; the TennisPro and team-colour looks,
// each plain and tie-break): names, colours, the serve, the game score, sets won and each side's
// games per set. The sides are SetsScoreboardOpponent records, which hold what a tennis side needs.
class TennisScoreboardViewModel : public SetsScoreboardViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the board windows")

    KELVANE_READONLY_PROPERTY(bool, ShowScore)

public:
    TennisScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                              QObject *parent = nullptr);
    // A board of its own copy of a tennis record.
    [[nodiscard]] static BaseScoreboardViewModel *Create(IScoreboardSession *session);
    // Makes the view model's type known to QML (the boards' pages are typed by it); once is enough.
    static void RegisterQmlTypes();

    // A tennis board shows its scores in every state of the game.
    [[nodiscard]] bool ShowScore() const { return true; }
    // A side's games per set as its row of set cells shows them: the values in ascending order of
    // the set (a map read from QML is keyed by text, so "10" would sort before "2").
    [[nodiscard]] Q_INVOKABLE static QVariantList ScoreHistoryValues(const QVariantMap &history);

protected:
    // After the sets layer's names, each side's games per set follow the sides.
    void SwapSides() override;
    void OnModelUpdated(const QString &propertyName) override;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
