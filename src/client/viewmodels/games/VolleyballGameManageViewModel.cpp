/*
 * Serves the volleyball management page from one game record. Only the start command, its button
 * and the choice of scoreboard are worked out here; the rally commands, the resume button, the
 * status text and most of the notification table come from VolleyballLikeRules.
 */
#include "client/viewmodels/games/VolleyballGameManageViewModel.h"

#include "client/model/gamestate/ControlsStates.h"
#include "client/settings/Scoreboard.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Api::Enums::VolleyballGameStatus;
using Enums::ScoreboardType;
using Model::Data::VolleyballGame;
using Model::GameServices::VolleyballService;

VolleyballGameManageViewModel::VolleyballGameManageViewModel(VolleyballGame *game, GameManageContext context,
                                                             QObject *parent)
    : SportGameManageViewModel(game, context, parent)
{
    m_StartCommand = AddCommand("Start", &VolleyballService::Start);
    // Fills the serve, point, timeout and resume commands, so it has to run before the game is
    // taken over.
    VolleyballLikeRules::AddRallyCommands(*this);
    ManageGame();
}

VolleyballGameManageViewModel::~VolleyballGameManageViewModel() = default;

const VolleyballGameManageViewModel::NotificationTable &VolleyballGameManageViewModel::Notifications() const
{
    // The start button is passed as a status-only extra because it reads GameStatus() and ignores
    // completion.
    static const NotificationTable table =
        VolleyballLikeRules::Notifications({QStringLiteral("IsStartGameButtonVisible")});
    return table;
}

VolleyballGameManageViewModel::ControlsState VolleyballGameManageViewModel::StateFor(OpponentSide side) const
{
    const VolleyballGame *game = Game();
    return game ? Model::GameState::ControlsStates::Volleyball(*game, side) : ControlsState::None;
}

bool VolleyballGameManageViewModel::IsStartGameButtonVisible() const
{
    // Offered before the start whatever the completion says.
    return Game() && Game()->GameStatus() == VolleyballGameStatus::WaitingForStart;
}

QString VolleyballGameManageViewModel::ScoreboardBoard() const
{
    const VolleyballGame *game = Game();
    if (!game)
        return QString();
    // A missing sport becomes 0, which matches neither id below and so takes the plain volleyball
    // look.
    const int sport = game->Sport() ? game->Sport()->IdValue() : 0;
    const ScoreboardType look = sport == 29    ? Settings::Scoreboard::BeachVolleyball()
                              : sport == 601 ? Settings::Scoreboard::Teqvoly()
                                             : Settings::Scoreboard::Volleyball();
    // The sport only decides which stored look is read; the boards are shared. Sport 601 with a
    // stored look of FullHD gives Volleyball.FullHDScoreboardView, just as sport 29 would with the
    // same look.
    switch (look) {
    case ScoreboardType::FullHD:
        return QStringLiteral("Volleyball.FullHDScoreboardView");
    case ScoreboardType::Colorful:
        return QStringLiteral("Volleyball.ColorfulScoreboardView");
    // Looks other than FullHD and Colorful use the scaled board, so a name always results once
    // there is a game.
    default:
        return QStringLiteral("Volleyball.ScaledScoreboardView");
    }
}

} // namespace Kelvane::Client::ViewModels::Games
