#pragma once

#include "core/StandinRequest.h"
#include "GameEngine.h"
#include "LiveGame.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Standin {

class GameEngine;
class LeagueStore;

// Every route whose first segment is "games" or a sport's route: the live games list and creation,
// the common operations on one game (take-over, poll, undo, completion, ticker, message, colours,
// danger mode) and each sport's commands, over an in-memory store of live games.
class GameRouter : public RouteHandler
{
public:
    // Reads seed["liveGames"] (built-in demo games when it is absent), seed["teams"] for the sides'
    // names and seed["operators"] for the operators that seeded games are held by.
    explicit GameRouter(const QJsonObject &seed);
    ~GameRouter() override;

    void reset(const QJsonObject &seed);
    // The championships, leagues and teams a game's nested objects are answered from, as they are
    // at the time of the answer, and the chats "CountXMsg" is counted from; without a store they are
    // null and no count is given.
    void setStore(const LeagueStore *store) { m_store = store; }

    std::optional<StandinReply> handle(const StandinRequest &request) override;
    void advance(qint64 nowMs) override;

    // The whole contract of a game as a poll of the viewer would answer it ("IsActive" is true for the
    // operator who manages the game; viewer -1 sees it as that operator does), or nothing for an unknown id.
    [[nodiscard]] std::optional<QJsonObject> game(qint64 id, qint64 viewer = -1) const;
    [[nodiscard]] QList<qint64> gameIds() const;
    // The sport ids that have an engine here.
    [[nodiscard]] QList<int> sports() const;
    // Each sport route with the commands it takes.
    [[nodiscard]] QList<QPair<QString, QList<CommandRoute>>> sportRoutes() const;

private:
    struct Caller
    {
        qint64 operatorId;
        QString login;
    };

    StandinReply handleGames(const StandinRequest &request);
    StandinReply handleSport(const GameEngine &engine, const StandinRequest &request);
    StandinReply listGames(const StandinRequest &request);
    StandinReply createGame(const StandinRequest &request);
    std::optional<StandinReply> fillFromLeague(QJsonObject &seedGame, const LeagueStore *store) const;
    StandinReply manage(LiveGame &game, const StandinRequest &request);
    StandinReply undo(LiveGame &game, const StandinRequest &request);
    StandinReply completeGame(LiveGame &game, const StandinRequest &request);
    StandinReply textBody(const StandinRequest &request, bool ticker);
    StandinReply changeColor(LiveGame &game, const StandinRequest &request);
    StandinReply danger(LiveGame &game, const StandinRequest &request, bool on);
    // A refusal when the caller may not command the game, or nothing.
    std::optional<StandinReply> checkCommandable(const LiveGame &game, const StandinRequest &request) const;

    LiveGame *find(qint64 id);
    const GameEngine *engineForSport(int sport) const;
    qint64 addGame(const QJsonObject &seedGame, qint64 nowMs);
    QJsonObject contract(LiveGame &game, qint64 viewer) const;
    static QJsonObject baseContract(const QJsonObject &contract);
    void pushUndo(LiveGame &game, const LiveGameState &before);
    QString teamName(qint64 teamId) const;
    QString operatorName(const QString &login) const;
    QJsonArray defaultLiveGames() const;

    std::vector<std::unique_ptr<GameEngine>> m_engines;
    QHash<QString, const GameEngine *> m_byRoute;
    QHash<int, const GameEngine *> m_bySport;
    std::map<qint64, LiveGame> m_games;
    QHash<qint64, QString> m_teamNames;
    QHash<QString, QJsonObject> m_operators; // by login
    qint64 m_nowMs = 0;
    const LeagueStore *m_store = nullptr;
};

} // namespace Standin
