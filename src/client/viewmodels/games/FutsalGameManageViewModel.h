#pragma once

#include "client/model/data/FutsalGame.h"
#include "client/model/gameservices/FutsalService.h"
#include "client/model/gamestate/FutsalGameControlsState.h"
#include "client/viewmodels/games/SoccerLikeGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The futsal management page's view model, also for handball: soccer's surface plus a timeout, a
// two-minute removal and a clock pause without blocking; the sides' states also follow whether the
// configuration allows balls out and corner kicks.
class FutsalGameManageViewModel
    : public ClockSportGameManageViewModel<Model::Data::FutsalGame, Model::GameServices::FutsalService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the futsal page's frame")

    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(PauseCommand)
    KELVANE_COMMAND(TimeoutCommand)
    KELVANE_COMMAND(ResumeGameCommand)
    KELVANE_COMMAND(StartPeriodCommand)
    KELVANE_COMMAND(CompletePeriodCommand)
    KELVANE_COMMAND(GoalCommand)
    KELVANE_COMMAND(PenaltyCommand)
    KELVANE_COMMAND(ToggleVARCommand)
    KELVANE_COMMAND(FoulCommand)
    KELVANE_COMMAND(RemovePlayerCommand)
    KELVANE_COMMAND(RedCardCommand)
    KELVANE_COMMAND(YellowCardCommand)
    KELVANE_COMMAND(CornerKickCommand)
    KELVANE_COMMAND(PossessionCommand)
    KELVANE_COMMAND(ShotCommand)
    KELVANE_COMMAND(ShotOnTargetCommand)
    KELVANE_COMMAND(OutCommand)
    KELVANE_COMMAND(StartBullitsCommand)
    KELVANE_COMMAND(StartOvertimeCommand)
    KELVANE_COMMAND(GoalBullitCommand)
    KELVANE_COMMAND(MissBullitCommand)
    KELVANE_COMMAND(PauseTimeWithoutBlockCommand)

    KELVANE_SIDE_STATES(Kelvane::Client::Model::GameState::FutsalGameControlsState)
    KELVANE_SOCCER_LIKE_SIDES()
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(QString, PeriodName)

public:
    explicit FutsalGameManageViewModel(Model::Data::FutsalGame *game,
                                       GameManageContext context = GameManageContext::Current(),
                                       QObject *parent = nullptr);
    ~FutsalGameManageViewModel() override;

    [[nodiscard]] Model::GameState::FutsalGameControlsState StateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] QString GameStatusText() const;
    [[nodiscard]] QString PeriodName() const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
    [[nodiscard]] bool IsTimeEditable() const override;
};

} // namespace Kelvane::Client::ViewModels::Games
