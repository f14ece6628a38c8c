/*
 * Sends darts throws, scores and misses for the player whose turn it is and derives the page's
 * states from the record. A score arrives from the page as text; Point splits it with ParseScore
 * and passes points and multiplier on separately. Point and Miss take no side from the button but
 * ask Thrower, which reads the record's ServePlayer at the click. Changes of the record come back
 * through the table in Notifications, which names the page properties to read again.
 */
#include "client/viewmodels/games/DartsGameManageViewModel.h"

#include "client/commands/RelayCommand.h"
#include "client/model/gamestate/ControlsStates.h"
#include "client/resources/Game.h"
#include "utils/logging/model/ActionType.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Model::Data::DartsGame;
using Model::GameServices::DartsService;
using Utils::Logging::Model::ActionType;

DartsGameManageViewModel::DartsGameManageViewModel(DartsGame *game, GameManageContext context, QObject *parent)
    : SportGameManageViewModel(game, context, parent)
{
    m_ThrowCommand = AddSideCommand("Serve", &DartsService::Serve);
    m_PointCommand = new Commands::RelayCommand<QString>([this](const QString &score) { Point(score); }, {}, this);
    m_MissCommand = new Commands::RelayCommand<>([this] { Miss(); }, {}, this);
    // The commands are in place before the game is taken over, and virtual calls made from here
    // reach this class's overrides.
    ManageGame();
}

DartsGameManageViewModel::~DartsGameManageViewModel() = default;

std::pair<int, int> DartsGameManageViewModel::ParseScore(const QString &score)
{
    if (score.isEmpty())
        return {0, 1};
    // The first letter gives the multiplier: D16 becomes 16 and 2, T20 becomes 20 and 3, a plain 7
    // becomes 7 and 1.
    const int multiplier = score.startsWith(QLatin1Char('D')) ? 2 : score.startsWith(QLatin1Char('T')) ? 3 : 1;
    QString digits = score;
    // Removal works in place, hence the copy. Only capital D and T are taken out, so d20 is not a
    // number afterwards and ends as 0 and 1.
    digits.remove(QLatin1Char('D')).remove(QLatin1Char('T'));
    bool ok = false;
    const int points = digits.trimmed().toInt(&ok, 10);
    // Text that is no number, or one too large for an int, loses its multiplier as well: Tx gives
    // 0 and 1, like an empty score.
    return ok ? std::pair{points, multiplier} : std::pair{0, 1};
}

void DartsGameManageViewModel::Point(const QString &score)
{
    // The side is read once, so the log entry and the service call name the same player.
    const OpponentSide side = Thrower();
    // The score is logged as it came, before parsing, so an unreadable one can still be found in
    // the log. Both values go into a single arg call, which keeps a placeholder inside one from
    // being filled by the other.
    LogAction(QStringLiteral("Point"), ActionType::Click, QStringLiteral("Point"),
              QStringLiteral("%1:%2").arg(SideName(side), score));
    const auto [points, multiplier] = ParseScore(score);
    if (auto *service = SportService(); service && !IsDestroyed())
        service->Point(side, points, multiplier);
}

void DartsGameManageViewModel::Miss()
{
    const OpponentSide side = Thrower();
    LogAction(QStringLiteral("Miss"), ActionType::Click, QStringLiteral("Miss"), SideName(side));
    // A miss has its own service call and is not sent as a score of 0.
    if (auto *service = SportService(); service && !IsDestroyed())
        service->Miss(side);
}

OpponentSide DartsGameManageViewModel::Thrower() const
{
    const DartsGame *game = Game();
    return game ? game->ServePlayer() : OpponentSide::Unknown;
}

const DartsGameManageViewModel::NotificationTable &DartsGameManageViewModel::Notifications() const
{
    static const QStringList counts = {QStringLiteral("LeftPlayerThrowCount"), QStringLiteral("RightPlayerThrowCount")};
    // Each entry follows what the getters read: GameStatusText depends on completion alone and the
    // try counts on completion and ServePlayer, so GameStatus lists neither.
    static const NotificationTable table = {
        {QStringLiteral("IsComplete"),
         {QStringLiteral("GameControlsState"), QStringLiteral("LeftTeamControlsState"),
          QStringLiteral("RightTeamControlsState"), QStringLiteral("GameStatusText"),
          QStringLiteral("IsLeftPlayerTryCountVisible"), QStringLiteral("IsRightPlayerTryCountVisible")}},
        {QStringLiteral("ServePlayer"),
         {QStringLiteral("IsLeftPlayerTryCountVisible"), QStringLiteral("IsRightPlayerTryCountVisible"),
          QStringLiteral("LeftTeamControlsState"), QStringLiteral("RightTeamControlsState")}},
        {QStringLiteral("GameStatus"),
         {QStringLiteral("GameControlsState"), QStringLiteral("LeftTeamControlsState"),
          QStringLiteral("RightTeamControlsState")}},
        {QStringLiteral("ThrowCountHome"), counts},
        {QStringLiteral("ThrowCountAway"), counts},
    };
    return table;
}

bool DartsGameManageViewModel::IsTryCountVisible(OpponentSide side) const
{
    const DartsGame *game = Game();
    // Only the player to throw has the try count shown, so it moves across when ServePlayer
    // changes and disappears on completion.
    return game && !game->IsComplete() && game->ServePlayer() == side;
}

DartsGameManageViewModel::TeamState DartsGameManageViewModel::TeamStateFor(OpponentSide side) const
{
    const DartsGame *game = Game();
    return game ? Model::GameState::ControlsStates::DartsTeam(*game, side) : TeamState::None;
}

DartsGameManageViewModel::PadState DartsGameManageViewModel::GameControlsState() const
{
    const DartsGame *game = Game();
    return game ? Model::GameState::ControlsStates::DartsGame(*game) : PadState::None;
}

QString DartsGameManageViewModel::GameStatusText() const
{
    const DartsGame *game = Game();
    // Without a game the second test is not reached, and the text is blank as it is for a running
    // game.
    return game && game->IsComplete() ? Resources::Game::Popup_MatchComplete() : QStringLiteral("");
}

} // namespace Kelvane::Client::ViewModels::Games
