#pragma once

#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Kelvane::Client::ViewModels::Scoreboard {

// The basketball boards, in both looks, for basketball and ice basketball games: names, scores,
// the clock, the status line and each side's fouls. The copy is a basketball record; an ice
// basketball game is copied into it with its status, whose values are basketball's.
class BasketballScoreboardViewModel : public BaseScoreboardViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the board windows")
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerFouls)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerFouls)

public:
    // copy: a new, empty basketball record; the board takes the managed game over at once.
    BasketballScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                                  QObject *parent = nullptr);
    // A board of its own copy of a basketball or ice basketball game.
    [[nodiscard]] static BaseScoreboardViewModel *Create(IScoreboardSession *session);
    // Copies a basketball or an ice basketball game into a basketball copy.
    [[nodiscard]] static ScoreboardRecordOps Ops();

    [[nodiscard]] QString GameStatusText() const;
    [[nodiscard]] QString LeftPlayerFouls() const;
    [[nodiscard]] QString RightPlayerFouls() const;

protected:
    void SwapSides() override;
    void OnModelUpdated(const QString &propertyName) override;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
