/*
 * Drives the part of a game's management page that the sports share. Changes of the record, its
 * config, the session and the service come in as signals and go out as notifications for the left
 * and right properties. Button presses go the other way, as logged and guarded calls on the
 * service. Flows with a dialog are coroutines: they log the click, await the answer, check that
 * the view model still lives and then act. The constructor makes the connections; Destroy cuts
 * them and drops the service and the record, after which reads come back empty.
 */
#include "client/viewmodels/games/BaseGameManageViewModel.h"

#include "api/enums/GameStatus.h"
#include "client/commands/RelayCommand.h"
#include "client/helpers/IColorExtensions.h"
#include "client/helpers/Utils.h"
#include "client/model/data/Game.h"
#include "client/model/data/GameServiceHelper.h"
#include "client/model/gameservices/GameService.h"
#include "client/services/TextLookup.h"
#include "client/viewmodels/games/ActionLog.h"
#include "client/viewmodels/games/IGameManageSession.h"
#include "client/viewmodels/games/IGameManageShell.h"
#include "client/viewmodels/games/ShellGameManageShell.h"
#include "client/viewmodels/games/SideCommand.h"
#include "client/composition/SportRegistry.h"
#include "platform/DispatcherTimer.h"
#include "platform/UnhandledErrors.h"

#include <QMetaProperty>

#include <chrono>

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Commands::RelayCommand;
using Utils::Logging::Model::ActionType;

// A task with no work in it, for lambdas that must return a task although their target is gone.
QCoro::Task<> BaseGameManageViewModel::Nothing()
{
    co_return;
}

void BaseGameManageViewModel::ReportUnhandled(std::exception_ptr error)
{
    Platform::UnhandledErrors::Report(error);
}

// Lets the plain void callback of a command start a coroutine without awaiting it. A task has one
// owner, so it is moved on.
void BaseGameManageViewModel::FireAndForget(QCoro::Task<> task)
{
    Platform::FireAndForget(std::move(task));
}

BaseGameManageViewModel::BaseGameManageViewModel(Model::GameServices::GameService *service, QString viewName,
                                                 GameManageContext context, QObject *parent)
    : BaseDataModel(parent)
    , m_model(service)
    , m_viewName(std::move(viewName))
    , m_context(context)
{
    // Every dialog goes somewhere: without a shell of its own, the application's.
    if (!m_context.Shell)
        m_context.Shell = ShellGameManageShell::Instance();
    // Without a service there is no record either: the game and config connections are skipped and
    // the reads give empty values.
    m_game = service ? service->Game() : nullptr;
    if (m_game) {
        m_subscriptions << connect(m_game, &BaseDataModel::PropertyChanged, this,
                                   &BaseGameManageViewModel::Game_PropertyChanged);
        // Read by name, because the record is held here as its base type, which does not show a
        // typed config. A record without such a property gives null, and the colours then read
        // empty.
        m_config = m_game->property("Config").value<QObject *>();
        if (auto *config = qobject_cast<BaseDataModel *>(m_config.data()))
            m_subscriptions << connect(config, &BaseDataModel::PropertyChanged, this,
                                       &BaseGameManageViewModel::GameConfig_PropertyChanged);
    }
    // Status, period and series texts are made here in the interface's language: a change of the
    // language while the page is open has every binding read them again.
    m_subscriptions << connect(Helpers::TextLookup::Notifier(), &Helpers::TextLookup::LanguageChanged, this,
                               [this] { Notify(QString()); });
    if (m_context.Session) {
        // The later signal just flips this mark, so it has to start from the session's present
        // state. A wrong start would stay inverted for the life of the page.
        m_isScoreboardSwapped = m_context.Session->IsScoreboardRotated();
        m_subscriptions << connect(m_context.Session, &IGameManageSession::RotateGame, this,
                                   &BaseGameManageViewModel::Model_RotateGame);
        m_subscriptions << connect(m_context.Session, &IGameManageSession::RotateScoreboard, this,
                                   &BaseGameManageViewModel::Model_RotateScoreboard);
        m_subscriptions << connect(m_context.Session, &IGameManageSession::ChatUpdated, this,
                                   &BaseGameManageViewModel::Chat_Updated);
    }
    if (service) {
        m_subscriptions << connect(service, &Model::GameServices::GameService::ManageGameFailed, this,
                                   &BaseGameManageViewModel::OnManageGameFailed);
        m_subscriptions << connect(service, &Model::GameServices::GameService::Error, this,
                                   &BaseGameManageViewModel::OnServiceError);
        m_subscriptions << connect(service, &Model::GameServices::GameService::AnswerAccepted, this,
                                   &BaseGameManageViewModel::OnAnswerAccepted);
        m_subscriptions << connect(service, &Model::GameServices::GameService::CommandAccepted, this,
                                   &BaseGameManageViewModel::OnCommandAccepted);
        // IsCompleting is worked out partly from what the service is sending, so a change there
        // has to be announced from here.
        m_subscriptions << connect(service, &Model::GameServices::GameService::SendingChanged, this,
                                   [this] { Notify("IsCompleting"); });
    }

    m_goGamesListCommand = new RelayCommand<>([this] { FireAndForget(GoGamesList()); }, {}, this);
    m_undoCommand = new RelayCommand<>([this] { Undo(); }, {}, this);
    m_showScoreboardCommand = new RelayCommand<>([this] { ShowScoreboard(); }, {}, this);
    m_showTickerEditorCommand = new RelayCommand<>([this] { FireAndForget(ShowTickerEditor()); }, {}, this);
    m_completeGameCommand = new RelayCommand<>([this] { FireAndForget(CompleteGame()); }, {}, this);
    m_rotateGameCommand = new RelayCommand<>([this] { RotateGame(); }, {}, this);
    m_rotateScoreboardCommand = new RelayCommand<>([this] { RotateScoreboard(); }, {}, this);
    m_showTechMessageEditorCommand = new RelayCommand<>([this] { FireAndForget(ShowTechMessageEditor()); }, {}, this);
    // Side, colour and name are read at the press and not when the command is built, so after a
    // swap the button edits the team that now stands on the left.
    m_showLeftColorCommand = new RelayCommand<>(
        [this] { FireAndForget(ShowTeamColorEditor(LeftPlayer(), LeftPlayerColor(), LeftPlayerName())); }, {}, this);
    m_showRightColorCommand = new RelayCommand<>(
        [this] { FireAndForget(ShowTeamColorEditor(RightPlayer(), RightPlayerColor(), RightPlayerName())); }, {}, this);
    m_toggleEditModeCommand = new RelayCommand<>([this] { ToggleEditMode(); }, {}, this);
    m_toggleDangerModeCommand = new RelayCommand<>([this] { ToggleDangerMode(); }, {}, this);

    // Ends the button lock. CallWithButtonsLock starts it when a locked action is over, and
    // OnLockTick stops it.
    m_lockButtonsTimer = Platform::DispatcherTimer::Create(std::chrono::seconds(1), this);
    connect(m_lockButtonsTimer, &Platform::DispatcherTimer::Tick, this, &BaseGameManageViewModel::OnLockTick);

    KELVANE_LOG_ACTION(m_viewName, NavigatedTo, QString(), GameIdText());
}

BaseGameManageViewModel::~BaseGameManageViewModel() = default;

void BaseGameManageViewModel::Destroy()
{
    // A clocked sport's service stops its clock with the polls.
    if (m_model)
        m_model->StopUpdates();
    for (const QMetaObject::Connection &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
    // A tick still due would otherwise enable the buttons of a page that has been taken down.
    m_lockButtonsTimer->Stop();
    // Dropped last, since the polls had to be stopped through it. From here on Game() is null and
    // the Read methods return invalid values.
    m_model = nullptr;
    m_game = nullptr;
    m_config = nullptr;
}

// Reading --------------------------------------------------------------------------------------

Model::BaseDataModel *BaseGameManageViewModel::Game() const
{
    // The record is handed out only while the service is held, so letting go of m_model is enough
    // to blank what is read through Game().
    return m_model ? m_game.data() : nullptr;
}

QVariant BaseGameManageViewModel::Read(const char *name) const
{
    // Reading by property name lets this class serve records of different sports. A missing game
    // or an unknown name gives an invalid QVariant, which converts to an empty text, 0, false or a
    // null pointer, so callers need no check of their own.
    const Model::BaseDataModel *game = Game();
    return game ? game->property(name) : QVariant();
}

QVariant BaseGameManageViewModel::ReadConfig(const char *name) const
{
    return Game() && m_config ? m_config->property(name) : QVariant();
}

QVariant BaseGameManageViewModel::ReadBySide(OpponentSide side, const char *home, const char *away) const
{
    if (side == OpponentSide::Home)
        return Read(home);
    if (side == OpponentSide::Away)
        return Read(away);
    // An unknown side belongs to neither team and reads as an invalid value, not as the home
    // team's.
    return {};
}

QString BaseGameManageViewModel::GameIdText() const
{
    const QVariant id = Read("ID");
    // An empty text marks a missing game in the log, where a 0 would look like an id. The 64-bit
    // conversion keeps large ids whole.
    return id.isValid() ? QString::number(id.toLongLong()) : QString();
}

QString BaseGameManageViewModel::SideName(OpponentSide side)
{
    switch (side) {
    case OpponentSide::Home:
        return QStringLiteral("Home");
    case OpponentSide::Away:
        return QStringLiteral("Away");
    case OpponentSide::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

QString BaseGameManageViewModel::BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

OpponentSide BaseGameManageViewModel::LeftPlayer() const
{
    // Home stands on the left until the first swap, away after it, home again after the second.
    // RightPlayer mirrors this on the same flag, so the two cannot name the same side. The record
    // itself keeps home and away as they are.
    return m_isSidesSwapped ? OpponentSide::Away : OpponentSide::Home;
}

OpponentSide BaseGameManageViewModel::RightPlayer() const
{
    return m_isSidesSwapped ? OpponentSide::Home : OpponentSide::Away;
}

QString BaseGameManageViewModel::LeftPlayerName() const
{
    return ReadBySide(LeftPlayer(), "OpponentHome", "OpponentAway").toString();
}

QString BaseGameManageViewModel::RightPlayerName() const
{
    return ReadBySide(RightPlayer(), "OpponentHome", "OpponentAway").toString();
}

QObject *BaseGameManageViewModel::LeftTeam() const
{
    return ReadBySide(LeftPlayer(), "TeamHome", "TeamAway").value<QObject *>();
}

QObject *BaseGameManageViewModel::RightTeam() const
{
    return ReadBySide(RightPlayer(), "TeamHome", "TeamAway").value<QObject *>();
}

QString BaseGameManageViewModel::LeftPlayerScore() const
{
    return ReadBySide(LeftPlayer(), "ScoreHome", "ScoreAway").toString();
}

QString BaseGameManageViewModel::RightPlayerScore() const
{
    return ReadBySide(RightPlayer(), "ScoreHome", "ScoreAway").toString();
}

QString BaseGameManageViewModel::LeftPlayerColor() const
{
    // LeftPlayer returns Home or Away and nothing else, so a choice of two is enough here.
    return ReadConfig(LeftPlayer() == OpponentSide::Home ? "TeamColorHome" : "TeamColorAway").toString();
}

QString BaseGameManageViewModel::RightPlayerColor() const
{
    return ReadConfig(RightPlayer() == OpponentSide::Home ? "TeamColorHome" : "TeamColorAway").toString();
}

QString BaseGameManageViewModel::ScoreHistory() const
{
    // The histories are typed lists of Data::Game and cannot be read by name as the scores are. A
    // record of another type gives an empty history.
    const auto *game = qobject_cast<const Model::Data::Game *>(Game());
    if (!game)
        return QString();
    const bool home = LeftPlayer() == OpponentSide::Home;
    // The left side's history goes first, so a swap turns the rows round together with the names
    // and scores.
    return Model::Data::GameServiceHelper::BuildScoreHistory(home ? &game->ScoreHistoryHome() : &game->ScoreHistoryAway(),
                                                             home ? &game->ScoreHistoryAway() : &game->ScoreHistoryHome());
}

int BaseGameManageViewModel::ChatMessagesCount() const
{
    return m_context.Session ? m_context.Session->UnreadMessagesCount() : 0;
}

bool BaseGameManageViewModel::HasActiveChat() const
{
    return m_context.Session && m_context.Session->HasActiveChat();
}

// Button lock ----------------------------------------------------------------------------------

QCoro::Task<> BaseGameManageViewModel::CallWithButtonsLock(std::function<QCoro::Task<>()> action)
{
    // One action at a time: while the buttons are locked a further call ends at once without
    // running its action. The lock covers the action and one second after it, so an action of 300
    // ms keeps the buttons off for about 1.3 seconds.
    if (!IsButtonsEnabled() || IsDestroyed())
        co_return;
    setIsButtonsEnabled(false);
    QPointer<BaseGameManageViewModel> self(this);
    // The error is held back until the timer has been started. Thrown straight on, it would leave
    // the buttons disabled for good, because nothing but the tick enables them again.
    std::exception_ptr failure;
    try {
        co_await action();
    } catch (...) {
        failure = std::current_exception();
    }
    // A destroyed view model keeps no timer running; a deleted one is not touched.
    if (self && !self->IsDestroyed())
        self->m_lockButtonsTimer->Start();
    if (failure)
        std::rethrow_exception(failure);
}

void BaseGameManageViewModel::OnLockTick()
{
    // The timer repeats, and one tick is enough to end the lock.
    m_lockButtonsTimer->Stop();
    setIsButtonsEnabled(true);
}

// Commands -------------------------------------------------------------------------------------

QString BaseGameManageViewModel::LeavingParam() const
{
    const QVariant isComplete = Read("IsComplete");
    // Gives "IsComplete:True" or "IsComplete:False", and "IsComplete:" with nothing behind it when
    // there is no game to ask.
    return QStringLiteral("IsComplete:%1").arg(isComplete.isValid() ? BoolText(isComplete.toBool()) : QString());
}

QCoro::Task<> BaseGameManageViewModel::GoGamesList()
{
    KELVANE_LOG_ACTION(m_viewName, Click, QStringLiteral("GoGamesList"), LeavingParam());

    QPointer<BaseGameManageViewModel> self(this);
    const bool leave = co_await ConfirmLeaving();
    // The page can be closed while the question is open. The guarded pointer is tested first, so
    // that no member of a deleted view model is read.
    if (!self || self->IsDestroyed() || !leave)
        co_return;
    if (m_model)
        m_model->StopUpdates();
    Shell()->GoGamesListPage();
}

bool BaseGameManageViewModel::AsksBeforeLeaving() const
{
    // A finished match is left without a question, and so is a page that holds no game.
    return Game() && static_cast<Api::Enums::GameStatus>(Read("Status").toInt()) != Api::Enums::GameStatus::Complete;
}

QCoro::Task<bool> BaseGameManageViewModel::ConfirmLeaving()
{
    // Taken before the dialog opens: the match can end while the question stands, and the record
    // is to tell the state at the press.
    const QString param = LeavingParam();
    if (AsksBeforeLeaving()) {
        QPointer<BaseGameManageViewModel> self(this);
        const bool confirmed = co_await Shell()->ShowNavigateToGamesListConfirmDialogAsync();
        if (!self || self->IsDestroyed())
            co_return false;
        if (!confirmed) {
            LogAction(QStringLiteral("GoGamesList"), ActionType::GoBackCancelled, QString(), QString());
            co_return false;
        }
    }
    LogAction(QStringLiteral("GoGamesList"), ActionType::GoBackConfirmed, QString(), param);
    co_return true;
}

void BaseGameManageViewModel::Undo()
{
    // CallWithButtonsLock makes the same test. It is made here first so that a press during the
    // lock leaves no click in the log.
    if (!IsButtonsEnabled() || IsDestroyed())
        return;
    KELVANE_LOG_ACTION(m_viewName, Click, QStringLiteral("Undo"), GameIdText());
    // The lambda keeps its own copy of the model pointer, taken at the press, and so needs nothing
    // from this object when it runs.
    FireAndForget(CallWithButtonsLock([model = m_model]() -> QCoro::Task<> {
        return model ? model->Undo() : Nothing();
    }));
}

void BaseGameManageViewModel::ShowScoreboard()
{
    KELVANE_LOG_ACTION(m_viewName, Click, QStringLiteral("ShowScoreboard"), GameIdText());
    const QString board = ScoreboardBoard();
    // A record with no board of its own gives an empty name, and then no window is opened, though
    // the click has been logged.
    if (Shell() && Game() && !board.isEmpty())
        Shell()->ShowScoreboardWindow(board, Game());
}

QString BaseGameManageViewModel::ScoreboardBoard() const
{
    return Composition::SportRegistry::BoardForRecord(Game());
}

Commands::ICommand *BaseGameManageViewModel::AddCommand(const QString &name, std::function<void()> send,
                                                        const QString &param)
{
    // The click is logged before the check, so a press after Destroy is still recorded although
    // nothing is sent. The param is a fixed text, set when the command is built.
    return new RelayCommand<>(
        [this, name, param, send = std::move(send)] {
            LogClick(name, param);
            if (!IsDestroyed())
                send();
        },
        {}, this);
}

Commands::ICommand *BaseGameManageViewModel::AddLockedCommand(const QString &name, std::function<QString()> param,
                                                              std::function<QCoro::Task<>()> action)
{
    // Here param is a function, called at the press and after the lock check, so the log holds the
    // values of that moment and a press during the lock writes nothing. The action is copied into
    // the coroutine for each press, which keeps the command ready for the next one.
    return new RelayCommand<>(
        [this, name, param = std::move(param), action = std::move(action)] {
            if (!IsButtonsEnabled() || IsDestroyed())
                return;
            LogClick(name, param());
            FireAndForget(CallWithButtonsLock(action));
        },
        {}, this);
}

Commands::ICommand *BaseGameManageViewModel::AddSideCommand(const QString &name,
                                                            std::function<void(OpponentSide)> send)
{
    return new SideCommand(
        [this, name, send = std::move(send)](OpponentSide side) {
            // A binding not evaluated yet hands no real side.
            if (!IsSide(side))
                return;
            LogClick(name, SideName(side));
            if (!IsDestroyed())
                send(side);
        },
        this);
}

QCoro::Task<> BaseGameManageViewModel::ConfirmThen(QCoro::Task<bool> question, ActionType asked, ActionType cancelled,
                                                   ActionType confirmed, std::function<void()> then,
                                                   std::source_location caller)
{
    // The records carry the name of the function that asked, not of this helper, so the log shows
    // which question was answered. One record is written for the asking and one for the answer.
    const QString member = Utils::Logging::LogEventBuilder::MemberName(caller.function_name());
    LogAction(member, asked, QString(), QString());
    QPointer<BaseGameManageViewModel> self(this);
    const bool yes = co_await std::move(question);
    // When the page is gone before the answer, neither the answer is logged nor the follow-up run.
    // This also covers what the follow-up captured from the view model.
    if (!self || self->IsDestroyed())
        co_return;
    LogAction(member, yes ? confirmed : cancelled, QString(), QString());
    if (yes)
        then();
}

void BaseGameManageViewModel::LogAction(const QString &member, ActionType type, const QString &target,
                                        const QString &param) const
{
    WriteAction(m_viewName, member, type, target, param);
}

void BaseGameManageViewModel::LogClick(const QString &name, const QString &param) const
{
    // Clicks go under m_commandsView when it is set, while LogAction keeps to m_viewName.
    WriteAction(m_commandsView.isEmpty() ? m_viewName : m_commandsView, name, ActionType::Click, name, param);
}

void BaseGameManageViewModel::WriteAction(const QString &view, const QString &member, ActionType type,
                                          const QString &target, const QString &param)
{
    WriteActionRecord(view, member, type, target, param);
}

bool BaseGameManageViewModel::IsSide(OpponentSide side)
{
    return side == OpponentSide::Home || side == OpponentSide::Away;
}

const BaseGameManageViewModel::NotificationTable &BaseGameManageViewModel::Notifications() const
{
    // No extra notifications by default. A sport overrides this with a table from a changed
    // property's name to the names of the page properties that depend on it.
    static const NotificationTable none;
    return none;
}

bool BaseGameManageViewModel::IsCompleting() const
{
    // True in two stretches: while the question is on the screen, and while the service is sending
    // the completion.
    return m_isAskingComplete || (m_model && m_model->IsSending(Model::GameServices::GameService::OnceCommand::Complete));
}

QCoro::Task<> BaseGameManageViewModel::CompleteGame()
{
    // A second completion while the first is asked or on its way would only be refused.
    if (IsCompleting())
        co_return;
    const QString id = GameIdText();
    KELVANE_LOG_ACTION(m_viewName, Click, QStringLiteral("CompleteGame"), id);
    QPointer<BaseGameManageViewModel> self(this);
    // Raised before the dialog opens, so that a second press during the question already finds
    // IsCompleting true and ends.
    m_isAskingComplete = true;
    Notify("IsCompleting");
    const bool confirmed = co_await Shell()->ShowCompleteConfirmDialogAsync();
    if (!self)
        co_return;
    m_isAskingComplete = false;
    if (self->IsDestroyed())
        co_return;
    if (!confirmed) {
        KELVANE_LOG_ACTION(m_viewName, CompleteGameCancelled, QString(), id);
        // The question's flag is down again, so this brings the button back after a refusal.
        Notify("IsCompleting");
        co_return;
    }
    KELVANE_LOG_ACTION(m_viewName, CompleteGameConfirmed, QString(), id);
    if (m_model)
        m_model->Complete();
    // Announced after Complete was called, so the bindings read the service's sending state and
    // not the gap between the two stretches.
    Notify("IsCompleting");
}

void BaseGameManageViewModel::RotateGame()
{
    // The sides are not turned here. They turn when the session's RotateGame signal arrives at
    // Model_RotateGame, so a request from elsewhere takes the same path. Without a session the
    // button does nothing.
    if (m_context.Session)
        m_context.Session->RaiseRotateGame();
}

void BaseGameManageViewModel::RotateScoreboard()
{
    if (m_context.Session)
        m_context.Session->RaiseRotateScoreboard();
}

QCoro::Task<> BaseGameManageViewModel::ShowTickerEditor()
{
    const QString id = GameIdText();
    KELVANE_LOG_ACTION(m_viewName, Click, QStringLiteral("ShowTickerEditor"), id);
    QString current = Read("Ticker").toString();
    // A missing ticker reads as a null string. The dialog gets an empty one instead, and the same
    // is done with its answer below.
    if (current.isNull())
        current = QStringLiteral("");
    QPointer<BaseGameManageViewModel> self(this);
    const auto [confirmed, text] = co_await Shell()->ShowTickerTextUpdateDialogAsync(current);
    if (!self || self->IsDestroyed())
        co_return;
    if (!confirmed) {
        KELVANE_LOG_ACTION(m_viewName, TickerTextCancelled, QString(), id);
        co_return;
    }
    KELVANE_LOG_ACTION(m_viewName, TickerTextConfirmed, QString(), text);
    // An empty text is sent as well: that is how the ticker is cleared.
    if (m_model)
        m_model->UpdateTicker(text.isNull() ? QStringLiteral("") : text);
}

QCoro::Task<> BaseGameManageViewModel::ShowTechMessageEditor()
{
    const QString id = GameIdText();
    KELVANE_LOG_ACTION(m_viewName, Click, QStringLiteral("ShowTechMessageEditor"), id);
    QPointer<BaseGameManageViewModel> self(this);
    const auto [confirmed, text] = co_await Shell()->ShowTechMessageDialogAsync();
    if (!self || self->IsDestroyed())
        co_return;
    if (!confirmed) {
        KELVANE_LOG_ACTION(m_viewName, TechMessageCancelled, QString(), id);
        co_return;
    }
    KELVANE_LOG_ACTION(m_viewName, TechMessageConfirmed, QString(), text);
    // Unlike the ticker, a message of blanks alone is not sent, although the confirmation has been
    // logged.
    if (text.trimmed().isEmpty())
        co_return;
    if (!m_model)
        co_return;
    const auto [success, message] = co_await m_model->SendMessage(text);
    // Sending is a second wait in which the page can close, so the check is made again before the
    // shell is used.
    if (!self || self->IsDestroyed())
        co_return;
    Shell()->NotifyTechMessageStatus(success, message);
}

// Colour and name are taken by value: the coroutine goes on after its caller has returned, and
// references to the caller's temporaries would dangle by then.
QCoro::Task<> BaseGameManageViewModel::ShowTeamColorEditor(OpponentSide side, QString color, QString name)
{
    const QString id = GameIdText();
    KELVANE_LOG_ACTION(m_viewName, Click, QStringLiteral("ShowTeamColorEditor"),
                       QStringLiteral("%1|%2").arg(id, SideName(side)));
    QPointer<BaseGameManageViewModel> self(this);
    const auto [confirmed, chosen] = co_await Shell()->ShowColorEditorDialogAsync(color, name);
    if (!self || self->IsDestroyed())
        co_return;
    if (!confirmed) {
        KELVANE_LOG_ACTION(m_viewName, ColorChangeCancelled, QString(), id);
        co_return;
    }
    // The chosen text is turned into a colour and back, so the log and the service get the same
    // hex form whatever way the dialog wrote it.
    const QString hex = Common::IColorExtensions::ToHexString(Helpers::Utils::StringToColor(chosen), false);
    KELVANE_LOG_ACTION(m_viewName, ColorChangeConfirmed, hex, SideName(side));
    if (side == OpponentSide::Unknown)
        co_return;
    if (m_model)
        m_model->UpdateColor(side, hex);
}

void BaseGameManageViewModel::ToggleEditMode()
{
    setIsEditMode(!IsEditMode());
}

void BaseGameManageViewModel::ToggleDangerMode()
{
    if (!IsButtonsEnabled() || IsDestroyed())
        return;
    KELVANE_LOG_ACTION(m_viewName, Click, QStringLiteral("ToggleDangerMode"),
                       QStringLiteral("%1 | %2").arg(GameIdText(), BoolText(Read("IsDangerMode").toBool())));
    // The lambda is no coroutine itself: it hands on the member's task. The guarded pointer gives
    // an empty task if the view model is deleted before the lock runs it.
    FireAndForget(CallWithButtonsLock([self = QPointer<BaseGameManageViewModel>(this)]() -> QCoro::Task<> {
        return self ? self->LockedDangerMode() : Nothing();
    }));
}

QCoro::Task<> BaseGameManageViewModel::LockedDangerMode()
{
    if (!m_model)
        co_return;
    // Read when the locked action starts.
    if (Read("IsDangerMode").toBool())
        co_await m_model->DisableDangerMode();
    else
        co_await m_model->EnableDangerMode();
}

// Reactions ------------------------------------------------------------------------------------

void BaseGameManageViewModel::SwapSides()
{
    KELVANE_LOG_ACTION(m_viewName, Click, QStringLiteral("SwapSides"), QString());
    m_isSidesSwapped = !m_isSidesSwapped;
    // The meta-object is that of the actual class, with inherited properties, so a sport's own
    // left and right properties are announced without being listed here. The price is a rule for
    // names: a property that depends on the sides needs "Left" or "Right" in its name, in that
    // case.
    const QMetaObject *meta = metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QLatin1StringView name(property.name());
        // Properties without a notify signal are passed over, such as constant ones, since no
        // binding waits for them.
        if (property.hasNotifySignal() && (name.contains(QLatin1String("Left")) || name.contains(QLatin1String("Right"))))
            Notify(name);
    }
    // These two depend on the sides as well but carry neither word in their names, so the loop
    // misses them.
    Notify("ScoreHistory");
    Notify("IsTabletSwapped");
}

void BaseGameManageViewModel::Game_PropertyChanged(const QString &name)
{
    if (name.isEmpty())
        return;
    OnModelUpdated(name);
}

void BaseGameManageViewModel::OnModelUpdated(const QString &name)
{
    // Either score announces both sides, because which one it feeds depends on the swap: ScoreHome
    // is the left score at first and the right one after a swap. The colours in
    // OnModelConfigUpdated follow the same rule.
    if (name == QLatin1String("ScoreHome") || name == QLatin1String("ScoreAway")) {
        Notify("LeftPlayerScore");
        Notify("RightPlayerScore");
    } else if (name == QLatin1String("ScoreHistoryHome") || name == QLatin1String("ScoreHistoryAway")) {
        Notify("ScoreHistory");
    } else if (name == QLatin1String("ChatID")) {
        Notify("HasActiveChat");
        Notify("ChatMessagesCount");
    } else if (name == QLatin1String("MessageCount")) {
        Notify("ChatMessagesCount");
    } else if (name == QLatin1String("IsComplete")) {
        // A finished match has no server (bowler), and its clock is not set: the page's markers
        // and the clock's editor follow the end.
        for (const char *marker : {"IsLeftPlayerServe", "IsRightPlayerServe", "CanEditTime"}) {
            // Not every sport's page has these properties. A missing one gives -1 and is skipped.
            if (metaObject()->indexOfProperty(marker) >= 0)
                Notify(marker);
        }
    }
    // Runs after the shared branches and for names they have handled too, so a sport's table adds
    // to them and does not replace them.
    RaiseFromTable(name);
}

void BaseGameManageViewModel::RaiseFromTable(const QString &key)
{
    const NotificationTable &table = Notifications();
    const auto found = table.constFind(key);
    // Most names need no entry in the table, and one without an entry raises nothing.
    if (found == table.cend())
        return;
    for (const QString &raised : *found)
        Notify(raised);
}

void BaseGameManageViewModel::GameConfig_PropertyChanged(const QString &name)
{
    OnModelConfigUpdated(name);
}

void BaseGameManageViewModel::OnModelConfigUpdated(const QString &name)
{
    if (name == QLatin1String("TeamColorHome") || name == QLatin1String("TeamColorAway")) {
        Notify("LeftPlayerColor");
        Notify("RightPlayerColor");
    }
    // The prefix keeps config names apart from those of the record in the one table: a colour
    // change looks up "Config.TeamColorHome", which a record property cannot match by its plain
    // name.
    RaiseFromTable(QStringLiteral("Config.") + name);
}

void BaseGameManageViewModel::Chat_Updated()
{
    Notify("ChatMessagesCount");
    Notify("HasActiveChat");
}

void BaseGameManageViewModel::Model_RotateGame()
{
    SwapSides();
}

void BaseGameManageViewModel::Model_RotateScoreboard()
{
    // The boards follow the same signal, so the mark and the open boards agree.
    m_isScoreboardSwapped = !m_isScoreboardSwapped;
    Notify("IsScoreboardSwapped");
}

void BaseGameManageViewModel::OnManageGameFailed(const QString &message)
{
    KLOG_WARN(Utils::Logging::LogHelper::Loggers().APP)
        .Message(QStringLiteral("The game was not handed over: %1").arg(message))
        .Write();
    if (!Shell())
        return;
    // Not awaited: the steps below go on while the message is shown.
    Shell()->ShowErrorDialogAsync(message);
    // The list granted the game, but the league refused this page (another operator took it
    // in between): a page whose every button would be refused is not left on the screen.
    if (m_model)
        m_model->StopUpdates();
    // Goes to the list directly and not through GoGamesList, so the operator is not asked to
    // confirm leaving a game that was refused.
    Shell()->GoGamesListPage();
}

void BaseGameManageViewModel::OnServiceError(const QString &message)
{
    KLOG_WARN(Utils::Logging::LogHelper::Loggers().APP)
        .Message(QStringLiteral("The league service refused: %1").arg(message))
        .Write();
    // A refused command stays told until a command is accepted; a refused poll, and a command or
    // poll whose answer did not come, until a good answer shows what the service holds.
    m_isNoticeOfCommand = !(m_model && (m_model->LastErrorWasPoll() || m_model->LastErrorAnswerMissing()));
    setErrorNotice(message);
}

void BaseGameManageViewModel::OnAnswerAccepted()
{
    // After a refused command a good poll leaves the notice standing. After a refused poll the
    // same answer clears it.
    if (!m_isNoticeOfCommand)
        setErrorNotice(QString());
}

void BaseGameManageViewModel::OnCommandAccepted()
{
    // Lowered together with the notice, so that the next good answer is again free to clear what
    // comes after.
    m_isNoticeOfCommand = false;
    setErrorNotice(QString());
}

} // namespace Kelvane::Client::ViewModels::Games
