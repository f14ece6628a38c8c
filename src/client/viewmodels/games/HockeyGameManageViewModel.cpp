#include "client/viewmodels/games/HockeyGameManageViewModel.h"

#include "api/enums/GameStatus.h"
#include "api/enums/HockeyGameStatus.h"
#include "api/enums/PeriodType.h"
#include "api/enums/TimeDirection.h"
#include "client/commands/RelayCommand.h"
#include "client/helpers/UI.h"
#include "client/resources/Game.h"
#include "client/resources/games/Hockey.h"
#include "client/viewmodels/games/ActionLog.h"
#include "client/viewmodels/games/IGameManageShell.h"
#include "client/viewmodels/games/SideCommand.h"

#include <algorithm>
#include <limits>

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::GameStatus;
using Api::Enums::HockeyGameStatus;
using Api::Enums::OpponentSide;
using Api::Enums::PeriodType;
using Api::Enums::TimeDirection;
using Commands::RelayCommand;

namespace {

const QString View = QStringLiteral("HockeyGame");

bool IsSide(OpponentSide side)
{
    return side == OpponentSide::Home || side == OpponentSide::Away;
}

} // namespace

// Keeps the hockey-specific reads of the record in one place.
#define HOCKEY_STATUS() static_cast<HockeyGameStatus>(Read("GameStatus").toInt())
#define HOCKEY_PERIOD_TYPE() static_cast<PeriodType>(Read("PeriodType").toInt())
#define HOCKEY_COMPLETE() (static_cast<GameStatus>(Read("Status").toInt()) == GameStatus::Complete)

HockeyGameManageViewModel::HockeyGameManageViewModel(IHockeyGameService *service, GameManageContext context,
                                                     QObject *parent)
    : BaseGameManageViewModel(service, View, context, parent)
{
    m_startGameCommand = new RelayCommand<>([this] { StartGame(); }, {}, this);
    m_pauseGameCommand = new RelayCommand<>([this] { PauseGame(); }, {}, this);
    m_timeoutCommand = new RelayCommand<>([this] { Timeout(); }, {}, this);
    m_resumeGameCommand = new RelayCommand<>([this] { ResumeGame(); }, {}, this);
    m_completePeriodCommand = new RelayCommand<>([this] { BreakGame(); }, {}, this);
    m_startPeriodCommand = new RelayCommand<>([this] { ResumeBreak(); }, {}, this);
    m_startOvertimeCommand = new RelayCommand<>([this] { StartOvertime(); }, {}, this);
    m_startBullitsCommand = new RelayCommand<>([this] { StartBullits(); }, {}, this);
    m_goalCommand = new SideCommand([this](OpponentSide side) { Goal(side); }, this);
    m_goalBullitCommand = new SideCommand([this](OpponentSide side) { GoalBullit(side); }, this);
    m_missBullitCommand = new SideCommand([this](OpponentSide side) { MissBullit(side); }, this);
    m_foulCommand = new SideCommand([this](OpponentSide side) { Foul(side); }, this);
    m_removePlayerCommand =
        new SideCommand([this](OpponentSide side) { RemovePlayer(side); }, this);
    m_possessionCommand = new SideCommand([this](OpponentSide side) { Possession(side); }, this);
    m_showTimeEditorCommand = new RelayCommand<>([this] { FireAndForget(ShowTimeEditor()); }, {}, this);
    m_pauseTimeWithoutBlockCommand = new RelayCommand<>([this] { PauseGameTimeWithoutBlock(); }, {}, this);
    m_toggleVARCommand = new RelayCommand<>([this] { ToggleVAR(); }, {}, this);

    if (service) {
        m_subscriptions << connect(service, &IHockeyGameService::GoalAfterTime, this,
                                   [this](OpponentSide side) { FireAndForget(OnGoalAfterTime(side)); });
        m_subscriptions << connect(service, &IHockeyGameService::PeriodBreakBeforeTimeEnds, this,
                                   [this] { FireAndForget(OnPeriodBreakBeforeTimeEnds()); });
    }
    m_subscriptions << connect(this, &BaseDataModel::PropertyChanged, this,
                               &HockeyGameManageViewModel::ViewModel_PropertyChanged);
    if (service)
        service->ManageGame();
}

HockeyGameManageViewModel::~HockeyGameManageViewModel() = default;

IHockeyGameService *HockeyGameManageViewModel::Service() const
{
    return static_cast<IHockeyGameService *>(Model());
}

// Derived values -------------------------------------------------------------------------------

HockeyGameManageViewModel::ControlsState HockeyGameManageViewModel::GetPlayerState() const
{
    if (!Game() || HOCKEY_COMPLETE())
        return ControlsState::None;
    switch (HOCKEY_STATUS()) {
    case HockeyGameStatus::WaitForStart:
    case HockeyGameStatus::Paused:
    case HockeyGameStatus::PausedWithoutBlock:
    case HockeyGameStatus::Break:
    case HockeyGameStatus::Timeout:
        return ControlsState::None;
    default:
        break;
    }
    if (Read("IsVAR").toBool())
        return ControlsState::None;
    if (HOCKEY_PERIOD_TYPE() == PeriodType::Penalty)
        return ControlsState::WaitingAfterGameBullitResult;
    if (HOCKEY_STATUS() == HockeyGameStatus::Playing)
        return ControlsState::Playing;
    return ControlsState::None;
}

QString HockeyGameManageViewModel::LeftPlayerFouls() const
{
    return ReadBySide(LeftPlayer(), "FoulsHome", "FoulsAway").toString();
}

QString HockeyGameManageViewModel::RightPlayerFouls() const
{
    return ReadBySide(RightPlayer(), "FoulsHome", "FoulsAway").toString();
}

QObject *HockeyGameManageViewModel::LeftPlayerBullits() const
{
    return ReadBySide(LeftPlayer(), "BullitsHome", "BullitsAway").value<QObject *>();
}

QObject *HockeyGameManageViewModel::RightPlayerBullits() const
{
    return ReadBySide(RightPlayer(), "BullitsHome", "BullitsAway").value<QObject *>();
}

QObject *HockeyGameManageViewModel::LeftPlayerRemovedPlayers() const
{
    return ReadBySide(LeftPlayer(), "RemovedPlayersHome", "RemovedPlayersAway").value<QObject *>();
}

QObject *HockeyGameManageViewModel::RightPlayerRemovedPlayers() const
{
    return ReadBySide(RightPlayer(), "RemovedPlayersHome", "RemovedPlayersAway").value<QObject *>();
}

bool HockeyGameManageViewModel::IsLeftPlayerOnPossession() const
{
    return Game() && static_cast<OpponentSide>(Read("PossessionSide").toInt()) == LeftPlayer();
}

bool HockeyGameManageViewModel::IsRightPlayerOnPossession() const
{
    return Game() && static_cast<OpponentSide>(Read("PossessionSide").toInt()) == RightPlayer();
}

QString HockeyGameManageViewModel::GameStatusText() const
{
    if (!Game())
        return QStringLiteral("");
    if (HOCKEY_COMPLETE())
        return Resources::Game::Popup_MatchComplete();
    const HockeyGameStatus status = HOCKEY_STATUS();
    if (status == HockeyGameStatus::Timeout)
        return Resources::Game::Popup_Timeout();
    if (status == HockeyGameStatus::Paused || status == HockeyGameStatus::PausedWithoutBlock)
        return Resources::Game::Popup_MatchPaused();
    if (Read("IsVAR").toBool())
        return Resources::Game::Popup_VAR();
    return QStringLiteral("");
}

QString HockeyGameManageViewModel::PeriodName() const
{
    if (!Game())
        return QStringLiteral("");
    if (HOCKEY_COMPLETE())
        return Resources::Game::GameStatus_Complete();
    const PeriodType periodType = HOCKEY_PERIOD_TYPE();
    if (periodType == PeriodType::Overtime)
        return Resources::Game::GameStatus_Overtime();
    if (periodType == PeriodType::Penalty)
        return Resources::Games::Hockey::Period_Bullits();
    if (HOCKEY_STATUS() != HockeyGameStatus::WaitForStart)
        return Helpers::UI::Format(Resources::Games::Hockey::Status_Period(), Read("Period").toInt());
    return Resources::Game::GameStatus_WaitingForStart();
}

bool HockeyGameManageViewModel::CanEditTime() const
{
    if (!Game())
        return false;
    const HockeyGameStatus status = HOCKEY_STATUS();
    return (status == HockeyGameStatus::Paused || status == HockeyGameStatus::PausedWithoutBlock) && IsEditMode();
}

bool HockeyGameManageViewModel::IsStartGameAvailable() const
{
    return Game() && HOCKEY_STATUS() == HockeyGameStatus::WaitForStart && !HOCKEY_COMPLETE();
}

bool HockeyGameManageViewModel::IsPauseAvailable() const
{
    return Game() && HOCKEY_STATUS() == HockeyGameStatus::Playing && HOCKEY_PERIOD_TYPE() != PeriodType::Penalty;
}

bool HockeyGameManageViewModel::IsTimeoutAvailable() const
{
    return IsPauseAvailable();
}

bool HockeyGameManageViewModel::IsPeriodBreakAvailable() const
{
    return IsPauseAvailable();
}

bool HockeyGameManageViewModel::IsResumeGameAvailable() const
{
    if (!Game() || HOCKEY_COMPLETE())
        return false;
    const HockeyGameStatus status = HOCKEY_STATUS();
    return status == HockeyGameStatus::Paused || status == HockeyGameStatus::PausedWithoutBlock
        || status == HockeyGameStatus::Timeout;
}

bool HockeyGameManageViewModel::IsResumeBreakAvailable() const
{
    return Game() && HOCKEY_STATUS() == HockeyGameStatus::Break && HOCKEY_PERIOD_TYPE() != PeriodType::Penalty
        && !HOCKEY_COMPLETE();
}

bool HockeyGameManageViewModel::IsStartOvertimeAvailable() const
{
    return Game() && HOCKEY_STATUS() == HockeyGameStatus::Break && !HOCKEY_COMPLETE();
}

bool HockeyGameManageViewModel::IsAfterGameBullitsAvailable() const
{
    return IsStartOvertimeAvailable();
}

bool HockeyGameManageViewModel::IsShootoutAvailable() const
{
    return Game() && HOCKEY_PERIOD_TYPE() == PeriodType::Penalty;
}

bool HockeyGameManageViewModel::IsStatsInfoAvailable() const
{
    return Game() && HOCKEY_PERIOD_TYPE() != PeriodType::Penalty;
}

bool HockeyGameManageViewModel::IsRemovedPlayersStatsAvailable() const
{
    return IsStatsInfoAvailable();
}

// Commands -------------------------------------------------------------------------------------

void HockeyGameManageViewModel::StartGame()
{
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("StartGame"), QString());
    if (auto *service = Service())
        FireAndForget(service->Start());
}

void HockeyGameManageViewModel::PauseGame()
{
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("PauseGame"), QString());
    if (auto *service = Service())
        FireAndForget(service->Pause());
}

void HockeyGameManageViewModel::Timeout()
{
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("Timeout"), QString());
    if (auto *service = Service())
        FireAndForget(service->Timeout());
}

void HockeyGameManageViewModel::ResumeGame()
{
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("ResumeGame"), QString());
    if (auto *service = Service())
        FireAndForget(service->ResumeGame());
}

void HockeyGameManageViewModel::BreakGame()
{
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("BreakGame"), QString());
    if (auto *service = Service())
        FireAndForget(service->Break(false));
}

void HockeyGameManageViewModel::ResumeBreak()
{
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("ResumeBreak"), QString());
    if (auto *service = Service())
        FireAndForget(service->ResumeBreak());
}

void HockeyGameManageViewModel::StartOvertime()
{
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("StartOvertime"), QString());
    if (auto *service = Service())
        FireAndForget(service->StartOvertime());
}

void HockeyGameManageViewModel::StartBullits()
{
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("StartBullits"), QString());
    if (auto *service = Service())
        FireAndForget(service->StartBullits());
}

void HockeyGameManageViewModel::PauseGameTimeWithoutBlock()
{
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("PauseGameTimeWithoutBlock"), QString());
    if (auto *service = Service())
        FireAndForget(service->PauseGameTimeWithoutBlock());
}

// A side command without a real side (a binding not evaluated yet) sends nothing.
#define HOCKEY_SIDE_COMMAND(Name)                                                                   \
    void HockeyGameManageViewModel::Name(OpponentSide side)                                       \
    {                                                                                             \
        if (!IsSide(side))                                                                        \
            return;                                                                               \
        KELVANE_LOG_ACTION(View, Click, QStringLiteral(#Name), SideName(side));                   \
        if (auto *service = Service())                                                            \
            FireAndForget(service->Name(side));                                                   \
    }

HOCKEY_SIDE_COMMAND(Goal)
HOCKEY_SIDE_COMMAND(GoalBullit)
HOCKEY_SIDE_COMMAND(MissBullit)
HOCKEY_SIDE_COMMAND(Foul)
HOCKEY_SIDE_COMMAND(RemovePlayer)
HOCKEY_SIDE_COMMAND(Possession)

#undef HOCKEY_SIDE_COMMAND

void HockeyGameManageViewModel::ToggleVAR()
{
    if (!IsButtonsEnabled() || IsDestroyed())
        return;
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("ToggleVAR"),
                       QStringLiteral("IsVAR:%1").arg(BoolText(Read("IsVAR").toBool())));
    FireAndForget(CallWithButtonsLock([self = QPointer<HockeyGameManageViewModel>(this)]() -> QCoro::Task<> {
        return self ? self->LockedVAR() : Nothing();
    }));
}

QCoro::Task<> HockeyGameManageViewModel::LockedVAR()
{
    IHockeyGameService *service = Service();
    if (!service)
        co_return;
    // Read when the locked action starts.
    if (Read("IsVAR").toBool())
        co_await service->StopVAR();
    else
        co_await service->StartVAR();
}

int HockeyGameManageViewModel::ElapsedSecondsFor(int entered) const
{
    if (static_cast<TimeDirection>(ReadConfig("TimeDirection").toInt()) != TimeDirection::Reverse)
        return entered;
    const int minutes = HOCKEY_PERIOD_TYPE() == PeriodType::Overtime ? ReadConfig("OvertimeDuration").toInt()
                                                                      : ReadConfig("PeriodDuration").toInt();
    const int length = static_cast<int>(std::clamp<qint64>(qint64(minutes) * 60, 0, std::numeric_limits<int>::max()));
    // A time left beyond the period's length would set the clock before the period's start.
    return length - std::clamp(entered, 0, length);
}

QCoro::Task<> HockeyGameManageViewModel::ShowTimeEditor()
{
    const QString id = GameIdText();
    KELVANE_LOG_ACTION(View, Click, QStringLiteral("ShowTimeEditor"), id);
    if (IsDestroyed())
        co_return;
    QPointer<HockeyGameManageViewModel> self(this);
    const auto [confirmed, seconds] = co_await Shell()->ShowTimeEditorDialogAsync(Read("GameTime").toInt());
    if (!self || self->IsDestroyed())
        co_return;
    if (!confirmed) {
        KELVANE_LOG_ACTION(View, TimeEditCancelled, QString(), id);
        co_return;
    }
    KELVANE_LOG_ACTION(View, TimeEditConfirmed, QString(), QString::number(seconds));
    co_await Service()->EditGameTime(ElapsedSecondsFor(seconds));
}

QCoro::Task<> HockeyGameManageViewModel::OnPeriodBreakBeforeTimeEnds()
{
    KELVANE_LOG_ACTION(View, PeriodBreakBeforeTime, QString(), QString());
    QPointer<HockeyGameManageViewModel> self(this);
    const bool confirmed = co_await Shell()->ShowPeriodCompleteConfirmDialog();
    if (!self || self->IsDestroyed())
        co_return;
    if (!confirmed) {
        KELVANE_LOG_ACTION(View, PeriodBreakCancelled, QString(), QString());
        co_return;
    }
    KELVANE_LOG_ACTION(View, PeriodBreakConfirmed, QString(), QString());
    co_await Service()->Break(true);
}

QCoro::Task<> HockeyGameManageViewModel::OnGoalAfterTime(OpponentSide side)
{
    KELVANE_LOG_ACTION(View, GoalAfterTime, QString(), QString());
    QPointer<HockeyGameManageViewModel> self(this);
    const bool confirmed = co_await Shell()->ShowGoalCongfirmDialogAsync();
    if (!self || self->IsDestroyed())
        co_return;
    if (!confirmed) {
        KELVANE_LOG_ACTION(View, GoalAfterTimeCancelled, QString(), QString());
        co_return;
    }
    KELVANE_LOG_ACTION(View, GoalAfterTimeConfirmed, QString(), QString());
    if (IsSide(side))
        co_await Service()->ConfirmGoal(side);
}

// Reactions ------------------------------------------------------------------------------------

void HockeyGameManageViewModel::ViewModel_PropertyChanged(const QString &name)
{
    if (name == QLatin1String("IsEditMode"))
        Notify("CanEditTime");
}

void HockeyGameManageViewModel::OnModelUpdated(const QString &name)
{
    BaseGameManageViewModel::OnModelUpdated(name);

    auto raise = [this](std::initializer_list<const char *> names) {
        for (const char *property : names)
            Notify(QLatin1StringView(property));
    };
    if (name == QLatin1String("IsVAR") || name == QLatin1String("IsBreak") || name == QLatin1String("IsPaused")
        || name == QLatin1String("IsTimeout")) {
        raise({"GameStatusText"});
    } else if (name == QLatin1String("Period") || name == QLatin1String("IsOvertime")) {
        raise({"PeriodName"});
    } else if (name == QLatin1String("FoulsHome") || name == QLatin1String("FoulsAway")) {
        raise({"LeftPlayerFouls", "RightPlayerFouls"});
    } else if (name == QLatin1String("PossessionSide")) {
        raise({"IsLeftPlayerOnPossession", "IsRightPlayerOnPossession"});
    } else if (name == QLatin1String("IsBullits")) {
        raise({"PeriodName", "LeftPlayerState", "RightPlayerState", "IsStatsInfoAvailable", "IsShootoutAvailable",
               "IsPeriodBreakAvailable", "IsPauseAvailable", "IsTimeoutAvailable", "IsAfterGameBullitsAvailable",
               "IsStartGameAvailable", "IsResumeGameAvailable", "IsResumeBreakAvailable",
               "IsRemovedPlayersStatsAvailable"});
    } else if (name == QLatin1String("GameStatus")) {
        raise({"LeftPlayerState", "RightPlayerState", "PeriodName", "IsPeriodBreakAvailable", "IsPauseAvailable",
               "IsTimeoutAvailable", "IsAfterGameBullitsAvailable", "IsStartGameAvailable", "IsResumeGameAvailable",
               "IsResumeBreakAvailable", "IsStartOvertimeAvailable", "CanEditTime"});
    } else if (name == QLatin1String("IsComplete") || name == QLatin1String("IsPeriodEnded")) {
        raise({"LeftPlayerState", "RightPlayerState", "GameStatusText", "IsPeriodBreakAvailable", "IsPauseAvailable",
               "IsTimeoutAvailable", "IsAfterGameBullitsAvailable", "IsStartGameAvailable", "IsResumeGameAvailable",
               "IsResumeBreakAvailable", "IsStartOvertimeAvailable"});
    }
}

void HockeyGameManageViewModel::SwapSides()
{
    BaseGameManageViewModel::SwapSides();
    for (const char *name : {"LeftPlayerState", "RightPlayerState", "LeftPlayerRemovedPlayers",
                             "RightPlayerRemovedPlayers", "LeftPlayerBullits", "RightPlayerBullits", "LeftPlayerFouls",
                             "RightPlayerFouls", "IsLeftPlayerOnPossession", "IsRightPlayerOnPossession"})
        Notify(QLatin1StringView(name));
}

void HockeyGameManageViewModel::ShowScoreboard()
{
    BaseGameManageViewModel::ShowScoreboard();
    if (Shell() && Game())
        Shell()->ShowScoreboardWindow(QStringLiteral("HockeyScoreboardView"), Game());
}

} // namespace Kelvane::Client::ViewModels::Games
