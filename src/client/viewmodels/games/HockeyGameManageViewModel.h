#pragma once

#include "client/model/gamestate/HockeyGameControlsState.h"
#include "client/viewmodels/games/BaseGameManageViewModel.h"
#include "client/viewmodels/games/IHockeyGameService.h"

namespace Kelvane::Client::ViewModels::Games {

// The hockey management page's view model: one logged action and one service call per button,
// the control set's state and every button's availability derived from the hockey status, each
// side's fouls, shoot-out, removals and possession in screen order, and the confirmations of an
// early period break and of a goal after time.
class HockeyGameManageViewModel : public BaseGameManageViewModel
{
    Q_OBJECT

    Q_PROPERTY(Kelvane::Client::Commands::ICommand *StartGameCommand READ StartGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *PauseGameCommand READ PauseGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *TimeoutCommand READ TimeoutCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ResumeGameCommand READ ResumeGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CompletePeriodCommand READ CompletePeriodCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *StartPeriodCommand READ StartPeriodCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *StartOvertimeCommand READ StartOvertimeCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *StartBullitsCommand READ StartBullitsCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoalCommand READ GoalCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoalBullitCommand READ GoalBullitCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *MissBullitCommand READ MissBullitCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *FoulCommand READ FoulCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *RemovePlayerCommand READ RemovePlayerCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *PossessionCommand READ PossessionCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ShowTimeEditorCommand READ ShowTimeEditorCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *PauseTimeWithoutBlockCommand READ PauseTimeWithoutBlockCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ToggleVARCommand READ ToggleVARCommand CONSTANT)

    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::GameState::HockeyGameControlsState, LeftPlayerState)
    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::GameState::HockeyGameControlsState, RightPlayerState)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerFouls)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerFouls)
    KELVANE_READONLY_PROPERTY(QObject *, LeftPlayerBullits)
    KELVANE_READONLY_PROPERTY(QObject *, RightPlayerBullits)
    KELVANE_READONLY_PROPERTY(QObject *, LeftPlayerRemovedPlayers)
    KELVANE_READONLY_PROPERTY(QObject *, RightPlayerRemovedPlayers)
    KELVANE_READONLY_PROPERTY(bool, IsLeftPlayerOnPossession)
    KELVANE_READONLY_PROPERTY(bool, IsRightPlayerOnPossession)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(QString, PeriodName)
    KELVANE_READONLY_PROPERTY(bool, CanEditTime)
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

    // Takes the game over at once (ManageGame of the service).
    explicit HockeyGameManageViewModel(IHockeyGameService *service,
                                       GameManageContext context = GameManageContext::Current(),
                                       QObject *parent = nullptr);
    ~HockeyGameManageViewModel() override;

    [[nodiscard]] Commands::ICommand *StartGameCommand() const { return m_startGameCommand; }
    [[nodiscard]] Commands::ICommand *PauseGameCommand() const { return m_pauseGameCommand; }
    [[nodiscard]] Commands::ICommand *TimeoutCommand() const { return m_timeoutCommand; }
    [[nodiscard]] Commands::ICommand *ResumeGameCommand() const { return m_resumeGameCommand; }
    [[nodiscard]] Commands::ICommand *CompletePeriodCommand() const { return m_completePeriodCommand; }
    [[nodiscard]] Commands::ICommand *StartPeriodCommand() const { return m_startPeriodCommand; }
    [[nodiscard]] Commands::ICommand *StartOvertimeCommand() const { return m_startOvertimeCommand; }
    [[nodiscard]] Commands::ICommand *StartBullitsCommand() const { return m_startBullitsCommand; }
    [[nodiscard]] Commands::ICommand *GoalCommand() const { return m_goalCommand; }
    [[nodiscard]] Commands::ICommand *GoalBullitCommand() const { return m_goalBullitCommand; }
    [[nodiscard]] Commands::ICommand *MissBullitCommand() const { return m_missBullitCommand; }
    [[nodiscard]] Commands::ICommand *FoulCommand() const { return m_foulCommand; }
    [[nodiscard]] Commands::ICommand *RemovePlayerCommand() const { return m_removePlayerCommand; }
    [[nodiscard]] Commands::ICommand *PossessionCommand() const { return m_possessionCommand; }
    [[nodiscard]] Commands::ICommand *ShowTimeEditorCommand() const { return m_showTimeEditorCommand; }
    [[nodiscard]] Commands::ICommand *PauseTimeWithoutBlockCommand() const { return m_pauseTimeWithoutBlockCommand; }
    [[nodiscard]] Commands::ICommand *ToggleVARCommand() const { return m_toggleVARCommand; }

    [[nodiscard]] ControlsState LeftPlayerState() const { return GetPlayerState(); }
    [[nodiscard]] ControlsState RightPlayerState() const { return GetPlayerState(); }
    [[nodiscard]] QString LeftPlayerFouls() const;
    [[nodiscard]] QString RightPlayerFouls() const;
    [[nodiscard]] QObject *LeftPlayerBullits() const;
    [[nodiscard]] QObject *RightPlayerBullits() const;
    [[nodiscard]] QObject *LeftPlayerRemovedPlayers() const;
    [[nodiscard]] QObject *RightPlayerRemovedPlayers() const;
    [[nodiscard]] bool IsLeftPlayerOnPossession() const;
    [[nodiscard]] bool IsRightPlayerOnPossession() const;
    [[nodiscard]] QString GameStatusText() const;
    [[nodiscard]] QString PeriodName() const;
    [[nodiscard]] bool CanEditTime() const;
    [[nodiscard]] bool IsStartGameAvailable() const;
    [[nodiscard]] bool IsPauseAvailable() const;
    [[nodiscard]] bool IsTimeoutAvailable() const;
    [[nodiscard]] bool IsPeriodBreakAvailable() const;
    [[nodiscard]] bool IsResumeGameAvailable() const;
    [[nodiscard]] bool IsResumeBreakAvailable() const;
    [[nodiscard]] bool IsStartOvertimeAvailable() const;
    [[nodiscard]] bool IsAfterGameBullitsAvailable() const;
    [[nodiscard]] bool IsShootoutAvailable() const;
    [[nodiscard]] bool IsStatsInfoAvailable() const;
    [[nodiscard]] bool IsRemovedPlayersStatsAvailable() const;

protected:
    void OnModelUpdated(const QString &propertyName) override;
    void SwapSides() override;
    void ShowScoreboard() override;

private:
    [[nodiscard]] ControlsState GetPlayerState() const;
    [[nodiscard]] IHockeyGameService *Service() const;

    // One per command; each writes its record under its own name, then calls the service.
    void StartGame();
    void PauseGame();
    void Timeout();
    void ResumeGame();
    void BreakGame();
    void ResumeBreak();
    void StartOvertime();
    void StartBullits();
    void PauseGameTimeWithoutBlock();
    void Goal(Api::Enums::OpponentSide side);
    void GoalBullit(Api::Enums::OpponentSide side);
    void MissBullit(Api::Enums::OpponentSide side);
    void Foul(Api::Enums::OpponentSide side);
    void RemovePlayer(Api::Enums::OpponentSide side);
    void Possession(Api::Enums::OpponentSide side);
    void ToggleVAR();
    QCoro::Task<> ShowTimeEditor();
    QCoro::Task<> LockedVAR();
    QCoro::Task<> OnGoalAfterTime(Api::Enums::OpponentSide side);
    QCoro::Task<> OnPeriodBreakBeforeTimeEnds();
    void ViewModel_PropertyChanged(const QString &name);
    // The value the clock is set to for an entry of the time editor.
    [[nodiscard]] int ElapsedSecondsFor(int entered) const;

    Commands::ICommand *m_startGameCommand = nullptr;
    Commands::ICommand *m_pauseGameCommand = nullptr;
    Commands::ICommand *m_timeoutCommand = nullptr;
    Commands::ICommand *m_resumeGameCommand = nullptr;
    Commands::ICommand *m_completePeriodCommand = nullptr;
    Commands::ICommand *m_startPeriodCommand = nullptr;
    Commands::ICommand *m_startOvertimeCommand = nullptr;
    Commands::ICommand *m_startBullitsCommand = nullptr;
    Commands::ICommand *m_goalCommand = nullptr;
    Commands::ICommand *m_goalBullitCommand = nullptr;
    Commands::ICommand *m_missBullitCommand = nullptr;
    Commands::ICommand *m_foulCommand = nullptr;
    Commands::ICommand *m_removePlayerCommand = nullptr;
    Commands::ICommand *m_possessionCommand = nullptr;
    Commands::ICommand *m_showTimeEditorCommand = nullptr;
    Commands::ICommand *m_pauseTimeWithoutBlockCommand = nullptr;
    Commands::ICommand *m_toggleVARCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Games
