/*
 * Turns the cricket page's clicks into service calls and derives what the page shows from the game
 * record. The constructor binds the commands and then takes the game over; from there the table in
 * Notifications translates a changed record property into the page properties to read again. The
 * record's ServePlayer is the bowling side, and the batting side, the team controls and the
 * visibility of the runs follow from it. Nothing derived is stored: each getter reads the record
 * anew, so a property left out of the table would keep its old value on the page.
 */
#include "client/viewmodels/games/CricketGameManageViewModel.h"

#include "client/model/data/GameConfig.h"
#include "client/model/gamestate/ControlsStates.h"
#include "client/resources/Game.h"
#include "client/viewmodels/games/SideCommand.h"
#include "utils/logging/model/ActionType.h"

#include <QAbstractItemModel>

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Model::Data::CricketGame;
using Model::GameServices::CricketService;
namespace States = Model::GameState;

CricketGameManageViewModel::CricketGameManageViewModel(CricketGame *game, GameManageContext context, QObject *parent)
    : SportGameManageViewModel(game, context, parent)
{
    m_StartGameCommand = AddCommand("StartGame", &CricketService::Start);
    m_ServeCommand = AddSideCommand("Serve", &CricketService::Serve);
    m_RethrowCommand = AddSideCommand("Rethrow", &CricketService::Rethrow);
    // The ten run buttons share one implementation and differ only in the number captured, 0 to 9.
    m_ZeroPointCommand = AddRunsCommand(0);
    m_OnePointCommand = AddRunsCommand(1);
    m_TwoPointCommand = AddRunsCommand(2);
    m_ThreePointCommand = AddRunsCommand(3);
    m_FourPointCommand = AddRunsCommand(4);
    m_FivePointCommand = AddRunsCommand(5);
    m_SixPointCommand = AddRunsCommand(6);
    m_SevenPointCommand = AddRunsCommand(7);
    m_EightPointCommand = AddRunsCommand(8);
    m_NinePointCommand = AddRunsCommand(9);
    m_CompleteBallCommand = AddCommand("CompleteBall", &CricketService::CompleteBall);
    m_CompleteOverCommand = AddCommand("CompleteOver", &CricketService::CompleteOver);
    m_CompleteInningCommand = AddCommand("CompleteInning", &CricketService::CompleteInning);
    // The command is named StartOver, while the service's method for it is NextOver.
    m_StartOverCommand = AddCommand("StartOver", &CricketService::NextOver);
    m_TimeoutCommand = AddSideCommand("Timeout", &CricketService::Timeout);
    m_ResumeCommand = AddCommand("Resume", &CricketService::Resume);
    m_WicketCommand = AddSideCommand("Wicket", &CricketService::Wicket);
    m_OutCommand = AddSideCommand("Out", &CricketService::Out);
    // This comes last and in this constructor: the command pointers are set by now, and virtual
    // calls reach this class's overrides, which they would not do from a base class constructor.
    ManageGame();
}

CricketGameManageViewModel::~CricketGameManageViewModel() = default;

Commands::ICommand *CricketGameManageViewModel::AddRunsCommand(int runs)
{
    return new SideCommand(
        [this, runs](OpponentSide side) {
            // While nobody bowls there is no batting side to score for.
            if (!IsSide(side))
                return;
            // The log entry is written before the service is looked up, so a click is recorded
            // even when nothing can be sent. The action is Point for all ten buttons; only the
            // number after the colon tells them apart.
            LogAction(QStringLiteral("Point"), Utils::Logging::Model::ActionType::Click, QStringLiteral("Point"),
                      QStringLiteral("%1:%2").arg(SideName(side)).arg(runs));
            if (auto *service = SportService(); service && !IsDestroyed())
                service->Point(side, runs);
        },
        this);
}

const CricketGameManageViewModel::NotificationTable &CricketGameManageViewModel::Notifications() const
{
    // The buttons' availability goes through InStatus, which reads both completion and status, so
    // GameStatus and IsComplete share this list. The lists and the table are static: built on the
    // first call and shared by all instances.
    static const QStringList flow = {
        QStringLiteral("ControlsState"),          QStringLiteral("GameStatusText"),
        QStringLiteral("IsStartGameAvailable"),   QStringLiteral("IsStartOverAvailable"),
        QStringLiteral("IsResumeAvailable"),      QStringLiteral("IsCompleteInningAvailable"),
        QStringLiteral("IsCompleteOverAvailable"), QStringLiteral("LeftTeamControlsState"),
        QStringLiteral("RightTeamControlsState")};
    // The record counts by home and away, the page by left and right. Home may stand on either
    // side, so a change of one team's count refreshes both.
    static const QStringList outs = {QStringLiteral("LeftPlayerOutCount"), QStringLiteral("RightPlayerOutCount")};
    static const QStringList wickets = {QStringLiteral("LeftPlayerWicketCount"), QStringLiteral("RightPlayerWicketCount")};
    static const QStringList overs = {QStringLiteral("LeftPlayerOverNumber"), QStringLiteral("RightPlayerOverNumber")};
    static const QStringList runs = {QStringLiteral("IsRightRunsScoreVisible"), QStringLiteral("IsLeftRunsScoreVisible")};
    // The visibility of the runs depends on the list's row count, and rows can be added without
    // the list object being replaced; a change of the over's points therefore has it read again
    // too.
    static const QStringList overPoints = {QStringLiteral("LeftPlayerOverPoints"), QStringLiteral("RightPlayerOverPoints"),
                                           QStringLiteral("IsRightRunsScoreVisible"), QStringLiteral("IsLeftRunsScoreVisible")};
    // UseWicket is computed from RuleSet, so the two are refreshed together.
    static const QStringList rules = {QStringLiteral("UseWicket"), QStringLiteral("RuleSet")};
    static const NotificationTable table = {
        {QStringLiteral("OutHome"), outs},
        {QStringLiteral("OutAway"), outs},
        {QStringLiteral("WicketHome"), wickets},
        {QStringLiteral("WicketAway"), wickets},
        {QStringLiteral("GameStatus"), flow},
        {QStringLiteral("IsComplete"), flow},
        {QStringLiteral("ServePlayer"),
         {QStringLiteral("IsLeftPlayerServe"), QStringLiteral("IsRightPlayerServe"),
          QStringLiteral("IsLeftPlayerEarningPoints"), QStringLiteral("IsRightPlayerEarningPoint"),
          QStringLiteral("EarningPointPlayer"), QStringLiteral("LeftTeamControlsState"),
          QStringLiteral("RightTeamControlsState"), QStringLiteral("IsRightRunsScoreVisible"),
          QStringLiteral("IsLeftRunsScoreVisible")}},
        {QStringLiteral("OverIndexHome"), overs},
        {QStringLiteral("OverIndexAway"), overs},
        {QStringLiteral("RunResultsHome"), runs},
        {QStringLiteral("RunResultsAway"), runs},
        {QStringLiteral("OverPointsHome"), overPoints},
        {QStringLiteral("OverPointsAway"), overPoints},
        {QStringLiteral("BallPointsHome"), {QStringLiteral("BallScore")}},
        {QStringLiteral("BallPointsAway"), {QStringLiteral("BallScore")}},
        // A configuration that arrives after the page was built still switches outs and wickets.
        {QStringLiteral("Config.DeciderType"), rules},
    };
    return table;
}

void CricketGameManageViewModel::SwapSides()
{
    // The sides are exchanged first, because whoever reads a property on the notice must already
    // get the new left and right.
    SportGameManageViewModel::SwapSides();
    Notify("");
}

OpponentSide CricketGameManageViewModel::Bowler() const
{
    const CricketGame *game = Game();
    return game ? game->ServePlayer() : OpponentSide::Unknown;
}

OpponentSide CricketGameManageViewModel::EarningPointPlayer() const
{
    // With Home bowling, Away earns the points, and the reverse.
    switch (Bowler()) {
    case OpponentSide::Home:
        return OpponentSide::Away;
    case OpponentSide::Away:
        return OpponentSide::Home;
    default:
        return OpponentSide::Unknown;
    }
}

CricketGameManageViewModel::ControlsStateType CricketGameManageViewModel::ControlsState() const
{
    const CricketGame *game = Game();
    return game ? States::ControlsStates::CricketGame(*game) : ControlsStateType::None;
}

CricketGameManageViewModel::TeamState CricketGameManageViewModel::TeamStateFor(OpponentSide side) const
{
    const CricketGame *game = Game();
    // The batting side is passed in next to the side asked about, so the same call serves the
    // bowling and the batting team. That is why a change of ServePlayer refreshes both team
    // states.
    return game ? States::ControlsStates::CricketTeam(game->IsComplete(), game->GameStatus(), EarningPointPlayer(), side) : TeamState::None;
}

bool CricketGameManageViewModel::IsRunsScoreVisible(OpponentSide side) const
{
    // While nobody bowls the batting side is Unknown too, so an Unknown side would pass the first
    // comparison; the second test rules it out.
    if (side != EarningPointPlayer() || side == OpponentSide::Unknown)
        return false;
    // The cast gives null for a missing list or another kind of object, and the score then stays
    // hidden, as it does for a list without rows.
    const auto *runs = qobject_cast<const QAbstractItemModel *>(ReadBySide(side, "RunResultsHome", "RunResultsAway").value<QObject *>());
    return runs && runs->rowCount() > 0;
}

bool CricketGameManageViewModel::InStatus(Status status) const
{
    const CricketGame *game = Game();
    // A game has one status at a time, so start, next over and resume exclude each other, and
    // completion turns them all off whatever the status says.
    return game && !game->IsComplete() && game->GameStatus() == status;
}

QString CricketGameManageViewModel::BallScore() const
{
    // The pair follows the page, not the record: with 4 for home and 6 for away it reads 4:6 while
    // home is on the left and 6:4 after the sides are swapped.
    const int left = ReadBySide(LeftPlayer(), "BallPointsHome", "BallPointsAway").toInt();
    const int right = ReadBySide(RightPlayer(), "BallPointsHome", "BallPointsAway").toInt();
    return QStringLiteral("%1:%2").arg(left).arg(right);
}

QString CricketGameManageViewModel::GameStatusText() const
{
    const CricketGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // Completion is tested before the status, so a finished match reads as complete even if its
    // status is still Timeout or PeriodEnd.
    if (game->IsComplete())
        return Resources::Game::Popup_MatchComplete();
    switch (game->GameStatus()) {
    case Status::Timeout:
        return Resources::Game::Popup_Timeout();
    case Status::WaitingForStart:
        return Resources::Game::Popup_WaitingForStart();
    case Status::PeriodEnd:
        return Resources::Game::Popup_Cricket_OverComplete();
    // The remaining statuses, WaitingForServe among them, show no text.
    default:
        return QStringLiteral("");
    }
}

CricketGameManageViewModel::Rules CricketGameManageViewModel::RuleSet() const
{
    const CricketGame *game = Game();
    return States::ControlsStates::CricketRules(game ? game->Config() : nullptr);
}

} // namespace Kelvane::Client::ViewModels::Games
