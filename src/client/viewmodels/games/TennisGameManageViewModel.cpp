/*
 * Drives the tennis management page from one game record: commands go out to the tennis service,
 * and the page's texts, button availability and side states are worked out from the record on each
 * read. The sport id matters in two places, the period label and the choice of scoreboard, where
 * tie-break tennis goes its own way. Changes come back through the table in Notifications(), while
 * a swap of sides raises the label by hand. Without a game the getters fall back to false, None or
 * an empty text.
 */
#include "client/viewmodels/games/TennisGameManageViewModel.h"

#include "client/helpers/UI.h"
#include "client/model/gamestate/ControlsStates.h"
#include "client/resources/Game.h"
#include "client/settings/Scoreboard.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Api::Enums::TennisGameStatus;
using Enums::ScoreboardType;
using Model::Data::TennisGame;
using Model::GameServices::TennisService;

namespace {
// Tie-break tennis shows its sets in the period label.
constexpr int TieBreakTennis = 4001;
} // namespace

TennisGameManageViewModel::TennisGameManageViewModel(TennisGame *game, GameManageContext context, QObject *parent)
    : SportGameManageViewModel(game, context, parent)
{
    m_ServeCommand = AddSideCommand("Serve", &TennisService::Serve);
    m_FaultCommand = AddSideCommand("Fault", &TennisService::Fault);
    m_PointCommand = AddSideCommand("Point", &TennisService::Point);
    m_AceCommand = AddSideCommand("Ace", &TennisService::Ace);
    // A timeout belongs to no side: the league is told none.
    m_TimeoutCommand = AddCommand(
        "Timeout", [](TennisService &service) { service.Timeout(OpponentSide::Unknown); },
        SideName(OpponentSide::Unknown));
    m_ResumeGameCommand = AddCommand("ResumeGame", &TennisService::ResumeGame);
    m_StartGameCommand = AddCommand("StartGame", &TennisService::StartGame);
    m_StartWarmUpCommand = AddCommand("StartWarmUp", &TennisService::StartWarmUp);
    // Taken over only after all eight commands exist, and from this constructor's body, where
    // virtual calls already reach the overrides of this class.
    ManageGame();
}

TennisGameManageViewModel::~TennisGameManageViewModel() = default;

const TennisGameManageViewModel::NotificationTable &TennisGameManageViewModel::Notifications() const
{
    static const QStringList period = {QStringLiteral("PeriodName")};
    static const QStringList sides = {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")};
    // These properties depend on the game status and on completion. PeriodName is kept out because
    // it does not read IsComplete; a status change adds it through the combined list below, which
    // must therefore be declared after both of its parts.
    static const QStringList flow = {QStringLiteral("GameStatusText"),      QStringLiteral("LeftPlayerState"),
                                     QStringLiteral("RightPlayerState"),    QStringLiteral("IsWarmUpAvailable"),
                                     QStringLiteral("IsStartGameAvailable"), QStringLiteral("IsTimeoutAvailable"),
                                     QStringLiteral("IsResumeGameAvailable")};
    // The label also follows the score and the status, so it never lags the board.
    static const QStringList status = flow + period;
    static const NotificationTable table = {
        {QStringLiteral("IsWarmUp"), period},
        {QStringLiteral("WarmUpTime"), period},
        {QStringLiteral("AdditionalInfo"), period},
        {QStringLiteral("ScoreHistoryHome"), period},
        {QStringLiteral("ScoreHistoryAway"), period},
        // The sport decides what the label shows; a record filled by the take-over learns it late.
        {QStringLiteral("Sport"), period},
        {QStringLiteral("GameStatus"), status},
        {QStringLiteral("IsComplete"), flow},
        {QStringLiteral("ServePlayer"), sides},
        {QStringLiteral("Config.WarmUpDuration"), {QStringLiteral("IsWarmUpAvailable")}},
    };
    return table;
}

// The label can list sets in left-to-right order, and the table has no entry for a swap, so it is
// raised here. The base swaps first; raised earlier, the label would be read again in the old
// order.
void TennisGameManageViewModel::SwapSides()
{
    SportGameManageViewModel::SwapSides();
    Notify("PeriodName");
}

TennisGameManageViewModel::ControlsState TennisGameManageViewModel::StateFor(OpponentSide side) const
{
    const TennisGame *game = Game();
    return game ? Model::GameState::ControlsStates::Tennis(*game, side) : ControlsState::None;
}

// Two different ends are involved: IsComplete() closes the whole match, while the status can be
// Complete for a single game. A complete match is open in no status, whatever its status field
// still says.
bool TennisGameManageViewModel::IsOpenIn(TennisGameStatus status) const
{
    const TennisGame *game = Game();
    return game && !game->IsComplete() && game->GameStatus() == status;
}

bool TennisGameManageViewModel::IsWarmUpAvailable() const
{
    const TennisGame *game = Game();
    // IsOpenIn() must come first: it is false without a game, which protects the reads of Config()
    // after it. A missing configuration or a duration of zero means no warm-up is offered; 300
    // seconds in status Created offers one, and once the status is WarmUp it is gone.
    return IsOpenIn(TennisGameStatus::Created) && game->Config()
        && game->Config()->WarmUpDuration() > std::chrono::seconds::zero();
}

bool TennisGameManageViewModel::IsStartGameAvailable() const
{
    // The game may start before the warm-up has run out.
    return IsOpenIn(TennisGameStatus::Created) || IsOpenIn(TennisGameStatus::WarmUp);
}

bool TennisGameManageViewModel::IsTimeoutAvailable() const
{
    return IsOpenIn(TennisGameStatus::WaitingForServe);
}

bool TennisGameManageViewModel::IsResumeGameAvailable() const
{
    return IsOpenIn(TennisGameStatus::Timeout);
}

QString TennisGameManageViewModel::PeriodName() const
{
    const TennisGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // Tested before the sport, so tie-break tennis too shows the countdown during warm-up and its
    // sets only afterwards.
    if (game->GameStatus() == TennisGameStatus::WarmUp)
        return Helpers::UI::FormatTime(game->WarmUpTime());
    // A record without a sport is treated as ordinary tennis.
    if (game->Sport() && game->Sport()->IdValue() == TieBreakTennis)
        return ScoreHistory();
    return game->AdditionalInfo();
}

QString TennisGameManageViewModel::ScoreboardBoard() const
{
    const TennisGame *game = Game();
    if (!game)
        return QString();
    const bool tieBreak = game->Sport() && game->Sport()->IdValue() == TieBreakTennis;
    const bool colours = Settings::Scoreboard::Tennis() == ScoreboardType::Colorful;
    // Board names are a group and a view joined by a dot. Sport 4001 with the Colorful look gives
    // TennisTieBreak.TeamColorsScoreboardFullView; another sport with any other look gives
    // Tennis.TennisProScoreboardFullView.
    return QStringLiteral("%1.%2")
        .arg(tieBreak ? QStringLiteral("TennisTieBreak") : QStringLiteral("Tennis"),
             colours ? QStringLiteral("TeamColorsScoreboardFullView") : QStringLiteral("TennisProScoreboardFullView"));
}

QString TennisGameManageViewModel::GameStatusText() const
{
    const TennisGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // Must precede the switch: a finished match whose status is Complete would otherwise be
    // announced as a finished game.
    if (game->IsComplete())
        return Resources::Game::Popup_MatchComplete();
    switch (game->GameStatus()) {
    case TennisGameStatus::Complete:
        return Resources::Game::Popup_GameComplete();
    case TennisGameStatus::Timeout:
        return Resources::Game::Popup_Timeout();
    case TennisGameStatus::WarmUp:
        return Resources::Game::Popup_WarmUp();
    case TennisGameStatus::SubPeriodEnd:
        return Resources::Game::Popup_WaitingForNextGame();
    // Statuses that need no announcement, such as Created and WaitingForServe, leave the line
    // empty.
    default:
        return QStringLiteral("");
    }
}

} // namespace Kelvane::Client::ViewModels::Games
