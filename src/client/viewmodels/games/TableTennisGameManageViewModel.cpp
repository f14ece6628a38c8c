/*
 * Turns a table tennis record into what its management page shows and offers. The constructor
 * binds the commands to service methods and then takes the game over. The getters keep no state:
 * each works out its answer from the record that Game() returns, with a fallback when there is
 * none. Notifications() links the two by naming the properties to raise when a record field
 * changes.
 */
#include "client/viewmodels/games/TableTennisGameManageViewModel.h"

#include "client/model/gamestate/ControlsStates.h"
#include "client/resources/Game.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Api::Enums::PeriodStatus;
using Api::Enums::TableTennisGameStatus;
using Model::Data::TableTennisGame;
using Model::GameServices::TableTennisService;

TableTennisGameManageViewModel::TableTennisGameManageViewModel(TableTennisGame *game, GameManageContext context,
                                                               QObject *parent)
    : SportGameManageViewModel(game, context, parent)
{
    m_StartGameCommand = AddCommand("StartGame", &TableTennisService::StartGame);
    m_StartSetCommand = AddCommand("StartSet", &TableTennisService::StartSet);
    m_CompleteSetCommand = AddCommand("CompleteSet", &TableTennisService::CompleteSet);
    m_ServeCommand = AddSideCommand("Serve", &TableTennisService::Serve);
    m_PointCommand = AddSideCommand("Point", &TableTennisService::Point);
    m_TimeoutCommand = AddSideCommand("Timeout", &TableTennisService::Timeout);
    m_ResumeCommand = AddCommand("Resume", &TableTennisService::Resume);
    // Comes last, so the commands are in place when the game is taken over. The base constructor
    // could not do this: while it runs, virtual calls do not reach this class's Notifications().
    ManageGame();
}

TableTennisGameManageViewModel::~TableTennisGameManageViewModel() = default;

// Keys are record fields, values the properties raised when that field changes. Both statics are
// built on the first call and shared by all instances, so nothing in them may depend on one game.
const TableTennisGameManageViewModel::NotificationTable &TableTennisGameManageViewModel::Notifications() const
{
    static const QStringList flow = {QStringLiteral("LeftPlayerState"),       QStringLiteral("RightPlayerState"),
                                     QStringLiteral("IsStartGameAvailable"),  QStringLiteral("IsStartSetAvailable"),
                                     QStringLiteral("IsCompleteSetAvailable"), QStringLiteral("IsResumeAvailable"),
                                     QStringLiteral("GameStatusText")};
    static const NotificationTable table = {
        {QStringLiteral("IsComplete"),
         {QStringLiteral("GameStatusText"), QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")}},
        {QStringLiteral("ServePlayer"),
         {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"), QStringLiteral("IsLeftPlayerServe"),
          QStringLiteral("IsRightPlayerServe")}},
        {QStringLiteral("Status"), flow},
        {QStringLiteral("GameStatus"), flow},
        {QStringLiteral("PeriodStatus"), flow},
    };
    return table;
}

TableTennisGameManageViewModel::ControlsState TableTennisGameManageViewModel::StateFor(OpponentSide side) const
{
    const TableTennisGame *game = Game();
    return game ? Model::GameState::ControlsStates::TableTennis(*game, side) : ControlsState::None;
}

// The three set steps differ only in the period status they ask for, so at most one is available
// at a time. The null test must stay first, as the other tests read the record.
bool TableTennisGameManageViewModel::IsSetStep(PeriodStatus status) const
{
    const TableTennisGame *game = Game();
    return game && !game->IsComplete() && game->PeriodStatus() == status
        && game->GameStatus() != TableTennisGameStatus::End;
}

bool TableTennisGameManageViewModel::IsStartGameAvailable() const
{
    return IsSetStep(PeriodStatus::WaitingToStartGame);
}

bool TableTennisGameManageViewModel::IsStartSetAvailable() const
{
    return IsSetStep(PeriodStatus::WaitingToStartSet);
}

bool TableTennisGameManageViewModel::IsCompleteSetAvailable() const
{
    return IsSetStep(PeriodStatus::SetComplete);
}

// Looks at the game status, not the period status, so it can be true together with a set step.
bool TableTennisGameManageViewModel::IsResumeAvailable() const
{
    return Game() && !Game()->IsComplete() && Game()->GameStatus() == TableTennisGameStatus::Timeout;
}

QString TableTennisGameManageViewModel::GameStatusText() const
{
    const TableTennisGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // Completion wins: a complete record whose status is still Timeout shows the match as
    // complete.
    if (game->IsComplete())
        return Resources::Game::Popup_MatchComplete();
    if (game->GameStatus() == TableTennisGameStatus::Timeout)
        return Resources::Game::Popup_Timeout();
    return QStringLiteral("");
}

} // namespace Kelvane::Client::ViewModels::Games
