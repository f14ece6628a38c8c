#pragma once

#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Kelvane::Client::ViewModels::Scoreboard {

// The futsal board, also for handball and soccer games: names, score, clock, each side's fouls and
// running removals, and the status line.
class FutsalScoreboardViewModel : public BaseScoreboardViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the board windows")
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerFouls)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerFouls)
    KELVANE_READONLY_PROPERTY(QObject *, LeftPlayerRemovedPlayers)
    KELVANE_READONLY_PROPERTY(QObject *, RightPlayerRemovedPlayers)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)

public:
    // copy: a new, empty futsal record; the board takes the managed game over at once.
    FutsalScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                              QObject *parent = nullptr);

    // A board of its own futsal copy, following a futsal, handball or soccer game.
    [[nodiscard]] static BaseScoreboardViewModel *Create(IScoreboardSession *session);
    // How the copy follows: a futsal record by its own update, a soccer record by the fields the
    // board shows (common fields, status, fouls, removals).
    [[nodiscard]] static ScoreboardRecordOps Ops();

    [[nodiscard]] QString LeftPlayerFouls() const;
    [[nodiscard]] QString RightPlayerFouls() const;
    [[nodiscard]] QObject *LeftPlayerRemovedPlayers() const;
    [[nodiscard]] QObject *RightPlayerRemovedPlayers() const;
    [[nodiscard]] QString GameStatusText() const;

protected:
    void SwapSides() override;
    void OnModelUpdated(const QString &propertyName) override;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
