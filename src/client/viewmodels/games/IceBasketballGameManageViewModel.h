#pragma once

#include "client/model/data/IceBasketballGame.h"
#include "client/model/gameservices/IceBasketballService.h"
#include "client/model/gamestate/IceBasketballGameControlsState.h"
#include "client/viewmodels/games/IceBasketballGameState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The ice basketball management page's view model: the basketball page's buttons with a four-point
// basket and without removals; every rule set has all its baskets.
class IceBasketballGameManageViewModel
    : public ClockSportGameManageViewModel<Model::Data::IceBasketballGame, Model::GameServices::IceBasketballService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the ice basketball page's frame")

    friend struct BasketballLikeRules;

    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(PauseGameCommand)
    KELVANE_COMMAND(ResumeGameCommand)
    KELVANE_COMMAND(TimeoutCommand)
    KELVANE_COMMAND(OnePointCommand)
    KELVANE_COMMAND(TwoPointCommand)
    KELVANE_COMMAND(ThreePointCommand)
    KELVANE_COMMAND(FourPointCommand)
    KELVANE_COMMAND(FoulCommand)
    KELVANE_COMMAND(AddTeamFoulCommand)
    KELVANE_COMMAND(BackInGameCommand)
    KELVANE_COMMAND(OneFreeThrowCommand)
    KELVANE_COMMAND(TwoFreeThrowCommand)
    KELVANE_COMMAND(ThreeFreeThrowCommand)
    KELVANE_COMMAND(PointFreeThrowCommand)
    KELVANE_COMMAND(MissFreeThrowCommand)
    KELVANE_COMMAND(PossessionCommand)
    KELVANE_COMMAND(CompletePeriodCommand)
    KELVANE_COMMAND(CompleteOvertimeCommand)
    KELVANE_COMMAND(StartPeriodCommand)
    KELVANE_COMMAND(StartOvertimeCommand)

    KELVANE_READONLY_PROPERTY(Kelvane::Client::ViewModels::Games::IceBasketballGameState, GameState)
    KELVANE_SIDE_STATES(Kelvane::Client::Model::GameState::IceBasketballGameControlsState)
    KELVANE_READONLY_PROPERTY(QString, PeriodName)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerFoulAvailble)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerFoulAvailble)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerFreeThrowsStatus)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerFreeThrowsStatus)
    KELVANE_SIDE_POSSESSION()
    KELVANE_SIDE_PROPERTY(QString, PlayerFouls, FoulsHome, FoulsAway)

public:
    using ControlsState = Model::GameState::IceBasketballGameControlsState;

    // Builds the ice basketball service around the record and takes the game over at once.
    explicit IceBasketballGameManageViewModel(Model::Data::IceBasketballGame *game,
                                           GameManageContext context = GameManageContext::Current(),
                                           QObject *parent = nullptr);
    ~IceBasketballGameManageViewModel() override;

    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] IceBasketballGameState GameState() const;
    [[nodiscard]] QString PeriodName() const;
    [[nodiscard]] QString GameStatusText() const;
    [[nodiscard]] bool IsLeftPlayerFoulAvailble() const;
    [[nodiscard]] bool IsRightPlayerFoulAvailble() const;
    [[nodiscard]] QString LeftPlayerFreeThrowsStatus() const;
    [[nodiscard]] QString RightPlayerFreeThrowsStatus() const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
    [[nodiscard]] bool IsTimeEditable() const override;
    // The board's look follows the basketball scoreboard setting.
    // The look the scoreboard setting chooses.
    [[nodiscard]] QString ScoreboardBoard() const override;
};

} // namespace Kelvane::Client::ViewModels::Games
