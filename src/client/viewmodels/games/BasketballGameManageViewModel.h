#pragma once

#include "client/model/data/BasketballGame.h"
#include "client/model/gameservices/BasketballService.h"
#include "client/model/gamestate/BasketballGameControlsState.h"
#include "client/viewmodels/games/BasketballGameState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The basketball management page's view model: basketball's buttons, where the game stands, each
// side's controls state, fouls, free throws, possession and removals, and whether the rule set
// has a one-point basket.
class BasketballGameManageViewModel
    : public ClockSportGameManageViewModel<Model::Data::BasketballGame, Model::GameServices::BasketballService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the basketball page's frame")

    friend struct BasketballLikeRules;

    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(PauseGameCommand)
    KELVANE_COMMAND(ResumeGameCommand)
    KELVANE_COMMAND(TimeoutCommand)
    KELVANE_COMMAND(OnePointCommand)
    KELVANE_COMMAND(TwoPointCommand)
    KELVANE_COMMAND(ThreePointCommand)
    KELVANE_COMMAND(FoulCommand)
    KELVANE_COMMAND(AddTeamFoulCommand)
    KELVANE_COMMAND(BackInGameCommand)
    KELVANE_COMMAND(OneFreeThrowCommand)
    KELVANE_COMMAND(TwoFreeThrowCommand)
    KELVANE_COMMAND(ThreeFreeThrowCommand)
    KELVANE_COMMAND(PointFreeThrowCommand)
    KELVANE_COMMAND(MissFreeThrowCommand)
    KELVANE_COMMAND(PossessionCommand)
    KELVANE_COMMAND(RemovePlayerCommand)
    KELVANE_COMMAND(CompletePeriodCommand)
    KELVANE_COMMAND(CompleteOvertimeCommand)
    KELVANE_COMMAND(StartPeriodCommand)
    KELVANE_COMMAND(StartOvertimeCommand)

    KELVANE_READONLY_PROPERTY(Kelvane::Client::ViewModels::Games::BasketballGameState, GameState)
    KELVANE_SIDE_STATES(Kelvane::Client::Model::GameState::BasketballGameControlsState)
    KELVANE_READONLY_PROPERTY(QString, PeriodName)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(bool, IsOnePointButtonAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerFoulAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerFoulAvailable)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerFreeThrowsStatus)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerFreeThrowsStatus)
    KELVANE_SIDE_POSSESSION()
    KELVANE_SIDE_PROPERTY(QString, PlayerFouls, FoulsHome, FoulsAway)
    KELVANE_SIDE_PROPERTY(int, PlayerRemovedPlayersCount, RemovedPlayersHome, RemovedPlayersAway)
    Q_PROPERTY(bool IsLeftPlayerRemovePlayersAvailable READ IsLeftPlayerRemovePlayersAvailable NOTIFY
                   IsLeftPlayerRemovePlayersAvailableChanged)
    Q_PROPERTY(bool IsRightPlayerRemovePlayersAvailable READ IsRightPlayerRemovePlayersAvailable NOTIFY
                   IsRightPlayerRemovePlayersAvailableChanged)

public:
    using ControlsState = Model::GameState::BasketballGameControlsState;

    // Builds the basketball service around the record and takes the game over at once.
    explicit BasketballGameManageViewModel(Model::Data::BasketballGame *game,
                                           GameManageContext context = GameManageContext::Current(),
                                           QObject *parent = nullptr);
    ~BasketballGameManageViewModel() override;

    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] BasketballGameState GameState() const;
    [[nodiscard]] QString PeriodName() const;
    [[nodiscard]] QString GameStatusText() const;
    [[nodiscard]] bool IsOnePointButtonAvailable() const;
    [[nodiscard]] bool IsLeftPlayerFoulAvailable() const;
    [[nodiscard]] bool IsRightPlayerFoulAvailable() const;
    [[nodiscard]] QString LeftPlayerFreeThrowsStatus() const;
    [[nodiscard]] QString RightPlayerFreeThrowsStatus() const;
    [[nodiscard]] bool IsLeftPlayerRemovePlayersAvailable() const;
    [[nodiscard]] bool IsRightPlayerRemovePlayersAvailable() const;
    Q_SIGNAL void IsLeftPlayerRemovePlayersAvailableChanged();
    Q_SIGNAL void IsRightPlayerRemovePlayersAvailableChanged();

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
    [[nodiscard]] bool IsTimeEditable() const override;
    // The board's look follows the basketball scoreboard setting.
    // The look the scoreboard setting chooses.
    [[nodiscard]] QString ScoreboardBoard() const override;
};

} // namespace Kelvane::Client::ViewModels::Games
