/*
 * Connects soccer's buttons to the soccer service and derives the page's texts and control states
 * from the record. Presses go out through the service; the page's readers look only at the record,
 * so a press shows once the record changes and the shared notification table raises the properties
 * concerned. Both text readers are chains of checks in which the first match wins, so the order of
 * their lines decides what is shown when several conditions hold.
 */
#include "client/viewmodels/games/SoccerGameManageViewModel.h"

#include "api/enums/PeriodType.h"
#include "client/helpers/UI.h"
#include "client/model/gamestate/ControlsStates.h"
#include "client/resources/Game.h"
#include "client/resources/games/Soccer.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Api::Enums::PeriodType;
using Api::Enums::SoccerGameStatus;
using Model::Data::SoccerGame;
using Model::GameServices::SoccerService;
using Model::GameState::SoccerGameControlsState;
using SoccerTexts = Resources::Games::Soccer;

SoccerGameManageViewModel::SoccerGameManageViewModel(SoccerGame *game, GameManageContext context, QObject *parent)
    : ClockSportGameManageViewModel(game, context, parent)
{
    // The name is what the click is logged under and the member function is what gets sent; a
    // renamed service method leaves the log name as it is.
    m_StartGameCommand = AddCommand("StartGame", &SoccerService::Start);
    m_PauseCommand = AddCommand("Pause", &SoccerService::Pause);
    m_ResumeGameCommand = AddCommand("ResumeGame", &SoccerService::ResumeGame);
    m_StartPeriodCommand = AddCommand("StartPeriod", &SoccerService::StartPeriod);
    // Not confirmed: while the period's time runs the service asks first.
    m_CompletePeriodCommand = AddCommand("CompletePeriod", [](SoccerService &s) { s.CompletePeriod(false); });
    m_GoalCommand = AddSideCommand("Goal", &SoccerService::Goal);
    m_PenaltyCommand = AddSideCommand("Penalty", &SoccerService::Penalty);
    // Takes no service method: whether to start or stop is chosen from the record's IsVAR when the
    // locked call runs.
    m_ToggleVARCommand = AddVARCommand();
    m_FoulCommand = AddSideCommand("Foul", &SoccerService::Foul);
    m_RedCardCommand = AddSideCommand("RedCard", &SoccerService::RedCard);
    m_YellowCardCommand = AddSideCommand("YellowCard", &SoccerService::YellowCard);
    m_CornerKickCommand = AddSideCommand("CornerKick", &SoccerService::CornerKick);
    m_PossessionCommand = AddSideCommand("Possession", &SoccerService::Possession);
    m_ShotCommand = AddSideCommand("Shot", &SoccerService::Shot);
    m_ShotOnTargetCommand = AddSideCommand("ShotOnTarget", &SoccerService::ShotOnTarget);
    m_OutCommand = AddSideCommand("Out", &SoccerService::Out);
    m_StartBullitsCommand = AddCommand("StartBullits", &SoccerService::SrartBullits);
    m_StartOvertimeCommand = AddCommand("StartOvertime", &SoccerService::StartOvertime);
    m_GoalBullitCommand = AddSideCommand("GoalBullit", &SoccerService::GoalBullit);
    m_MissBullitCommand = AddSideCommand("MissBullit", &SoccerService::MissBullit);
    // Kept at the end so that the game is taken over with the buttons in place; the base
    // constructor has already made the subscriptions to the service.
    ManageGame();
}

SoccerGameManageViewModel::~SoccerGameManageViewModel() = default;

const SoccerGameManageViewModel::NotificationTable &SoccerGameManageViewModel::Notifications() const
{
    // Soccer adds no rows of its own to the shared table. The static copy is built once, on the
    // first call.
    static const NotificationTable table = SoccerLike::Notifications();
    return table;
}

SoccerGameControlsState SoccerGameManageViewModel::StateFor(OpponentSide side) const
{
    // Without a record neither side gets controls.
    return Game() ? Model::GameState::ControlsStates::Soccer(*Game(), side) : SoccerGameControlsState::None;
}

bool SoccerGameManageViewModel::IsTimeEditable() const
{
    // The clock may be set only in a pause; during play, a break or an in-game penalty this is
    // false.
    return Game() && Game()->GameStatus() == SoccerGameStatus::Paused;
}

QString SoccerGameManageViewModel::GameStatusText() const
{
    const SoccerGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // Checked before the rest, so a game completed from a pause or a break reads as complete.
    if (game->IsComplete())
        return SoccerLike::Upper(Resources::Game::Popup_MatchComplete());
    // A review is started from a pause as well as from play: while it runs it is what the game is in.
    if (game->IsVAR())
        return SoccerLike::Upper(SoccerTexts::Popup_VAR());
    if (game->GameStatus() == SoccerGameStatus::Paused)
        return SoccerLike::Upper(Resources::Game::Popup_MatchPaused());
    // The number is the record's current period, so a break with Period 1 is formatted with 1.
    if (game->GameStatus() == SoccerGameStatus::Break)
        return SoccerLike::Upper(Helpers::UI::Format(SoccerTexts::Status_PeriodBreak(), game->Period()));
    return QStringLiteral("");
}

// Chosen from the status and the period type alone: a complete game keeps its last label.
QString SoccerGameManageViewModel::PeriodName() const
{
    const SoccerGame *game = Game();
    if (!game)
        return QStringLiteral("");
    if (game->GameStatus() == SoccerGameStatus::WaitForStart)
        return SoccerTexts::Status_Waiting();
    // This is the penalty status, tested before the period type: a penalty awarded in overtime
    // shows the penalty label, not the overtime one.
    if (game->GameStatus() == SoccerGameStatus::Penalty)
        return SoccerTexts::Status_Penalty();
    if (game->PeriodType() == PeriodType::Overtime)
        return SoccerTexts::Status_Overtime();
    // Here it is the period type, which stands for the series; the two penalty checks use
    // different enums and different texts.
    if (game->PeriodType() == PeriodType::Penalty)
        return SoccerTexts::Status_PenaltySeries();
    // Reached only when the period type is neither overtime nor a penalty series, so a break
    // within overtime keeps the overtime label.
    if (game->GameStatus() == SoccerGameStatus::Break)
        return SoccerTexts::Status_Break();
    return Helpers::UI::Format(SoccerTexts::Status_Time(), game->Period());
}

} // namespace Kelvane::Client::ViewModels::Games
