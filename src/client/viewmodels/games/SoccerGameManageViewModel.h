#pragma once

#include "client/model/data/SoccerGame.h"
#include "client/model/gameservices/SoccerService.h"
#include "client/model/gamestate/SoccerGameControlsState.h"
#include "client/viewmodels/games/SoccerLikeGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The soccer management page's view model: soccer's buttons, each side's controls state (during
// an in-game penalty only the kicking side's), counters and lists, the status line and period label.
class SoccerGameManageViewModel
    : public ClockSportGameManageViewModel<Model::Data::SoccerGame, Model::GameServices::SoccerService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the soccer page's frame")

    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(PauseCommand)
    KELVANE_COMMAND(ResumeGameCommand)
    KELVANE_COMMAND(StartPeriodCommand)
    KELVANE_COMMAND(CompletePeriodCommand)
    KELVANE_COMMAND(GoalCommand)
    KELVANE_COMMAND(PenaltyCommand)
    KELVANE_COMMAND(ToggleVARCommand)
    KELVANE_COMMAND(FoulCommand)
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

    KELVANE_SIDE_STATES(Kelvane::Client::Model::GameState::SoccerGameControlsState)
    KELVANE_SOCCER_LIKE_SIDES()
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(QString, PeriodName)

public:
    explicit SoccerGameManageViewModel(Model::Data::SoccerGame *game,
                                       GameManageContext context = GameManageContext::Current(),
                                       QObject *parent = nullptr);
    ~SoccerGameManageViewModel() override;

    [[nodiscard]] Model::GameState::SoccerGameControlsState StateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] QString GameStatusText() const;
    [[nodiscard]] QString PeriodName() const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
    [[nodiscard]] bool IsTimeEditable() const override;
};

} // namespace Kelvane::Client::ViewModels::Games
