/*
 * Declares what the hockey page binds to: command properties for the buttons, paired left and
 * right values, and read-only properties whose getters read the game record. Several buttons share
 * a condition, so their getters forward to one another and only the underlying ones are written
 * out in the source file. Forwarding ties the values but not the announcements: each property
 * still needs its own name in the Notifications table, or its button keeps its old state.
 */
#pragma once

#include "client/model/data/HockeyGame.h"
#include "client/model/gameservices/HockeyService.h"
#include "client/model/gamestate/HockeyGameControlsState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The hockey management page's view model: hockey's buttons, the control sets' state, each
// side's fouls, shoot-out, removals and possession, and which game-flow buttons the hockey
// status offers.
class HockeyGameManageViewModel
    : public ClockSportGameManageViewModel<Model::Data::HockeyGame, Model::GameServices::HockeyService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the hockey page's frame")

    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(PauseGameCommand)
    KELVANE_COMMAND(TimeoutCommand)
    KELVANE_COMMAND(ResumeGameCommand)
    KELVANE_COMMAND(CompletePeriodCommand)
    KELVANE_COMMAND(StartPeriodCommand)
    KELVANE_COMMAND(StartOvertimeCommand)
    KELVANE_COMMAND(StartBullitsCommand)
    KELVANE_COMMAND(PauseTimeWithoutBlockCommand)
    KELVANE_COMMAND(ToggleVARCommand)
    KELVANE_COMMAND(GoalCommand)
    KELVANE_COMMAND(GoalBullitCommand)
    KELVANE_COMMAND(MissBullitCommand)
    KELVANE_COMMAND(FoulCommand)
    KELVANE_COMMAND(RemovePlayerCommand)
    KELVANE_COMMAND(PossessionCommand)

    KELVANE_SIDE_STATES(Kelvane::Client::Model::GameState::HockeyGameControlsState)
    KELVANE_SIDE_PROPERTY(QString, PlayerFouls, FoulsHome, FoulsAway)
    KELVANE_SIDE_PROPERTY(QObject *, PlayerBullits, BullitsHome, BullitsAway)
    KELVANE_SIDE_PROPERTY(QObject *, PlayerRemovedPlayers, RemovedPlayersHome, RemovedPlayersAway)
    KELVANE_SIDE_POSSESSION()
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(QString, PeriodName)
    KELVANE_READONLY_PROPERTY(bool, IsStartGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsPauseAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsTimeoutAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsPeriodBreakAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsResumeGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsResumeBreakAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsStartOvertimeAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsAfterGameBullitsAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsShootoutAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsStatsInfoAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsRemovedPlayersStatsAvailable)

public:
    using ControlsState = Model::GameState::HockeyGameControlsState;

    // Builds the hockey service around the record and takes the game over at once.
    explicit HockeyGameManageViewModel(Model::Data::HockeyGame *game,
                                       GameManageContext context = GameManageContext::Current(),
                                       QObject *parent = nullptr);
    ~HockeyGameManageViewModel() override;

    // One state for both sides.
    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    // One text at a time, picked by priority; the status alone does not settle it, because
    // completion and a review are flags beside the status.
    [[nodiscard]] QString GameStatusText() const;
    // Follows completion, then the period type, then the status, so it can change without a new
    // period number.
    [[nodiscard]] QString PeriodName() const;
    // The availability getters answer false without a record, so an unbound page offers no
    // game-flow button.
    [[nodiscard]] bool IsStartGameAvailable() const;
    [[nodiscard]] bool IsPauseAvailable() const;
    // A timeout and the end of a period need what a pause needs: running play outside the
    // shoot-out. Give these their own body if hockey's rules for them ever part.
    [[nodiscard]] bool IsTimeoutAvailable() const { return IsPauseAvailable(); }
    [[nodiscard]] bool IsPeriodBreakAvailable() const { return IsPauseAvailable(); }
    [[nodiscard]] bool IsResumeGameAvailable() const;
    [[nodiscard]] bool IsResumeBreakAvailable() const;
    [[nodiscard]] bool IsStartOvertimeAvailable() const;
    // Overtime and the shoot-out are both entered from a break of a game that is not complete.
    [[nodiscard]] bool IsAfterGameBullitsAvailable() const { return IsStartOvertimeAvailable(); }
    [[nodiscard]] bool IsShootoutAvailable() const;
    [[nodiscard]] bool IsStatsInfoAvailable() const;
    // Removals are shown with the other statistics and give way to the shoot-out together with
    // them.
    [[nodiscard]] bool IsRemovedPlayersStatsAvailable() const { return IsStatsInfoAvailable(); }

protected:
    // Returns a reference, so the table must outlive the call; the source file keeps it in a
    // static.
    [[nodiscard]] const NotificationTable &Notifications() const override;
    // Hockey's part of the decision whether the game time may be edited.
    [[nodiscard]] bool IsTimeEditable() const override;
};

} // namespace Kelvane::Client::ViewModels::Games
