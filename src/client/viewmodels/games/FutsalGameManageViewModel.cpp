/*
 * Connects the futsal page to its game: commands turn button presses into futsal service calls,
 * and the getters work out states and texts from the game record on each read. The constructor
 * registers the commands and then takes the game over. Notifications ties changes of the record to
 * the page properties computed from it, so a getter that starts to read another record property
 * needs an entry there too.
 */
#include "client/viewmodels/games/FutsalGameManageViewModel.h"

#include "api/enums/PeriodType.h"
#include "client/helpers/UI.h"
#include "client/model/gamestate/ControlsStates.h"
#include "client/resources/Game.h"
#include "client/resources/games/Futsal.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::FutsalGameStatus;
using Api::Enums::OpponentSide;
using Api::Enums::PeriodType;
using Model::Data::FutsalGame;
using Model::GameServices::FutsalService;
using Model::GameState::FutsalGameControlsState;
using FutsalTexts = Resources::Games::Futsal;

FutsalGameManageViewModel::FutsalGameManageViewModel(FutsalGame *game, GameManageContext context, QObject *parent)
    : ClockSportGameManageViewModel(game, context, parent)
{
    // A member pointer serves where the service method needs no fixed argument; a lambda binds one
    // where it does. The key need not match the member: m_StartPeriodCommand is registered as
    // ResumeBreak.
    m_StartGameCommand = AddCommand("StartGame", &FutsalService::Start);
    m_PauseCommand = AddCommand("Pause", &FutsalService::Pause);
    // A timeout of the game: no side is sent.
    m_TimeoutCommand = AddCommand("Timeout", [](FutsalService &s) { s.Timeout(OpponentSide::Unknown); },
                                  SideName(OpponentSide::Unknown));
    m_ResumeGameCommand = AddCommand("ResumeGame", &FutsalService::ResumeGame);
    m_StartPeriodCommand = AddCommand("ResumeBreak", &FutsalService::ResumeBreak);
    // Not confirmed: while the period's time runs the service asks first.
    m_CompletePeriodCommand = AddCommand("Break", [](FutsalService &s) { s.Break(false); });
    // The side reaches the service method as its argument, so one command serves both teams.
    m_GoalCommand = AddSideCommand("Goal", &FutsalService::Goal);
    m_PenaltyCommand = AddSideCommand("Penalty", &FutsalService::Penalty);
    m_ToggleVARCommand = AddVARCommand();
    m_FoulCommand = AddSideCommand("Foul", &FutsalService::Foul);
    // Always two minutes: the operator does not choose the length.
    m_RemovePlayerCommand =
        AddSideCommand("RemovePlayer", [](FutsalService &s, OpponentSide side) { s.RemovePlayer(side, 2); });
    m_RedCardCommand = AddSideCommand("RedCard", &FutsalService::RedCard);
    m_YellowCardCommand = AddSideCommand("YellowCard", &FutsalService::YellowCard);
    m_CornerKickCommand = AddSideCommand("CornerKick", &FutsalService::CornerKick);
    m_PossessionCommand = AddSideCommand("Possession", &FutsalService::Possession);
    m_ShotCommand = AddSideCommand("Shot", &FutsalService::Shot);
    m_ShotOnTargetCommand = AddSideCommand("ShotOnTarget", &FutsalService::ShotOnTarget);
    m_OutCommand = AddSideCommand("Out", &FutsalService::Out);
    m_StartBullitsCommand = AddCommand("BeginBullits", &FutsalService::SrartBullits);
    m_StartOvertimeCommand = AddCommand("BeginOvertime", &FutsalService::StartOvertime);
    m_GoalBullitCommand = AddSideCommand("GoalBullit", &FutsalService::GoalBullit);
    m_MissBullitCommand = AddSideCommand("MissBullit", &FutsalService::MissBullit);
    m_PauseTimeWithoutBlockCommand =
        AddCommand("PauseGameTimeWithoutBlock", &FutsalService::PauseGameTimeWithoutBlock);
    // Last, so that whatever the takeover sets off finds the commands in place.
    ManageGame();
}

FutsalGameManageViewModel::~FutsalGameManageViewModel() = default;

const FutsalGameManageViewModel::NotificationTable &FutsalGameManageViewModel::Notifications() const
{
    // Built on first use and then kept; the lambda extends a copy, so soccer's own table is not
    // changed.
    static const NotificationTable table = [] {
        NotificationTable futsal = SoccerLike::Notifications();
        // GameStatusText has a timeout branch and PeriodName has none, so only the first is
        // announced.
        futsal.insert(QStringLiteral("IsTimeout"), {QStringLiteral("GameStatusText")});
        // Whether balls out and corner kicks are offered is part of the sides' states: a change of
        // the configuration shows at once.
        const QStringList states = {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")};
        // The dotted key names a property of the record's configuration. The joined list has three
        // entries: LeftPlayerState, RightPlayerState and IsOutAllowed.
        futsal.insert(QStringLiteral("Config.IsOutAllowed"), states + QStringList{QStringLiteral("IsOutAllowed")});
        futsal.insert(QStringLiteral("Config.IsCornerKickAllowed"),
                      states + QStringList{QStringLiteral("IsCornerKickAllowed")});
        return futsal;
    }();
    return table;
}

bool FutsalGameManageViewModel::IsOutAllowed() const
{
    // Without a record the rule is still asked, with a null configuration.
    return Model::GameState::ControlsStates::IsOutAllowed(Game() ? Game()->Config() : nullptr);
}

bool FutsalGameManageViewModel::IsCornerKickAllowed() const
{
    return Model::GameState::ControlsStates::IsCornerKickAllowed(Game() ? Game()->Config() : nullptr);
}

FutsalGameControlsState FutsalGameManageViewModel::StateFor(OpponentSide side) const
{
    return Game() ? Model::GameState::ControlsStates::Futsal(*Game(), side) : FutsalGameControlsState::None;
}

bool FutsalGameManageViewModel::IsTimeEditable() const
{
    // Either kind of pause will do; a timeout or a break does not make the time editable.
    const FutsalGame *game = Game();
    return game
        && (game->GameStatus() == FutsalGameStatus::Paused || game->GameStatus() == FutsalGameStatus::PausedWithoutBlock);
}

QString FutsalGameManageViewModel::GameStatusText() const
{
    const FutsalGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // The order of the tests decides when several conditions hold: complete, timeout, review,
    // pause, break. A complete game whose status is still Paused therefore reads as complete.
    const FutsalGameStatus status = game->GameStatus();
    if (game->IsComplete())
        return SoccerLike::Upper(Resources::Game::Popup_MatchComplete());
    if (status == FutsalGameStatus::Timeout)
        return SoccerLike::Upper(Resources::Game::Popup_Timeout());
    // A review is started from a pause as well as from play: while it runs it is what the game is in.
    if (game->IsVAR())
        return SoccerLike::Upper(FutsalTexts::Popup_VAR());
    if (status == FutsalGameStatus::Paused || status == FutsalGameStatus::PausedWithoutBlock)
        return SoccerLike::Upper(Resources::Game::Popup_MatchPaused());
    // The number is the record's current period: with Period at 1 the break text is filled with 1.
    if (status == FutsalGameStatus::Break)
        return SoccerLike::Upper(Helpers::UI::Format(FutsalTexts::Status_PeriodBreak(), game->Period()));
    return QStringLiteral("");
}

// Chosen from the status and the period type alone: a complete game keeps its last label.
QString FutsalGameManageViewModel::PeriodName() const
{
    const FutsalGame *game = Game();
    if (!game)
        return QStringLiteral("");
    if (game->GameStatus() == FutsalGameStatus::WaitForStart)
        return FutsalTexts::Status_Waiting();
    if (game->GameStatus() == FutsalGameStatus::Penalty)
        return FutsalTexts::Status_Bullit();
    // Tested before the break: a break within overtime keeps the overtime label.
    if (game->PeriodType() == PeriodType::Overtime)
        return FutsalTexts::Status_Overtime();
    if (game->PeriodType() == PeriodType::Penalty)
        return FutsalTexts::Status_Bullits();
    if (game->GameStatus() == FutsalGameStatus::Break)
        return FutsalTexts::Status_Break();
    // Pauses and timeouts end up here as well as play, so the label stays steady while the clock
    // stands: Period 2 fills the text with 2.
    return Helpers::UI::Format(FutsalTexts::Status_Time(), game->Period());
}

} // namespace Kelvane::Client::ViewModels::Games
