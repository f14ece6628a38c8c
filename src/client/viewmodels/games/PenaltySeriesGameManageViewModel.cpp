/*
 * Runs the page of a deciding series for more than one sport over the same futsal record and
 * penalty service. The constructor binds the commands, picks the series' name from the record's
 * sport and then takes the game over. That name is stored, while availability, status text and
 * each side's controls are worked out from the record at each call. Notifications() lists which of
 * those to announce again when a field of the record changes.
 */
#include "client/viewmodels/games/PenaltySeriesGameManageViewModel.h"

#include "client/entities/SportItem.h"
#include "client/model/gamestate/ControlsStates.h"
#include "utils/logging/model/ActionType.h"
#include "client/resources/Game.h"
#include "client/resources/games/Basket.h"
#include "client/resources/games/Futsal.h"
#include "client/resources/games/Hockey.h"
#include "client/viewmodels/games/IGameManageShell.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::FutsalGameStatus;
using Api::Enums::OpponentSide;
using Model::Data::FutsalGame;
using Model::GameServices::FutsalPenaltyService;

namespace {

QString SeriesName(const FutsalGame *game)
{
    // A missing record or sport gives 0, which matches neither id below and so ends at the futsal
    // name. An id of 201 picks the bullits text, 301 the shootout text.
    const int sport = game && game->Sport() ? game->Sport()->IdValue() : 0;
    if (sport == 301)
        return Resources::Games::Basket::Period_Shootout();
    if (sport == 201)
        return Resources::Games::Hockey::Period_Bullits();
    return Resources::Games::Futsal::Status_Penalty();
}

} // namespace

PenaltySeriesGameManageViewModel::PenaltySeriesGameManageViewModel(FutsalGame *game, GameManageContext context,
                                                                   QObject *parent)
    // The series' own buttons are the series service's, whichever sport's series it runs; the
    // shared records name the record, FutsalGame.
    : SportGameManageViewModel(game, QStringLiteral("FutsalPenaltyService"), context, parent)
{
    m_StartGameCommand = AddCommand("StartGame", &FutsalPenaltyService::Start);
    m_FirstShootCommand = AddSideCommand("FirstShoot", &FutsalPenaltyService::FirstShoot);
    m_GoalPenaltyCommand = AddSideCommand("GoalPenalty", &FutsalPenaltyService::GoalPenalty);
    m_MissPenaltyCommand = AddSideCommand("MissPenalty", &FutsalPenaltyService::MissPenalty);
    m_ResumeGameCommand = AddCommand("ResumeGame", &FutsalPenaltyService::ResumeGame);
    m_periodName = SeriesName(game);
    // The name is announced by hand because the table in Notifications() has no entry for it.
    Notify("PeriodName");
    // Runs after the commands and the name are set, so answers to the takeover meet a complete
    // view model.
    ManageGame();
}

PenaltySeriesGameManageViewModel::~PenaltySeriesGameManageViewModel() = default;

const PenaltySeriesGameManageViewModel::NotificationTable &PenaltySeriesGameManageViewModel::Notifications() const
{
    // Completion, timeout and pause share this list because each can change the status text, both
    // sides' controls and the resume button.
    static const QStringList stopped = {QStringLiteral("GameStatusText"), QStringLiteral("LeftPlayerState"),
                                        QStringLiteral("RightPlayerState"), QStringLiteral("IsResumeGameAvailable")};
    static const QStringList states = {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")};
    // The getters read GameStatus(), but the keys here are the record's separate flags, so a
    // getter's dependence on the status is covered through them. IsStarted, for example, announces
    // both the start button and the shootout controls.
    static const NotificationTable table = {
        {QStringLiteral("IsComplete"), stopped},
        {QStringLiteral("IsTimeout"), stopped},
        {QStringLiteral("IsPaused"), stopped},
        {QStringLiteral("IsStarted"),
         {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"), QStringLiteral("IsStartGameAvailable"),
          QStringLiteral("IsShootoutAvailable")}},
        {QStringLiteral("IsPlaying"), states},
        {QStringLiteral("PenaltySide"), states},
    };
    return table;
}

PenaltySeriesGameManageViewModel::ControlsState PenaltySeriesGameManageViewModel::StateFor(OpponentSide side) const
{
    const FutsalGame *game = Game();
    return game ? Model::GameState::ControlsStates::PenaltySeries(*game, side) : ControlsState::None;
}

bool PenaltySeriesGameManageViewModel::IsStartGameAvailable() const
{
    return Game() && Game()->GameStatus() == FutsalGameStatus::WaitForStart;
}

bool PenaltySeriesGameManageViewModel::IsShootoutAvailable() const
{
    // The opposite of IsStartGameAvailable while there is a record; without one both are false.
    // Completion plays no part here.
    return Game() && Game()->GameStatus() != FutsalGameStatus::WaitForStart;
}

bool PenaltySeriesGameManageViewModel::IsResumeGameAvailable() const
{
    const FutsalGame *game = Game();
    // A finished series cannot be resumed, even if its status is still Paused or Timeout.
    if (!game || game->IsComplete())
        return false;
    const FutsalGameStatus status = game->GameStatus();
    return status == FutsalGameStatus::Paused || status == FutsalGameStatus::PausedWithoutBlock
        || status == FutsalGameStatus::Timeout;
}

QString PenaltySeriesGameManageViewModel::GameStatusText() const
{
    const FutsalGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // Tested before the status, so a series completed during a timeout reads as complete.
    if (game->IsComplete())
        return Resources::Game::Popup_MatchComplete();
    const FutsalGameStatus status = game->GameStatus();
    if (status == FutsalGameStatus::Timeout)
        return Resources::Game::Popup_Timeout();
    if (status == FutsalGameStatus::Paused || status == FutsalGameStatus::PausedWithoutBlock)
        return Resources::Game::Popup_MatchPaused();
    // Waiting for the start and normal play have no text.
    return QStringLiteral("");
}

// The penalty board by name: the record's class is the futsal one, whose row names the futsal board.
QString PenaltySeriesGameManageViewModel::ScoreboardBoard() const
{
    // Each byte of Board becomes one character, so the name must stay within Latin-1.
    return QString::fromLatin1(Board);
}

} // namespace Kelvane::Client::ViewModels::Games
