#pragma once

#include "api/datacontract/request/GameRequest.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>

namespace Kelvane::Client::Model::Data {
class Game;
}

namespace Kelvane::Client::Model {

// The live games of the service as records, the creation of a game, and the game that the operator
// takes over (the active game), whose every update is passed on to the scoreboards.
class GameModel : public QObject
{
    Q_OBJECT

public:
    using GamePtr = std::shared_ptr<Data::Game>;

    explicit GameModel(QObject *parent = nullptr);
    ~GameModel() override;

    // The records of the last good answer, in its order; a plain list (follow GamesListUpdated).
    [[nodiscard]] const QList<GamePtr> &Games() const { return m_Games; }
    [[nodiscard]] GamePtr ActiveGame() const { return m_ActiveGame; }
    // Some listed game is active.
    [[nodiscard]] bool HasActiveGame() const;

    // Whether a refused take-over may be forced: only with the debug mode on, which nothing in the
    // program turns on, and the setting for several active games.
    [[nodiscard]] static bool CanForceSelection(bool multiActiveGameSetting);

    // Both start the request and return at once; the result comes as an event. When reloads
    // overlap, the answer of the latest one fills the list and older answers are dropped. A failed
    // reload keeps the list (and the active game) of the last good answer, and says nothing when the
    // service ended the session meanwhile: the session-ended dialog says it.
    void UpdateGames();
    void CreateGame(const Api::DataContract::Request::GameRequest &request);
    // Raises exactly one of ManageFailed, HasActive or ManageSuccess. What the list already tells
    // (no game, a game no longer listed or complete, another game active) is raised before it
    // returns; otherwise the league is asked to hand the game over, and ManageSuccess comes only
    // with its agreement, ManageFailed with its refusal (nothing when the session ended meanwhile:
    // the session-ended dialog says it). A pick while a take-over waits for its answer is dropped.
    void ManageGame(const GamePtr &game, bool force);
    [[nodiscard]] bool IsTakeOverPending() const { return m_TakeOverPending; }

Q_SIGNALS:
    void GamesListUpdated();
    void Error(const QString &message);
    void GameCreated();
    void GameCreationFailed(const QString &message);
    void HasActive(const Kelvane::Client::Model::GameModel::GamePtr &game);
    void ManageSuccess(const Kelvane::Client::Model::GameModel::GamePtr &game);
    void ManageFailed(const QString &message);
    // A take-over went out or got its answer (IsTakeOverPending flipped).
    void TakeOverPendingChanged();
    // The active record raised Updated; the argument is that record.
    void ActiveGameUpdated(Kelvane::Client::Model::Data::Game *game);

private:
    QCoro::Task<> UpdateGamesAsync(quint64 generation);
    QCoro::Task<> CreateGameAsync(Api::DataContract::Request::GameRequest request);
    QCoro::Task<> TakeOverAsync(GamePtr game);
    void SetActiveGame(const GamePtr &game);

    QList<GamePtr> m_Games;
    GamePtr m_ActiveGame;
    QMetaObject::Connection m_ActiveWatch;
    quint64 m_Generation = 0;
    // 401 answers seen by the transport so far.
    quint64 m_SessionEnds = 0;
    bool m_TakeOverPending = false;
};

} // namespace Kelvane::Client::Model
