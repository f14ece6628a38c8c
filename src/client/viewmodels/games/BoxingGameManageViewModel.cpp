/*
 * Connects the boxing page's buttons to BoxingService and works out from the bout's record which
 * flow buttons to offer and what the status line says. The availability getters below divide the
 * statuses: Unknown offers the start, Pause and Timeout offer resuming, Break offers the next
 * round while rounds remain, and the other statuses offer the pause. They are computed at each
 * call, so a getter that reads a new field needs that field's row in Notifications.
 */
#include "client/viewmodels/games/BoxingGameManageViewModel.h"

#include "client/helpers/UI.h"
#include "client/model/data/GameConfig.h"
#include "client/model/gamestate/ControlsStates.h"
#include "utils/logging/model/ActionType.h"
#include "client/resources/Game.h"
#include "client/resources/games/Boxing.h"
#include "client/viewmodels/games/SideCommand.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::BoxingGameStatus;
using Api::Enums::BoxingWinType;
using Api::Enums::OpponentSide;
using Model::Data::BoxingGame;
using Model::GameServices::BoxingService;

namespace {

// A win type outside the three gives an empty string, so the status line still names the winner
// but not the kind of win.
QString WinKind(BoxingWinType win)
{
    switch (win) {
    case BoxingWinType::Points:
        return Resources::Games::Boxing::Win_Points();
    case BoxingWinType::KnockOut:
        return Resources::Games::Boxing::Win_Knockout();
    case BoxingWinType::Technical:
        return Resources::Games::Boxing::Win_Technical();
    default:
        return QString();
    }
}

QString WinText(const QString &name, BoxingWinType win)
{
    return Helpers::UI::Format(Resources::Games::Boxing::Win(), name, WinKind(win));
}

} // namespace

BoxingGameManageViewModel::BoxingGameManageViewModel(BoxingGame *game, GameManageContext context, QObject *parent)
    : SportGameManageViewModel(game, context, parent)
{
    // The commands are made before ManageGame takes the bout over at the end.
    m_StartGameCommand = AddCommand("Start", &BoxingService::Start);
    m_PauseCommand = AddCommand("Pause", &BoxingService::Pause);
    // A timeout of the bout: no corner is sent.
    m_TimeoutCommand = AddCommand("Timeout", [](BoxingService &s) { s.Timeout(OpponentSide::Unknown); });
    m_ResumeCommand = AddCommand("Resume", &BoxingService::ResumeGame);
    // A round ends when the referee says so: nothing is asked.
    m_CompletePeriodCommand = AddCommand("CompletePeriod", [](BoxingService &s) { s.Break(true); });
    // Leaving a break goes through ResumeBreak, while a pause or timeout is left through
    // ResumeGame above.
    m_StartPeriodCommand = AddCommand("StartPeriod", &BoxingService::ResumeBreak);
    m_OnePointCommand = AddPointsCommand(1);
    m_TwoPointCommand = AddPointsCommand(2);
    m_FivePointCommand = AddPointsCommand(5);
    m_KnockOutCommand = AddSideCommand("KnockOut", &BoxingService::KnockOut);
    ManageGame();
}

BoxingGameManageViewModel::~BoxingGameManageViewModel() = default;

// AddSideCommand is given service methods that need just the side; Points also needs a number, so
// this builds the command itself. The number is fixed when the button is made, the side comes with
// the click.
Commands::ICommand *BoxingGameManageViewModel::AddPointsCommand(int points)
{
    // Points is captured by value, because the parameter is gone by the time of a click.
    return new SideCommand(
        [this, points](OpponentSide side) {
            // Tested first, so a click without a proper side is neither logged nor scored.
            if (!IsSide(side))
                return;
            // Logged before the service is looked up, so the click is recorded even if no service
            // takes it. The value is the side's name and the points, ending in ":5" for the
            // five-point button.
            LogAction(QStringLiteral("Points"), Utils::Logging::Model::ActionType::Click, QStringLiteral("Points"),
                      QStringLiteral("%1:%2").arg(SideName(side)).arg(points));
            // No points are sent once the view model counts as destroyed, or while it has no
            // service.
            if (auto *service = SportService(); service && !IsDestroyed())
                service->Points(side, points);
        },
        this);
}

const BoxingGameManageViewModel::NotificationTable &BoxingGameManageViewModel::Notifications() const
{
    // A win on either side raises both panels as well as the status line.
    static const QStringList won = {QStringLiteral("GameStatusText"), QStringLiteral("LeftPlayerState"),
                                    QStringLiteral("RightPlayerState")};
    static const NotificationTable table = {
        {QStringLiteral("GameStatus"),
         {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"), QStringLiteral("IsStartGameAvailable"),
          QStringLiteral("IsPauseAvailable"), QStringLiteral("IsTimeoutAvailable"), QStringLiteral("IsResumeAvailable"),
          QStringLiteral("IsCompletePeriodAvailable"), QStringLiteral("IsStartPeriodAvailable"),
          QStringLiteral("GameStatusText")}},
        // The next round is offered up to the bout's last one.
        {QStringLiteral("Period"), {QStringLiteral("IsStartPeriodAvailable")}},
        {QStringLiteral("Config.PeriodsCount"), {QStringLiteral("IsStartPeriodAvailable")}},
        {QStringLiteral("IsPlayer1Win"), won},
        {QStringLiteral("IsPlayer2Win"), won},
        // Completion also hides the flow buttons: they all test it.
        {QStringLiteral("IsComplete"),
         {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"), QStringLiteral("GameStatusText"),
          QStringLiteral("IsPauseAvailable"), QStringLiteral("IsTimeoutAvailable"), QStringLiteral("IsResumeAvailable"),
          QStringLiteral("IsCompletePeriodAvailable"), QStringLiteral("IsStartPeriodAvailable")}},
    };
    return table;
}

// The side is ignored: both corners get the same state from the bout as a whole.
BoxingGameManageViewModel::ControlsState BoxingGameManageViewModel::StateFor(OpponentSide) const
{
    const BoxingGame *game = Game();
    return game ? Model::GameState::ControlsStates::Boxing(*game) : ControlsState::None;
}

QString BoxingGameManageViewModel::GameStatusText() const
{
    const BoxingGame *game = Game();
    if (!game)
        return QStringLiteral("");
    if (game->IsComplete())
        return Resources::Game::Popup_MatchComplete();
    // The status comes before the winner, so a bout in a timeout, break or pause shows that text
    // even when a win is already set.
    switch (game->GameStatus()) {
    case BoxingGameStatus::Timeout:
        return Resources::Game::Popup_Timeout();
    case BoxingGameStatus::Break:
        return Resources::Games::Boxing::Status_Break();
    case BoxingGameStatus::Pause:
        return Resources::Games::Boxing::Status_Pause();
    default:
        break;
    }
    // Should both wins be set, the first player is the one named.
    if (game->IsPlayer1Win())
        return WinText(game->OpponentHome(), game->WinState1());
    if (game->IsPlayer2Win())
        return WinText(game->OpponentAway(), game->WinState2());
    return QStringLiteral("");
}

bool BoxingGameManageViewModel::IsStartGameAvailable() const
{
    return Game() && Game()->GameStatus() == BoxingGameStatus::Unknown;
}

bool BoxingGameManageViewModel::IsPauseAvailable() const
{
    const BoxingGame *game = Game();
    if (!game || game->IsComplete())
        return false;
    const BoxingGameStatus status = game->GameStatus();
    // Worked out by exclusion, so a status added to the enum would offer the pause unless it is
    // listed here.
    return status != BoxingGameStatus::Unknown && status != BoxingGameStatus::Timeout
        && status != BoxingGameStatus::Pause && status != BoxingGameStatus::Break;
}

bool BoxingGameManageViewModel::IsResumeAvailable() const
{
    const BoxingGame *game = Game();
    if (!game || game->IsComplete())
        return false;
    // Break is left out because it is ended by starting the next round.
    return game->GameStatus() == BoxingGameStatus::Pause || game->GameStatus() == BoxingGameStatus::Timeout;
}

int BoxingGameManageViewModel::LastRound() const
{
    const BoxingGame *game = Game();
    // A missing game or configuration counts as 0 and so falls back to DefaultRounds, as does a
    // count of 0 or less; a configured 12 gives 12.
    const int configured = game && game->Config() ? game->Config()->PeriodsCount() : 0;
    return configured > 0 ? configured : DefaultRounds;
}

bool BoxingGameManageViewModel::IsStartPeriodAvailable() const
{
    const BoxingGame *game = Game();
    // Strictly less, since Period is the round just boxed: with 3 rounds, the break after round 2
    // offers the next one and the break after round 3 does not.
    return game && !game->IsComplete() && game->GameStatus() == BoxingGameStatus::Break && game->Period() < LastRound();
}

} // namespace Kelvane::Client::ViewModels::Games
