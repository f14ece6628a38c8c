#pragma once

#include "client/model/data/KabaddiGame.h"
#include "client/model/gameservices/KabaddiService.h"
#include "client/model/gamestate/KabaddiGameControlsState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The kabaddi page's view model: raids and their end, one or two points, players removed and
// restored, periods, the two pauses and the timeout; each side's controls state, players on court
// and raid marker in screen order; an early end of a period is confirmed first.
class KabaddiGameManageViewModel
    : public ClockSportGameManageViewModel<Model::Data::KabaddiGame, Model::GameServices::KabaddiService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the kabaddi page's frame")

    KELVANE_COMMAND(AttackCommand)
    KELVANE_COMMAND(StopAttackCommand)
    KELVANE_COMMAND(CompletePeriodCommand)
    KELVANE_COMMAND(PauseCommand)
    KELVANE_COMMAND(PauseGameTimeWithoutBlockCommand)
    KELVANE_COMMAND(OnePointCommand)
    KELVANE_COMMAND(TwoPointCommand)
    KELVANE_COMMAND(StartPeriodCommand)
    KELVANE_COMMAND(ResumeGameCommand)
    KELVANE_COMMAND(RemovePlayerCommand)
    KELVANE_COMMAND(RemoveAndRestorePlayerCommand)
    KELVANE_COMMAND(RestorePlayerCommand)
    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(TimeoutCommand)

    Q_PROPERTY(Kelvane::Client::Model::GameState::KabaddiGameControlsState LeftPlayerControlsState READ
                   LeftPlayerControlsState NOTIFY LeftPlayerControlsStateChanged)
    Q_PROPERTY(Kelvane::Client::Model::GameState::KabaddiGameControlsState RightPlayerControlsState READ
                   RightPlayerControlsState NOTIFY RightPlayerControlsStateChanged)
    KELVANE_SIDE_PROPERTY(int, PlayersInGameCount, PlayersCountHome, PlayersCountAway)
    Q_PROPERTY(bool IsLeftPlayerInAttack READ IsLeftPlayerInAttack NOTIFY IsLeftPlayerInAttackChanged)
    Q_PROPERTY(bool IsRightPlayerInAttack READ IsRightPlayerInAttack NOTIFY IsRightPlayerInAttackChanged)
    Q_PROPERTY(bool IsLeftPlayerAttackTimerVisible READ IsLeftPlayerAttackTimerVisible NOTIFY
                   IsLeftPlayerAttackTimerVisibleChanged)
    Q_PROPERTY(bool IsRightPlayerAttackTimerVisible READ IsRightPlayerAttackTimerVisible NOTIFY
                   IsRightPlayerAttackTimerVisibleChanged)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(QString, PeriodName)
    KELVANE_READONLY_PROPERTY(bool, IsStartGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsStartPeriodAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsResumeGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsTimeoutAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsPauseAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsCompletePeriodAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsRemovePlayerAvailable)

public:
    using ControlsState = Model::GameState::KabaddiGameControlsState;

    // Builds the kabaddi service around the record and takes the game over at once.
    explicit KabaddiGameManageViewModel(Model::Data::KabaddiGame *game,
                                        GameManageContext context = GameManageContext::Current(),
                                        QObject *parent = nullptr);
    ~KabaddiGameManageViewModel() override;

    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] ControlsState LeftPlayerControlsState() const { return StateFor(LeftPlayer()); }
    [[nodiscard]] ControlsState RightPlayerControlsState() const { return StateFor(RightPlayer()); }
    [[nodiscard]] bool IsLeftPlayerInAttack() const { return IsInAttack(LeftPlayer()); }
    [[nodiscard]] bool IsRightPlayerInAttack() const { return IsInAttack(RightPlayer()); }
    [[nodiscard]] bool IsLeftPlayerAttackTimerVisible() const { return IsAttackTimerVisible(LeftPlayer()); }
    [[nodiscard]] bool IsRightPlayerAttackTimerVisible() const { return IsAttackTimerVisible(RightPlayer()); }
    [[nodiscard]] QString GameStatusText() const;
    // The period in play; once the game is over, that it is complete.
    [[nodiscard]] QString PeriodName() const;
    [[nodiscard]] bool IsStartGameAvailable() const;
    [[nodiscard]] bool IsStartPeriodAvailable() const;
    [[nodiscard]] bool IsResumeGameAvailable() const;
    // Timeouts and pauses fall between raids.
    [[nodiscard]] bool IsTimeoutAvailable() const;
    [[nodiscard]] bool IsPauseAvailable() const { return IsTimeoutAvailable(); }
    [[nodiscard]] bool IsCompletePeriodAvailable() const;
    // Players leave and come back between the start and the end of the game.
    [[nodiscard]] bool IsRemovePlayerAvailable() const;

    Q_SIGNAL void LeftPlayerControlsStateChanged();
    Q_SIGNAL void RightPlayerControlsStateChanged();
    Q_SIGNAL void IsLeftPlayerInAttackChanged();
    Q_SIGNAL void IsRightPlayerInAttackChanged();
    Q_SIGNAL void IsLeftPlayerAttackTimerVisibleChanged();
    Q_SIGNAL void IsRightPlayerAttackTimerVisibleChanged();

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
    // The page shows the clock only; it is not set from here.
    [[nodiscard]] bool IsTimeEditable() const override { return false; }

private:
    [[nodiscard]] bool IsInAttack(Api::Enums::OpponentSide side) const;
    [[nodiscard]] bool IsAttackTimerVisible(Api::Enums::OpponentSide side) const;
};

} // namespace Kelvane::Client::ViewModels::Games
