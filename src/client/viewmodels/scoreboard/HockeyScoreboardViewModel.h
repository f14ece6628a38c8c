#pragma once

#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Kelvane::Client::ViewModels::Scoreboard {

// The hockey board: names, score, fouls, the status line, each side's shortest running removal
// and, while a side plays short-handed, the players of each side on the ice.
class HockeyScoreboardViewModel : public BaseScoreboardViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the board windows")
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerFouls)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerFouls)
    KELVANE_READONLY_PROPERTY(int, LeftPlayersCount)
    KELVANE_READONLY_PROPERTY(int, RightPlayersCount)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerMinRemovedTime)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerMinRemovedTime)
    KELVANE_READONLY_PROPERTY(bool, IsVersusAvailable)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)

public:
    // copy: a new, empty hockey record; the board takes the managed game over at once.
    HockeyScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                              QObject *parent = nullptr);
    // A board of its own copy of a hockey record.
    [[nodiscard]] static BaseScoreboardViewModel *Create(IScoreboardSession *session);

    [[nodiscard]] QString LeftPlayerFouls() const;
    [[nodiscard]] QString RightPlayerFouls() const;
    [[nodiscard]] int LeftPlayersCount() const;
    [[nodiscard]] int RightPlayersCount() const;
    [[nodiscard]] QString LeftPlayerMinRemovedTime() const;
    [[nodiscard]] QString RightPlayerMinRemovedTime() const;
    [[nodiscard]] bool IsVersusAvailable() const;
    [[nodiscard]] QString GameStatusText() const;

protected:
    void SwapSides() override;
    void OnModelUpdated(const QString &propertyName) override;

private:
    [[nodiscard]] int PlayersCount(Api::Enums::OpponentSide side) const;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
