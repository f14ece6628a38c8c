/*
 * Turns button presses into calls on the rounds service and the record's state into what the page
 * shows. The constructor builds the commands and then takes the game over. From there the readers
 * work out their answers from the record on each call and store nothing, while the notification
 * table ties a change in the record to the page properties that must be read again. Side buttons
 * are bound to a screen position and find their team only when pressed.
 */
#include "client/viewmodels/games/RoundsGameManageViewModel.h"

#include "client/commands/RelayCommand.h"
#include "client/model/gamestate/ControlsStates.h"
#include "client/resources/Game.h"
#include "utils/logging/model/ActionType.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Api::Enums::RoundsGameStatus;
using Model::Data::RoundsGame;
using Model::GameServices::RoundsService;

RoundsGameManageViewModel::RoundsGameManageViewModel(RoundsGame *game, GameManageContext context, QObject *parent)
    : SportGameManageViewModel(game, context, parent)
{
    m_StartGameCommand = AddCommand("StartGame", &RoundsService::StartGame);
    m_ResumeGameCommand = AddCommand("Resume", &RoundsService::ResumeGame);
    m_DrawCommand = AddCommand("Draw", &RoundsService::Draw);
    m_LeftPlayerPointCommand = AddShownSideCommand("Point", true, &RoundsService::Point);
    m_LeftPlayerTimeoutCommand = AddShownSideCommand("Timeout", true, &RoundsService::Timeout);
    m_RightPlayerPointCommand = AddShownSideCommand("Point", false, &RoundsService::Point);
    m_RightPlayerTimeoutCommand = AddShownSideCommand("Timeout", false, &RoundsService::Timeout);
    // Comes after the command fields are filled: their properties are CONSTANT, so a binding that
    // had read a null command would not be told of a later one.
    ManageGame();
}

RoundsGameManageViewModel::~RoundsGameManageViewModel() = default;

Commands::ICommand *RoundsGameManageViewModel::AddShownSideCommand(const char *name, bool isLeft,
                                                                   void (RoundsService::*send)(OpponentSide))
{
    const QString target = QString::fromLatin1(name);
    // The page passes no side, so the position is captured here. With the sides swapped, Point on
    // the left logs and sends Away. The view model is the parent and so deletes the command.
    return new Commands::RelayCommand<>(
        [this, target, isLeft, send] {
            // The swap is read now, so a button keeps acting for the team shown on its side.
            const OpponentSide side = isLeft ? LeftPlayer() : RightPlayer();
            LogAction(target, Utils::Logging::Model::ActionType::Click, target, SideName(side));
            // The click is already logged here, even if the service is gone or the view model
            // destroyed and nothing is sent.
            if (auto *service = SportService(); service && !IsDestroyed())
                (service->*send)(side);
        },
        {}, this);
}

const RoundsGameManageViewModel::NotificationTable &RoundsGameManageViewModel::Notifications() const
{
    // Built on the first call and shared by all instances, so it must not depend on one game's
    // data.
    static const NotificationTable table = {
        {QStringLiteral("IsWaitingForStart"), {QStringLiteral("GameControlsState")}},
        {QStringLiteral("GameStatus"),
         {QStringLiteral("GameStatusText"), QStringLiteral("IsResumeGameAvailable"),
          QStringLiteral("IsStartGameAvailable"), QStringLiteral("IsMapsPanelAvailable"),
          QStringLiteral("GameControlsState")}},
        {QStringLiteral("IsComplete"), {QStringLiteral("GameStatusText"), QStringLiteral("GameControlsState")}},
    };
    return table;
}

bool RoundsGameManageViewModel::IsStartGameAvailable() const
{
    const RoundsGame *game = Game();
    return game && game->GameStatus() == RoundsGameStatus::WaitForStart;
}

bool RoundsGameManageViewModel::IsResumeGameAvailable() const
{
    const RoundsGame *game = Game();
    // A complete game offers no resume, even if its status still reads Timeout.
    return game && !game->IsComplete() && game->GameStatus() == RoundsGameStatus::Timeout;
}

RoundsGameManageViewModel::ControlsState RoundsGameManageViewModel::GameControlsState() const
{
    const RoundsGame *game = Game();
    return game ? Model::GameState::ControlsStates::RoundsGame(*game) : ControlsState::None;
}

QString RoundsGameManageViewModel::GameStatusText() const
{
    const RoundsGame *game = Game();
    if (!game)
        return QStringLiteral("");
    // Completion outranks a timeout: a game that is complete with status Timeout shows the
    // completion text.
    if (game->IsComplete())
        return Resources::Game::Popup_MatchComplete();
    if (game->GameStatus() == RoundsGameStatus::Timeout)
        return Resources::Game::Popup_Timeout();
    return QStringLiteral("");
}

} // namespace Kelvane::Client::ViewModels::Games
