#pragma once

#include "api/enums/OpponentSide.h"
#include "client/commands/ICommand.h"
#include "client/model/BaseDataModel.h"
#include "client/model/gameservices/GameService.h"
#include "client/viewmodels/games/GameManageContext.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <QHash>
#include <QStringList>

#include <functional>
#include <source_location>

namespace Kelvane::Platform {
class DispatcherTimer;
}
namespace Kelvane::Utils::Logging::Model {
enum class ActionType;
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
    // The last refusal of a command or a poll. A refused poll's is gone with the next good answer;
    // a refused command's stays until a command is accepted, so that a poll cannot take it away
    // before the operator has read it.
    KELVANE_PROPERTY(QString, ErrorNotice)
    // The check marks of the page's swap items: this page's sides, and the boards' sides as the
    // boards were told to swap them.
    KELVANE_READONLY_PROPERTY(bool, IsTabletSwapped)
    KELVANE_READONLY_PROPERTY(bool, IsScoreboardSwapped)
    // "Complete game" is under way, from its question to the service's answer: a press meanwhile
    // does nothing.
    KELVANE_READONLY_PROPERTY(bool, IsCompleting)

public:
    // A record property's name -> the view model's properties it raises, in order. A property of
    // the record's configuration is keyed "Config.Name".
    using NotificationTable = QHash<QString, QStringList>;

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
    [[nodiscard]] Model::GameServices::GameService *Model() const { return m_model; }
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
    [[nodiscard]] bool IsCompleting() const;

    // Stops everything the view model started (poll, clock, button lock) and drops every
    // subscription; continuations still on their way then do nothing. Sports drop their own
    // subscriptions first, then call this.
    void Destroy() override;
    [[nodiscard]] bool IsDestroyed() const { return m_model == nullptr; }

    // Whether leaving the page asks first: a game that is not complete is managed.
    [[nodiscard]] bool AsksBeforeLeaving() const;
    // The question of the page's back button, when it is asked (logged as that button logs it):
    // true when the operator leaves. False also when the view model is destroyed meanwhile.
    QCoro::Task<bool> ConfirmLeaving();

    // Runs the action with the game buttons disabled, and keeps them disabled one lock tick after
    // it ends, also when it fails. A call while the lock holds does nothing (a double tap).
    QCoro::Task<> CallWithButtonsLock(std::function<QCoro::Task<>()> action);

public:
    // Routes an error of a detached continuation to the unhandled-error handling.
    static void ReportUnhandled(std::exception_ptr error);

protected:
    // viewName: the simple class name of the sport's record, written as the actions' view.
    BaseGameManageViewModel(Model::GameServices::GameService *service, QString viewName, GameManageContext context,
                            QObject *parent);

    // Raises the shared names, then those of the sport's table.
    virtual void OnModelUpdated(const QString &propertyName);
    // The sport's table; a static one, built once.
    [[nodiscard]] virtual const NotificationTable &Notifications() const;
    // Raises every property whose name holds Left or Right, so that a side reader needs no list.
    virtual void SwapSides();
    // Opens the board ScoreboardBoard() names for this record.
    virtual void ShowScoreboard();
    // The board to open: the one the sport's row names, unless the sport picks a look of its own.
    [[nodiscard]] virtual QString ScoreboardBoard() const;

    // A button without a side: logs a click under `name`, then runs `send`.
    // `param` is the log record's parameter.
    Commands::ICommand *AddCommand(const QString &name, std::function<void()> send, const QString &param = QString());
    // A button whose call runs under the one-second button lock (a press while it holds does
    // nothing): logs a click under `name` with `param()`, read before the call, then locks and runs.
    Commands::ICommand *AddLockedCommand(const QString &name, std::function<QString()> param,
                                         std::function<QCoro::Task<>()> action);
    // A button of a side: a side other than Home or Away sends nothing and logs nothing; else
    // logs a click under `name` with the side, then runs `send`.
    Commands::ICommand *AddSideCommand(const QString &name, std::function<void(Api::Enums::OpponentSide)> send);
    // One confirmation flow: logs `asked`, waits for the answer, logs `cancelled` or `confirmed`
    // and on a yes runs `then`, unless the view model was destroyed meanwhile.
    QCoro::Task<> ConfirmThen(QCoro::Task<bool> question, Utils::Logging::Model::ActionType asked,
                              Utils::Logging::Model::ActionType cancelled,
                              Utils::Logging::Model::ActionType confirmed, std::function<void()> then,
                              std::source_location caller = std::source_location::current());
    // One user-action record written as `member`'s.
    void LogAction(const QString &member, Utils::Logging::Model::ActionType type, const QString &target,
                   const QString &param) const;
    [[nodiscard]] static bool IsSide(Api::Enums::OpponentSide side);

    [[nodiscard]] IGameManageShell *Shell() const { return m_context.Shell; }
    [[nodiscard]] const QString &ViewName() const { return m_viewName; }
    // The view that the buttons built by AddCommand, AddLockedCommand and AddSideCommand write their
    // clicks under, when it is not the record's: the shared commands keep the record's name.
    void SetCommandsView(QString view) { m_commandsView = std::move(view); }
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
    void RaiseFromTable(const QString &key);
    void Chat_Updated();
    void Model_RotateGame();
    void Model_RotateScoreboard();
    void OnLockTick();
    void OnManageGameFailed(const QString &message);
    void OnServiceError(const QString &message);
    void OnAnswerAccepted();
    void OnCommandAccepted();
    // The back button's log parameter: whether the game is complete.
    [[nodiscard]] QString LeavingParam() const;
    // A click of a button built by AddCommand, AddLockedCommand or AddSideCommand.
    void LogClick(const QString &name, const QString &param) const;
    static void WriteAction(const QString &view, const QString &member, Utils::Logging::Model::ActionType type,
                            const QString &target, const QString &param);

    QPointer<Model::GameServices::GameService> m_model;
    QPointer<Model::BaseDataModel> m_game;
    QPointer<QObject> m_config;
    QString m_viewName;
    QString m_commandsView;
    GameManageContext m_context;
    bool m_isSidesSwapped = false;
    bool m_isScoreboardSwapped = false;
    // The notice tells of a refused command.
    bool m_isNoticeOfCommand = false;
    // The completion's question is open.
    bool m_isAskingComplete = false;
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
