#pragma once

#include "api/enums/OpponentSide.h"
#include "client/commands/ICommand.h"
#include "client/model/BaseDataModel.h"
#include "client/viewmodels/games/GameManageContext.h"
#include "client/viewmodels/games/IGameManageService.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

namespace Kelvane::Platform {
class DispatcherTimer;
}

namespace Kelvane::Client::ViewModels::Games {

class IGameManageSession;
class IGameManageShell;

// Base of the sports' management view models: the commands every management page shares, the
// left/right mapping of the record's home and away data, the one-second button lock, and the
// record's changes re-announced under the names the page binds.
class BaseGameManageViewModel : public Model::BaseDataModel
{
    Q_OBJECT

    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoGamesListCommand READ GoGamesListCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *UndoCommand READ UndoCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ShowScoreboardCommand READ ShowScoreboardCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CompleteGameCommand READ CompleteGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *RotateGameCommand READ RotateGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *RotateScoreboardCommand READ RotateScoreboardCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ShowTickerEditorCommand READ ShowTickerEditorCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ShowTechMessageEditorCommand READ ShowTechMessageEditorCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ShowLeftPlayerColorEditorCommand READ ShowLeftPlayerColorEditorCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ShowRightPlayerColorEditorCommand READ ShowRightPlayerColorEditorCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ToggleEditModeCommand READ ToggleEditModeCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ToggleDangerModeCommand READ ToggleDangerModeCommand CONSTANT)

    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::BaseDataModel *, Game)
    KELVANE_PROPERTY(bool, IsEditMode, false)
    KELVANE_PROPERTY(bool, IsButtonsEnabled, true)
    KELVANE_READONLY_PROPERTY(Kelvane::Api::Enums::OpponentSide, LeftPlayer)
    KELVANE_READONLY_PROPERTY(Kelvane::Api::Enums::OpponentSide, RightPlayer)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerName)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerName)
    KELVANE_READONLY_PROPERTY(QObject *, LeftTeam)
    KELVANE_READONLY_PROPERTY(QObject *, RightTeam)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerScore)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerScore)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerColor)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerColor)
    KELVANE_READONLY_PROPERTY(QString, ScoreHistory)
    KELVANE_READONLY_PROPERTY(int, ChatMessagesCount)
    KELVANE_READONLY_PROPERTY(bool, HasActiveChat)
    // The last refusal of a command or a poll; empty once a good answer came after it.
    KELVANE_PROPERTY(QString, ErrorNotice)
    // The check marks of the page's swap items: this page's sides, and the boards' sides as the
    // boards were told to swap them.
    KELVANE_READONLY_PROPERTY(bool, IsTabletSwapped)
    KELVANE_READONLY_PROPERTY(bool, IsScoreboardSwapped)

public:
    ~BaseGameManageViewModel() override;

    [[nodiscard]] Commands::ICommand *GoGamesListCommand() const { return m_goGamesListCommand; }
    [[nodiscard]] Commands::ICommand *UndoCommand() const { return m_undoCommand; }
    [[nodiscard]] Commands::ICommand *ShowScoreboardCommand() const { return m_showScoreboardCommand; }
    [[nodiscard]] Commands::ICommand *CompleteGameCommand() const { return m_completeGameCommand; }
    [[nodiscard]] Commands::ICommand *RotateGameCommand() const { return m_rotateGameCommand; }
    [[nodiscard]] Commands::ICommand *RotateScoreboardCommand() const { return m_rotateScoreboardCommand; }
    [[nodiscard]] Commands::ICommand *ShowTickerEditorCommand() const { return m_showTickerEditorCommand; }
    [[nodiscard]] Commands::ICommand *ShowTechMessageEditorCommand() const { return m_showTechMessageEditorCommand; }
    [[nodiscard]] Commands::ICommand *ShowLeftPlayerColorEditorCommand() const { return m_showLeftColorCommand; }
    [[nodiscard]] Commands::ICommand *ShowRightPlayerColorEditorCommand() const { return m_showRightColorCommand; }
    [[nodiscard]] Commands::ICommand *ToggleEditModeCommand() const { return m_toggleEditModeCommand; }
    [[nodiscard]] Commands::ICommand *ToggleDangerModeCommand() const { return m_toggleDangerModeCommand; }

    // The game service; null once destroyed.
    [[nodiscard]] IGameManageService *Model() const { return m_model; }
    [[nodiscard]] Model::BaseDataModel *Game() const;
    [[nodiscard]] Platform::DispatcherTimer *LockButtonsTimer() const { return m_lockButtonsTimer; }

    [[nodiscard]] Api::Enums::OpponentSide LeftPlayer() const;
    [[nodiscard]] Api::Enums::OpponentSide RightPlayer() const;
    [[nodiscard]] QString LeftPlayerName() const;
    [[nodiscard]] QString RightPlayerName() const;
    [[nodiscard]] QObject *LeftTeam() const;
    [[nodiscard]] QObject *RightTeam() const;
    [[nodiscard]] QString LeftPlayerScore() const;
    [[nodiscard]] QString RightPlayerScore() const;
    [[nodiscard]] QString LeftPlayerColor() const;
    [[nodiscard]] QString RightPlayerColor() const;
    [[nodiscard]] QString ScoreHistory() const;
    [[nodiscard]] int ChatMessagesCount() const;
    [[nodiscard]] bool HasActiveChat() const;
    [[nodiscard]] bool IsTabletSwapped() const { return m_isSidesSwapped; }
    [[nodiscard]] bool IsScoreboardSwapped() const { return m_isScoreboardSwapped; }

    // Stops everything the view model started (poll, clock, button lock) and drops every
    // subscription; continuations still on their way then do nothing. Sports drop their own
    // subscriptions first, then call this.
    void Destroy() override;
    [[nodiscard]] bool IsDestroyed() const { return m_model == nullptr; }

    // Runs the action with the game buttons disabled, and keeps them disabled one lock tick after
    // it ends, also when it fails. A call while the lock holds does nothing (a double tap).
    QCoro::Task<> CallWithButtonsLock(std::function<QCoro::Task<>()> action);

public:
    // Routes an error of a detached continuation to the unhandled-error handling.
    static void ReportUnhandled(std::exception_ptr error);

protected:
    // viewName: the simple class name of the sport's record, written as the actions' view.
    BaseGameManageViewModel(IGameManageService *service, QString viewName, GameManageContext context,
                            QObject *parent);

    virtual void OnModelUpdated(const QString &propertyName);
    virtual void SwapSides();
    virtual void ShowScoreboard();

    [[nodiscard]] IGameManageShell *Shell() const { return m_context.Shell; }
    [[nodiscard]] const QString &ViewName() const { return m_viewName; }
    [[nodiscard]] bool IsSidesSwapped() const { return m_isSidesSwapped; }

    // A property of the record by name; invalid without a record.
    [[nodiscard]] QVariant Read(const char *name) const;
    [[nodiscard]] QVariant ReadConfig(const char *name) const;
    [[nodiscard]] QVariant ReadBySide(Api::Enums::OpponentSide side, const char *home, const char *away) const;
    // The record's ID as decimal text, empty without a record.
    [[nodiscard]] QString GameIdText() const;
    [[nodiscard]] static QString SideName(Api::Enums::OpponentSide side);
    [[nodiscard]] static QString BoolText(bool value);

    // Starts a service call that nobody awaits; a thrown error goes to the unhandled-error handling.
    static void FireAndForget(QCoro::Task<> task);
    // A finished task, for a locked action that has nothing left to do.
    static QCoro::Task<> Nothing();

    // Every connection to the record, the service and the session, the sport's own included:
    // Destroy ends them all.
    QList<QMetaObject::Connection> m_subscriptions;

private:
    // Each command writes its records under its own name.
    QCoro::Task<> GoGamesList();
    void Undo();
    QCoro::Task<> CompleteGame();
    void RotateGame();
    void RotateScoreboard();
    QCoro::Task<> ShowTickerEditor();
    QCoro::Task<> ShowTechMessageEditor();
    QCoro::Task<> ShowTeamColorEditor(Api::Enums::OpponentSide side, QString color, QString name);
    void ToggleEditMode();
    void ToggleDangerMode();
    QCoro::Task<> LockedDangerMode();

    void Game_PropertyChanged(const QString &name);
    void GameConfig_PropertyChanged(const QString &name);
    void OnModelConfigUpdated(const QString &name);
    void Chat_Updated();
    void Model_RotateGame();
    void Model_RotateScoreboard();
    void OnLockTick();
    void OnManageGameFailed(const QString &message);
    void OnServiceError(const QString &message);
    void OnAnswerAccepted();

    QPointer<IGameManageService> m_model;
    QPointer<Model::BaseDataModel> m_game;
    QPointer<QObject> m_config;
    QString m_viewName;
    GameManageContext m_context;
    bool m_isSidesSwapped = false;
    bool m_isScoreboardSwapped = false;
    Platform::DispatcherTimer *m_lockButtonsTimer = nullptr;

    Commands::ICommand *m_goGamesListCommand = nullptr;
    Commands::ICommand *m_undoCommand = nullptr;
    Commands::ICommand *m_showScoreboardCommand = nullptr;
    Commands::ICommand *m_showTickerEditorCommand = nullptr;
    Commands::ICommand *m_completeGameCommand = nullptr;
    Commands::ICommand *m_rotateGameCommand = nullptr;
    Commands::ICommand *m_rotateScoreboardCommand = nullptr;
    Commands::ICommand *m_showTechMessageEditorCommand = nullptr;
    Commands::ICommand *m_showLeftColorCommand = nullptr;
    Commands::ICommand *m_showRightColorCommand = nullptr;
    Commands::ICommand *m_toggleEditModeCommand = nullptr;
    Commands::ICommand *m_toggleDangerModeCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Games
