/*
 * Drives the hockey page from one game record: commands go out through the hockey service, and
 * what the page shows is computed from the record's status, period type and flags on each read.
 * Nothing derived is stored, so the page learns of a change only through the Notifications table,
 * which lists the properties to announce for each record property. The availability getters and
 * the table must therefore be changed together. Each getter here also copes with a missing record.
 */
#include "client/viewmodels/games/HockeyGameManageViewModel.h"

#include "api/enums/PeriodType.h"
#include "client/helpers/UI.h"
#include "client/model/gamestate/ControlsStates.h"
#include "client/resources/Game.h"
#include "client/resources/games/Hockey.h"


namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::HockeyGameStatus;
using Api::Enums::OpponentSide;
using Api::Enums::PeriodType;
using Model::Data::HockeyGame;
using Model::GameServices::HockeyService;

namespace {

// A linear search through the listed statuses; an empty list gives false. With Paused and
// PausedWithoutBlock listed, Timeout runs to the end and gives false.
bool InStatus(HockeyGameStatus status, std::initializer_list<HockeyGameStatus> statuses)
{
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

} // namespace

// The base gets the record first, then the commands are registered, and the takeover comes at the
// end.
HockeyGameManageViewModel::HockeyGameManageViewModel(HockeyGame *game, GameManageContext context, QObject *parent)
    : ClockSportGameManageViewModel(game, context, parent)
{
    // The text keys are hockey's own and differ from futsal's in places: the period break is
    // BreakGame here and Break there.
    m_StartGameCommand = AddCommand("StartGame", &HockeyService::Start);
    m_PauseGameCommand = AddCommand("PauseGame", &HockeyService::Pause);
    // A timeout of the game: no side is sent.
    m_TimeoutCommand = AddCommand("Timeout", [](HockeyService &s) { s.Timeout(OpponentSide::Unknown); });
    m_ResumeGameCommand = AddCommand("ResumeGame", &HockeyService::ResumeGame);
    // Not confirmed: while the period's time runs the service asks first.
    m_CompletePeriodCommand = AddCommand("BreakGame", [](HockeyService &s) { s.Break(false); });
    m_StartPeriodCommand = AddCommand("ResumeBreak", &HockeyService::ResumeBreak);
    m_StartOvertimeCommand = AddCommand("StartOvertime", &HockeyService::StartOvertime);
    m_StartBullitsCommand = AddCommand("StartBullits", &HockeyService::StartBullits);
    m_PauseTimeWithoutBlockCommand = AddCommand("PauseGameTimeWithoutBlock", &HockeyService::PauseGameTimeWithoutBlock);
    m_ToggleVARCommand = AddVARCommand();
    // For side commands the handler takes the side as an argument, so home and away share one
    // registration.
    m_GoalCommand = AddSideCommand("Goal", &HockeyService::Goal);
    m_GoalBullitCommand = AddSideCommand("GoalBullit", &HockeyService::GoalBullit);
    m_MissBullitCommand = AddSideCommand("MissBullit", &HockeyService::MissBullit);
    m_FoulCommand = AddSideCommand("Foul", &HockeyService::Foul);
    // The league service decides the removal's length.
    m_RemovePlayerCommand =
        AddSideCommand("RemovePlayer", [](HockeyService &s, OpponentSide side) { s.RemovePlayer(side, 0); });
    m_PossessionCommand = AddSideCommand("Possession", &HockeyService::Possession);
    // Must stay below the registrations: an update caused by the takeover may then rely on the
    // command members being set.
    ManageGame();
}

HockeyGameManageViewModel::~HockeyGameManageViewModel() = default;

const HockeyGameManageViewModel::NotificationTable &HockeyGameManageViewModel::Notifications() const
{
    // What depends on the game's status. GameStatusText is not in this list; it is announced
    // through the IsVAR, IsBreak, IsPaused and IsTimeout entries and through the list for an ended
    // game.
    static const QStringList flow = {
        QStringLiteral("LeftPlayerState"),          QStringLiteral("RightPlayerState"),
        QStringLiteral("PeriodName"),               QStringLiteral("IsPeriodBreakAvailable"),
        QStringLiteral("IsPauseAvailable"),         QStringLiteral("IsTimeoutAvailable"),
        QStringLiteral("IsAfterGameBullitsAvailable"), QStringLiteral("IsStartGameAvailable"),
        QStringLiteral("IsResumeGameAvailable"),    QStringLiteral("IsResumeBreakAvailable"),
        QStringLiteral("IsStartOvertimeAvailable"), QStringLiteral("CanEditTime")};
    // The period label turns to the complete text, also after a shoot-out.
    static const QStringList ended = {
        QStringLiteral("LeftPlayerState"),          QStringLiteral("RightPlayerState"),
        QStringLiteral("GameStatusText"),           QStringLiteral("PeriodName"),
        QStringLiteral("IsPeriodBreakAvailable"),
        QStringLiteral("IsPauseAvailable"),         QStringLiteral("IsTimeoutAvailable"),
        QStringLiteral("IsAfterGameBullitsAvailable"), QStringLiteral("IsStartGameAvailable"),
        QStringLiteral("IsResumeGameAvailable"),    QStringLiteral("IsResumeBreakAvailable"),
        QStringLiteral("IsStartOvertimeAvailable")};
    // Keys are properties of the record, values are properties of this view model. A change of
    // Period from 1 to 2 announces PeriodName alone, while a change of GameStatus announces the
    // whole flow list. Both foul counts announce the left and the right value, since either team
    // may stand on either side of the page. The IsBullits entry covers the getters that test for
    // the penalty period type.
    static const NotificationTable table = {
        {QStringLiteral("IsVAR"), {QStringLiteral("GameStatusText"), QStringLiteral("LeftPlayerState"),
                                   QStringLiteral("RightPlayerState")}},
        {QStringLiteral("IsBreak"), {QStringLiteral("GameStatusText")}},
        {QStringLiteral("IsPaused"), {QStringLiteral("GameStatusText")}},
        {QStringLiteral("IsTimeout"), {QStringLiteral("GameStatusText")}},
        {QStringLiteral("Period"), {QStringLiteral("PeriodName")}},
        {QStringLiteral("IsOvertime"), {QStringLiteral("PeriodName")}},
        {QStringLiteral("FoulsHome"), {QStringLiteral("LeftPlayerFouls"), QStringLiteral("RightPlayerFouls")}},
        {QStringLiteral("FoulsAway"), {QStringLiteral("LeftPlayerFouls"), QStringLiteral("RightPlayerFouls")}},
        {QStringLiteral("PossessionSide"),
         {QStringLiteral("IsLeftPlayerOnPossession"), QStringLiteral("IsRightPlayerOnPossession")}},
        {QStringLiteral("IsBullits"),
         {QStringLiteral("PeriodName"), QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"),
          QStringLiteral("IsStatsInfoAvailable"), QStringLiteral("IsShootoutAvailable"),
          QStringLiteral("IsPeriodBreakAvailable"), QStringLiteral("IsPauseAvailable"),
          QStringLiteral("IsTimeoutAvailable"), QStringLiteral("IsAfterGameBullitsAvailable"),
          QStringLiteral("IsStartGameAvailable"), QStringLiteral("IsResumeGameAvailable"),
          QStringLiteral("IsResumeBreakAvailable"), QStringLiteral("IsRemovedPlayersStatsAvailable")}},
        {QStringLiteral("GameStatus"), flow},
        {QStringLiteral("IsComplete"), ended},
        {QStringLiteral("IsPeriodEnded"), ended},
    };
    return table;
}

// Derived values -------------------------------------------------------------------------------

HockeyGameManageViewModel::ControlsState HockeyGameManageViewModel::StateFor(OpponentSide) const
{
    // The rule looks at the record alone, so the side is left unnamed in the signature.
    const HockeyGame *game = Game();
    return game ? Model::GameState::ControlsStates::Hockey(*game) : ControlsState::None;
}

QString HockeyGameManageViewModel::GameStatusText() const
{
    const HockeyGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // Completion wins over whatever status the game ended in, so a game completed during a pause
    // does not read as paused.
    if (game->IsComplete())
        return Resources::Game::Popup_MatchComplete();
    // Timeout is tested before the review, and the review before the pause: Paused with IsVAR set
    // gives the review text.
    const HockeyGameStatus status = game->GameStatus();
    if (status == HockeyGameStatus::Timeout)
        return Resources::Game::Popup_Timeout();
    // A review is started from a pause as well as from play: while it runs it is what the game is in.
    if (game->IsVAR())
        return Resources::Game::Popup_VAR();
    if (status == HockeyGameStatus::Paused || status == HockeyGameStatus::PausedWithoutBlock)
        return Resources::Game::Popup_MatchPaused();
    // Play, waiting and the break share this last return; a break has no text of its own here,
    // unlike in futsal.
    return QStringLiteral("");
}

QString HockeyGameManageViewModel::PeriodName() const
{
    const HockeyGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // Tested before the period type, so a game decided in overtime or in the shoot-out shows the
    // complete label instead of its last period.
    if (game->IsComplete())
        return Resources::Game::GameStatus_Complete();
    if (game->PeriodType() == PeriodType::Overtime)
        return Resources::Game::GameStatus_Overtime();
    if (game->PeriodType() == PeriodType::Penalty)
        return Resources::Games::Hockey::Period_Bullits();
    // Breaks, pauses and timeouts keep the number of the period: with Period at 2 the label is
    // filled with 2 until the record counts on.
    if (game->GameStatus() != HockeyGameStatus::WaitForStart)
        return Helpers::UI::Format(Resources::Games::Hockey::Status_Period(), game->Period());
    // Reached only before the start, when the period type is neither overtime nor penalty.
    return Resources::Game::GameStatus_WaitingForStart();
}

bool HockeyGameManageViewModel::IsTimeEditable() const
{
    const HockeyGame *game = Game();
    // A timeout is left out here although the game can be resumed from it: the time can be edited
    // only in the two pauses.
    return game && InStatus(game->GameStatus(), {HockeyGameStatus::Paused, HockeyGameStatus::PausedWithoutBlock});
}

bool HockeyGameManageViewModel::IsStartGameAvailable() const
{
    const HockeyGame *game = Game();
    // The status and the completion flag are separate on the record, so a game completed before it
    // began must be ruled out by the flag.
    return game && game->GameStatus() == HockeyGameStatus::WaitForStart && !game->IsComplete();
}

bool HockeyGameManageViewModel::IsPauseAvailable() const
{
    const HockeyGame *game = Game();
    // The timeout and period-break buttons give this same answer, so a change here moves all
    // three. In the shoot-out none of them is offered, even while the status is Playing.
    return game && game->GameStatus() == HockeyGameStatus::Playing && game->PeriodType() != PeriodType::Penalty;
}

bool HockeyGameManageViewModel::IsResumeGameAvailable() const
{
    const HockeyGame *game = Game();
    // Three statuses lead back to play by this button; Break is not among them and has its own
    // button, so the two resume buttons are never offered together.
    return game && !game->IsComplete()
        && InStatus(game->GameStatus(),
                    {HockeyGameStatus::Paused, HockeyGameStatus::PausedWithoutBlock, HockeyGameStatus::Timeout});
}

bool HockeyGameManageViewModel::IsResumeBreakAvailable() const
{
    const HockeyGame *game = Game();
    // In a break of an ordinary period this is true together with the overtime and shoot-out
    // buttons, and the operator picks how the game goes on.
    return game && game->GameStatus() == HockeyGameStatus::Break && game->PeriodType() != PeriodType::Penalty
        && !game->IsComplete();
}

bool HockeyGameManageViewModel::IsStartOvertimeAvailable() const
{
    const HockeyGame *game = Game();
    // Also answers for the shoot-out button. The period number is not looked at: the first break
    // offers overtime just as the last one does.
    return game && game->GameStatus() == HockeyGameStatus::Break && !game->IsComplete();
}

bool HockeyGameManageViewModel::IsShootoutAvailable() const
{
    // With a record this is the exact opposite of IsStatsInfoAvailable, so the page shows one or
    // the other; without a record both are false.
    return Game() && Game()->PeriodType() == PeriodType::Penalty;
}

bool HockeyGameManageViewModel::IsStatsInfoAvailable() const
{
    return Game() && Game()->PeriodType() != PeriodType::Penalty;
}

} // namespace Kelvane::Client::ViewModels::Games
