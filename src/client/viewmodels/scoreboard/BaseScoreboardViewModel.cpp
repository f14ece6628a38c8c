/*
 * Shows a game as a left and a right side. A session signal leads to OnActiveGameUpdated, which
 * queues UpdateInternalState; that writes the active game into the copy, whose PropertyChanged
 * signals come back through OnModelUpdated and are translated into the board's own property names.
 * The getters store nothing: they read the copy by property name and pick home or away from
 * m_isSwapPlayers, so a swap needs only a flipped flag and notifications. Once m_destroyed is set,
 * updates, swaps and full-screen requests do nothing.
 */
#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"

#include "client/commands/RelayCommand.h"
#include "client/services/TextLookup.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

using Api::Enums::OpponentSide;

BaseScoreboardViewModel::BaseScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops,
                                                 IScoreboardSession *session, QObject *parent)
    : BaseDataModel(parent)
    , m_game(copy)
    , m_ops(std::move(ops))
    , m_session(session)
{
    // Read uses the copy without a null check, so a board cannot exist without one.
    Q_ASSERT(m_game);
    m_game->setParent(this);
    m_opponentHome = new BaseScoreboardOpponent(this);
    m_opponentAway = new BaseScoreboardOpponent(this);
    m_goFullscreenCommand = new Commands::RelayCommand<>([this] { GoFullscreen(); }, {}, this);

    // OnModelUpdated is virtual, so a sport's override hears the copy's changes too; changes
    // without a name are dropped here.
    m_subscriptions << connect(m_game, &BaseDataModel::PropertyChanged, this, [this](const QString &name) {
        if (!name.isEmpty())
            OnModelUpdated(name);
    });
    if (auto *config = qobject_cast<BaseDataModel *>(Read("Config").value<QObject *>()))
        m_subscriptions << connect(config, &BaseDataModel::PropertyChanged, this,
                                   &BaseScoreboardViewModel::OnModelConfigUpdated);
    // The board's status lines are made in the interface's language: follow a change of it.
    m_subscriptions << connect(Helpers::TextLookup::Notifier(), &Helpers::TextLookup::LanguageChanged, this,
                               [this] { Notify(QString()); });
    // Teams are objects inside the copy: a change within one shows up in its own signal, so each
    // gets its own subscription.
    SubscribeTeam("TeamHome");
    SubscribeTeam("TeamAway");
    if (m_session) {
        // Boards opened earlier may show the sides swapped: this one starts in their order.
        m_isSwapPlayers = m_session->IsScoreboardRotated();
        // Queued: the copy is taken between two events of the main window, never in the middle of
        // an update of the managed game, and a burst of updates is taken once.
        m_subscriptions << connect(m_session, &IScoreboardSession::ActiveGameUpdated, this,
                                   &BaseScoreboardViewModel::OnActiveGameUpdated);
        // The member pointer is virtual: a sport's override of SwapSides runs, not just this
        // class's.
        m_subscriptions << connect(m_session, &IScoreboardSession::RotateScoreboard, this,
                                   &BaseScoreboardViewModel::SwapSides, Qt::QueuedConnection);
    }
}

BaseScoreboardViewModel::~BaseScoreboardViewModel() = default;

void BaseScoreboardViewModel::SubscribeTeam(const char *name)
{
    // A copy without such a team gives null here and is skipped.
    if (auto *team = qobject_cast<BaseDataModel *>(Read(name).value<QObject *>()))
        m_subscriptions << connect(team, &BaseDataModel::PropertyChanged, this, [this] {
            // Both names are announced because the swap decides on which side this team stands.
            Notify("LeftPlayerName");
            Notify("RightPlayerName");
        });
}

void BaseScoreboardViewModel::Destroy()
{
    // Disconnecting does not recall calls already posted to the event loop; they still arrive and
    // stop at this flag. A second Destroy finds empty lists and changes nothing.
    m_destroyed = true;
    for (const QMetaObject::Connection &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
    for (const QMetaObject::Connection &subscription : std::as_const(m_windowSubscriptions))
        disconnect(subscription);
    m_windowSubscriptions.clear();
}

void BaseScoreboardViewModel::Reset()
{
    if (m_opponentHome)
        m_opponentHome->Reset();
    if (m_opponentAway)
        m_opponentAway->Reset();
}

void BaseScoreboardViewModel::SetOpponentHome(BaseScoreboardOpponent *opponent)
{
    if (opponent == m_opponentHome)
        return;
    // The previous opponent is not deleted here; those made in the constructor live on as children
    // of the board.
    m_opponentHome = opponent;
    Notify("OpponentHome");
}

void BaseScoreboardViewModel::SetOpponentAway(BaseScoreboardOpponent *opponent)
{
    if (opponent == m_opponentAway)
        return;
    m_opponentAway = opponent;
    Notify("OpponentAway");
}

// Following the managed game ------------------------------------------------------------------

void BaseScoreboardViewModel::OnActiveGameUpdated()
{
    // Three signals in one burst post one call: the first sets m_updateQueued and the other two
    // return here.
    if (m_destroyed || m_updateQueued)
        return;
    m_updateQueued = true;
    QMetaObject::invokeMethod(this, &BaseScoreboardViewModel::UpdateInternalState, Qt::QueuedConnection);
}

void BaseScoreboardViewModel::UpdateInternalState()
{
    // Cleared before the checks, so an early return does not block later updates.
    m_updateQueued = false;
    if (m_destroyed || !m_session || !m_ops.Update)
        return;
    const Model::BaseDataModel *active = m_session->ActiveGame();
    // No managed game, or one of another sport: the board keeps what it shows.
    if (!active)
        return;
    // Taken before the update, which overwrites the ID. With 5 shown and 8 taken over, a swapped
    // board goes back to unswapped; with 0, nothing was shown yet, and the order taken from the
    // session stays.
    const int shownGame = Read("ID").toInt();
    m_ops.Update(m_game, active);
    // The side order is the managed game's: a board that takes another game over starts it unswapped.
    if (m_isSwapPlayers && shownGame != 0 && Read("ID").toInt() != shownGame)
        SwapSides();
}

void BaseScoreboardViewModel::OnModelUpdated(const QString &name)
{
    // A change on either side announces both left and right, since the copy's names say home or
    // away and not where the side is shown.
    if (name == QLatin1String("OpponentHome") || name == QLatin1String("OpponentAway")) {
        Notify("LeftPlayerName");
        Notify("RightPlayerName");
    } else if (name == QLatin1String("ScoreHome") || name == QLatin1String("ScoreAway")) {
        Notify("LeftPlayerScore");
        Notify("RightPlayerScore");
    } else if (name == QLatin1String("ScoreHistoryHome") || name == QLatin1String("ScoreHistoryAway")) {
        Notify("ScoreHistory");
    }
}

void BaseScoreboardViewModel::OnModelConfigUpdated(const QString &name)
{
    // Colours come from the copy's Config object, so their changes arrive here and not in
    // OnModelUpdated.
    if (name == QLatin1String("TeamColorHome") || name == QLatin1String("TeamColorAway")) {
        Notify("LeftPlayerColor");
        Notify("RightPlayerColor");
    }
}

void BaseScoreboardViewModel::SwapSides()
{
    if (m_destroyed)
        return;
    // Flipped before the notifications, because bindings read the getters again on hearing them.
    // With home 21 and away 15, the left score goes from 21 to 15 while the copy stays as it is.
    m_isSwapPlayers = !m_isSwapPlayers;
    for (const char *name : {"LeftPlayer", "LeftPlayerName", "LeftPlayerColor", "LeftPlayerScore", "RightPlayer",
                             "RightPlayerName", "RightPlayerColor", "RightPlayerScore", "ScoreHistory"})
        Notify(QLatin1StringView(name));
}

// Reading --------------------------------------------------------------------------------------

QVariant BaseScoreboardViewModel::ReadBySide(OpponentSide side, const char *home, const char *away) const
{
    // A name the record does not have gives an invalid value, which the getters turn into an empty
    // string or map.
    return Read(side == OpponentSide::Home ? home : away);
}

OpponentSide BaseScoreboardViewModel::LeftPlayer() const
{
    return m_isSwapPlayers ? OpponentSide::Away : OpponentSide::Home;
}

OpponentSide BaseScoreboardViewModel::RightPlayer() const
{
    return m_isSwapPlayers ? OpponentSide::Home : OpponentSide::Away;
}

// The team's short name wins; without a team, or with an empty short name, the opponent text of
// the game record is used.
QString BaseScoreboardViewModel::SideName(OpponentSide side) const
{
    const QObject *team = ReadBySide(side, "TeamHome", "TeamAway").value<QObject *>();
    const QString shortName = team ? team->property("ShortName").toString() : QString();
    if (!shortName.isEmpty())
        return shortName;
    return ReadBySide(side, "OpponentHome", "OpponentAway").toString();
}

QString BaseScoreboardViewModel::LeftPlayerName() const
{
    return SideName(LeftPlayer());
}

QString BaseScoreboardViewModel::RightPlayerName() const
{
    return SideName(RightPlayer());
}

QString BaseScoreboardViewModel::LeftPlayerScore() const
{
    return ReadBySide(LeftPlayer(), "ScoreHome", "ScoreAway").toString();
}

QString BaseScoreboardViewModel::RightPlayerScore() const
{
    return ReadBySide(RightPlayer(), "ScoreHome", "ScoreAway").toString();
}

QString BaseScoreboardViewModel::LeftPlayerColor() const
{
    // Without a Config object the colour is an empty string.
    const QObject *config = Read("Config").value<QObject *>();
    return config ? config->property(LeftPlayer() == OpponentSide::Home ? "TeamColorHome" : "TeamColorAway").toString()
                  : QString();
}

QString BaseScoreboardViewModel::RightPlayerColor() const
{
    const QObject *config = Read("Config").value<QObject *>();
    return config ? config->property(RightPlayer() == OpponentSide::Home ? "TeamColorHome" : "TeamColorAway").toString()
                  : QString();
}

QVariantMap BaseScoreboardViewModel::LeftPlayerScoreHistory() const
{
    return ReadBySide(LeftPlayer(), "ScoreHistoryHome", "ScoreHistoryAway").toMap();
}

QVariantMap BaseScoreboardViewModel::RightPlayerScoreHistory() const
{
    return ReadBySide(RightPlayer(), "ScoreHistoryHome", "ScoreHistoryAway").toMap();
}

QString BaseScoreboardViewModel::ScoreHistory() const
{
    // The sport's function gets the side now on the left, so the text follows a swap; a sport
    // without one shows an empty history.
    return m_ops.ScoreHistory ? m_ops.ScoreHistory(m_game, LeftPlayer()) : QString();
}

// Full screen ----------------------------------------------------------------------------------

void BaseScoreboardViewModel::SetWindow(QWindow *window)
{
    // The old window is let go first, otherwise hiding it later would end a board that has moved
    // to another window.
    for (const QMetaObject::Connection &subscription : std::as_const(m_windowSubscriptions))
        disconnect(subscription);
    m_windowSubscriptions.clear();
    m_window = window;
    // A null window just detaches the board, and an ended board does not subscribe again.
    if (!window || m_destroyed)
        return;
    m_windowSubscriptions << connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        SetIsFullscreen(state == Qt::WindowFullScreen);
    });
    // Closing the window ends the board: it stops following the game.
    m_windowSubscriptions << connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            Destroy();
    });
    // Covers a window deleted without being hidden first.
    m_windowSubscriptions << connect(window, &QObject::destroyed, this, [this] { Destroy(); });
    // The signal reports only changes, so a window that is already full screen has to be read
    // once.
    SetIsFullscreen(window->windowStates().testFlag(Qt::WindowFullScreen));
}

void BaseScoreboardViewModel::GoFullscreen()
{
    // The flag is not set here: IsFullscreen follows the window's state signal, and so also
    // changes made outside the board.
    if (m_window && !m_destroyed)
        m_window->showFullScreen();
}

void BaseScoreboardViewModel::LeaveFullscreen()
{
    // Tested first so that a merely maximized window is not shrunk to normal size.
    if (m_window && !m_destroyed && m_window->windowStates().testFlag(Qt::WindowFullScreen))
        m_window->showNormal();
}

void BaseScoreboardViewModel::ToggleFullscreen()
{
    // Asks the window itself and not m_isFullscreen, which changes only when the state signal
    // arrives.
    if (m_window && m_window->windowStates().testFlag(Qt::WindowFullScreen))
        LeaveFullscreen();
    else
        GoFullscreen();
}

void BaseScoreboardViewModel::SetIsFullscreen(bool value)
{
    if (m_isFullscreen == value)
        return;
    m_isFullscreen = value;
    Notify("IsFullscreen");
    // It is the negation of IsFullscreen, so both change together.
    Notify("IsFullscreenAvailable");
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
