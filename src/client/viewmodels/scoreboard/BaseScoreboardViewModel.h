#pragma once

#include "api/enums/OpponentSide.h"
#include "client/commands/ICommand.h"
#include "client/model/BaseDataModel.h"
#include "client/viewmodels/scoreboard/BaseScoreboardOpponent.h"
#include "client/viewmodels/scoreboard/ScoreboardRecordOps.h"

#include <QPointer>
#include <QVariantMap>
#include <QWindow>

namespace Kelvane::Client::ViewModels::Scoreboard {

class IScoreboardSession;

// Base of the boards' view models: a private copy of the managed game, refreshed through a queued
// call after every change of the managed game (so a board never reads the record in the middle of
// an update), the sides on the left and right with a swap of the board's own, and full screen.
class BaseScoreboardViewModel : public Model::BaseDataModel
{
    Q_OBJECT

    Q_PROPERTY(Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardOpponent *OpponentHome READ OpponentHome NOTIFY OpponentHomeChanged)
    Q_PROPERTY(Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardOpponent *OpponentAway READ OpponentAway NOTIFY OpponentAwayChanged)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoFullscreenCommand READ GoFullscreenCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::BaseDataModel *Game READ Game CONSTANT)
    KELVANE_READONLY_PROPERTY(bool, IsFullscreen)
    KELVANE_READONLY_PROPERTY(bool, IsFullscreenAvailable)
    KELVANE_READONLY_PROPERTY(Kelvane::Api::Enums::OpponentSide, LeftPlayer)
    KELVANE_READONLY_PROPERTY(Kelvane::Api::Enums::OpponentSide, RightPlayer)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerName)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerName)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerScore)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerScore)
    KELVANE_READONLY_PROPERTY(QString, LeftPlayerColor)
    KELVANE_READONLY_PROPERTY(QString, RightPlayerColor)
    KELVANE_READONLY_PROPERTY(QVariantMap, LeftPlayerScoreHistory)
    KELVANE_READONLY_PROPERTY(QVariantMap, RightPlayerScoreHistory)
    KELVANE_READONLY_PROPERTY(QString, ScoreHistory)

public:
    ~BaseScoreboardViewModel() override;

    [[nodiscard]] BaseScoreboardOpponent *OpponentHome() const { return m_opponentHome; }
    [[nodiscard]] BaseScoreboardOpponent *OpponentAway() const { return m_opponentAway; }
    void SetOpponentHome(BaseScoreboardOpponent *opponent);
    void SetOpponentAway(BaseScoreboardOpponent *opponent);
    Q_SIGNAL void OpponentHomeChanged();
    Q_SIGNAL void OpponentAwayChanged();

    [[nodiscard]] Commands::ICommand *GoFullscreenCommand() const { return m_goFullscreenCommand; }
    // The board's own copy; never replaced.
    [[nodiscard]] Model::BaseDataModel *Game() const { return m_game; }

    [[nodiscard]] bool IsFullscreen() const { return m_isFullscreen; }
    [[nodiscard]] bool IsFullscreenAvailable() const { return !m_isFullscreen; }
    [[nodiscard]] Api::Enums::OpponentSide LeftPlayer() const;
    [[nodiscard]] Api::Enums::OpponentSide RightPlayer() const;
    [[nodiscard]] QString LeftPlayerName() const;
    [[nodiscard]] QString RightPlayerName() const;
    [[nodiscard]] QString LeftPlayerScore() const;
    [[nodiscard]] QString RightPlayerScore() const;
    [[nodiscard]] QString LeftPlayerColor() const;
    [[nodiscard]] QString RightPlayerColor() const;
    [[nodiscard]] QVariantMap LeftPlayerScoreHistory() const;
    [[nodiscard]] QVariantMap RightPlayerScoreHistory() const;
    [[nodiscard]] QString ScoreHistory() const;

    // The board's window: full screen acts on it, and closing it ends the board.
    void SetWindow(QWindow *window);
    [[nodiscard]] QWindow *Window() const { return m_window; }
    // A desktop window has no system way out of full screen: Esc leaves it, F11 toggles it.
    Q_INVOKABLE void LeaveFullscreen();
    Q_INVOKABLE void ToggleFullscreen();

    // Ends every subscription; queued work still on its way does nothing.
    void Destroy() override;
    void Reset() override;
    [[nodiscard]] bool IsDestroyed() const { return m_destroyed; }

protected:
    // copy: a new, empty record of the sport's type, owned from here on.
    BaseScoreboardViewModel(Model::BaseDataModel *copy, ScoreboardRecordOps ops, IScoreboardSession *session,
                            QObject *parent);

    // Takes the managed game over (the sport's constructor calls it once).
    void OnActiveGameUpdated();
    virtual void SwapSides();
    virtual void OnModelUpdated(const QString &propertyName);

    [[nodiscard]] bool IsSwapped() const { return m_isSwapPlayers; }
    [[nodiscard]] QVariant Read(const char *name) const { return m_game->property(name); }
    [[nodiscard]] QVariant ReadBySide(Api::Enums::OpponentSide side, const char *home, const char *away) const;

private:
    void GoFullscreen();
    void SetIsFullscreen(bool value);
    void UpdateInternalState();
    void OnModelConfigUpdated(const QString &name);
    void SubscribeTeam(const char *name);
    [[nodiscard]] QString SideName(Api::Enums::OpponentSide side) const;

    Model::BaseDataModel *m_game = nullptr;
    ScoreboardRecordOps m_ops;
    QPointer<IScoreboardSession> m_session;
    QPointer<QWindow> m_window;
    BaseScoreboardOpponent *m_opponentHome = nullptr;
    BaseScoreboardOpponent *m_opponentAway = nullptr;
    Commands::ICommand *m_goFullscreenCommand = nullptr;
    QList<QMetaObject::Connection> m_subscriptions;
    QList<QMetaObject::Connection> m_windowSubscriptions;
    bool m_isFullscreen = false;
    bool m_isSwapPlayers = false;
    bool m_updateQueued = false;
    bool m_destroyed = false;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
