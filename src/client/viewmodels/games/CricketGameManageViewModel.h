#pragma once

#include "client/model/data/CricketGame.h"
#include "client/model/gameservices/CricketService.h"
#include "client/model/gamestate/CricketGameControlsState.h"
#include "client/model/gamestate/CricketRuleSet.h"
#include "client/model/gamestate/CricketTeamControlsState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The cricket management page's view model (cricket and cyber cricket): the run, wicket, out and
// re-bowl buttons of the batting side, each team's ball and timeout, the flow of balls, overs and
// innings, each side's counters, and whether the game counts wickets or outs.
class CricketGameManageViewModel
    : public SportGameManageViewModel<Model::Data::CricketGame, Model::GameServices::CricketService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the cricket page's frame")

    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(ServeCommand)
    KELVANE_COMMAND(RethrowCommand)
    KELVANE_COMMAND(ZeroPointCommand)
    KELVANE_COMMAND(OnePointCommand)
    KELVANE_COMMAND(TwoPointCommand)
    KELVANE_COMMAND(ThreePointCommand)
    KELVANE_COMMAND(FourPointCommand)
    KELVANE_COMMAND(FivePointCommand)
    KELVANE_COMMAND(SixPointCommand)
    KELVANE_COMMAND(SevenPointCommand)
    KELVANE_COMMAND(EightPointCommand)
    KELVANE_COMMAND(NinePointCommand)
    KELVANE_COMMAND(CompleteBallCommand)
    KELVANE_COMMAND(CompleteOverCommand)
    KELVANE_COMMAND(CompleteInningCommand)
    KELVANE_COMMAND(StartOverCommand)
    KELVANE_COMMAND(TimeoutCommand)
    KELVANE_COMMAND(ResumeCommand)
    KELVANE_COMMAND(WicketCommand)
    KELVANE_COMMAND(OutCommand)

    KELVANE_SIDE_PROPERTY(int, PlayerOverPoints, OverPointsHome, OverPointsAway)
    KELVANE_SIDE_PROPERTY(int, PlayerWicketCount, WicketHome, WicketAway)
    KELVANE_SIDE_PROPERTY(int, PlayerOverNumber, OverIndexHome, OverIndexAway)
    KELVANE_SIDE_PROPERTY(int, PlayerOutCount, OutHome, OutAway)
    KELVANE_SIDE_PROPERTY(QObject *, RunResults, RunResultsHome, RunResultsAway)
    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::GameState::CricketGameControlsState, ControlsState)
    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::GameState::CricketTeamControlsState, LeftTeamControlsState)
    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::GameState::CricketTeamControlsState, RightTeamControlsState)
    KELVANE_READONLY_PROPERTY(Kelvane::Api::Enums::OpponentSide, EarningPointPlayer)
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerEarningPoints)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerEarningPoint)
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerServe)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerServe)
    KELVANE_READONLY_PROPERTY(bool, IsLeftRunsScoreVisible)
    KELVANE_READONLY_PROPERTY(bool, IsRightRunsScoreVisible)
    KELVANE_READONLY_PROPERTY(QString, BallScore)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(bool, IsStartGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsStartOverAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsCompleteOverAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsCompleteInningAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsResumeAvailable)
    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::GameState::CricketRuleSet, RuleSet)
    KELVANE_READONLY_PROPERTY(bool, UseWicket)

public:
    using ControlsStateType = Model::GameState::CricketGameControlsState;
    using TeamState = Model::GameState::CricketTeamControlsState;
    using Rules = Model::GameState::CricketRuleSet;
    using Status = Api::Enums::CricketGameStatus;

    // Builds the cricket service around the record and takes the game over at once.
    explicit CricketGameManageViewModel(Model::Data::CricketGame *game,
                                        GameManageContext context = GameManageContext::Current(),
                                        QObject *parent = nullptr);
    ~CricketGameManageViewModel() override;

    [[nodiscard]] ControlsStateType ControlsState() const;
    [[nodiscard]] TeamState LeftTeamControlsState() const { return TeamStateFor(LeftPlayer()); }
    [[nodiscard]] TeamState RightTeamControlsState() const { return TeamStateFor(RightPlayer()); }
    // The batting side: the one that does not bowl; Unknown while nobody bowls.
    [[nodiscard]] Api::Enums::OpponentSide EarningPointPlayer() const;
    [[nodiscard]] bool IsLeftPlayerEarningPoints() const { return EarningPointPlayer() == LeftPlayer(); }
    [[nodiscard]] bool IsRightPlayerEarningPoint() const { return EarningPointPlayer() == RightPlayer(); }
    // A finished match has no bowling side.
    [[nodiscard]] bool IsLeftPlayerServe() const { return !(Game() && Game()->IsComplete()) && Bowler() == LeftPlayer(); }
    [[nodiscard]] bool IsRightPlayerServe() const { return !(Game() && Game()->IsComplete()) && Bowler() == RightPlayer(); }
    [[nodiscard]] bool IsLeftRunsScoreVisible() const { return IsRunsScoreVisible(LeftPlayer()); }
    [[nodiscard]] bool IsRightRunsScoreVisible() const { return IsRunsScoreVisible(RightPlayer()); }
    [[nodiscard]] QString BallScore() const;
    [[nodiscard]] QString GameStatusText() const;
    [[nodiscard]] bool IsStartGameAvailable() const { return InStatus(Status::WaitingForStart); }
    [[nodiscard]] bool IsStartOverAvailable() const { return InStatus(Status::PeriodEnd); }
    [[nodiscard]] bool IsCompleteOverAvailable() const { return InStatus(Status::WaitingForServe); }
    [[nodiscard]] bool IsCompleteInningAvailable() const { return IsCompleteOverAvailable(); }
    [[nodiscard]] bool IsResumeAvailable() const { return InStatus(Status::Timeout); }
    [[nodiscard]] Rules RuleSet() const;
    [[nodiscard]] bool UseWicket() const { return RuleSet() == Rules::Wicket; }

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
    // Every figure of the page is a left/right pair: one notice refreshes them all.
    void SwapSides() override;

private:
    [[nodiscard]] Api::Enums::OpponentSide Bowler() const;
    [[nodiscard]] TeamState TeamStateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] bool IsRunsScoreVisible(Api::Enums::OpponentSide side) const;
    // Not complete and in that cricket status.
    [[nodiscard]] bool InStatus(Status status) const;
    // A run button: logs "side:runs", then sends the runs for the side; no side, nothing.
    Commands::ICommand *AddRunsCommand(int runs);
};

} // namespace Kelvane::Client::ViewModels::Games
