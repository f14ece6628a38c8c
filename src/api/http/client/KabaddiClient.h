/*
 * Sends kabaddi commands through the sport base: time and break commands are base methods made
 * public, while points, attacks and the restoring of players have their own path patterns. The
 * point methods fix their value in the pattern, so scoring takes just a game and a side. Instance
 * creates one client on first use and keeps returning it.
 */
#pragma once

#include "api/datacontract/response/KabaddiGameContract.h"
#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of kabaddi games on the "kabaddi" route; each answers with the whole game state.
class KabaddiClient : public SportGameClient<DataContract::Response::KabaddiGameContract>
{
public:
    KabaddiClient()
        : SportGameClient(ROUTE)
    {
    }

    [[nodiscard]] static KabaddiClient *Instance()
    {
        if (!_instance)
            _instance = new KabaddiClient();
        return _instance;
    }

    using SportGameClient::Start;
    using SportGameClient::Pause;
    using SportGameClient::PauseGameTimeWithoutBlock;
    using SportGameClient::Timeout;
    using SportGameClient::Resume;
    using SportGameClient::Break;
    using SportGameClient::ResumeBreak;
    using SportGameClient::RemovePlayer;

    QCoro::Task<Answer> OnePoint(int gameId, Enums::OpponentSide side)
    {
        // Shares the "point" path with TwoPoint: game 7 and a side of value 1 give
        // "kabaddi/point?gameID=7&nomPlayer=1&value=1". Another score would need a pattern of its
        // own.
        return Command(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}&value=1"), QStringLiteral("OnePoint"), gameId,
                       side);
    }

    QCoro::Task<Answer> TwoPoint(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}&value=2"), QStringLiteral("TwoPoint"), gameId,
                       side);
    }

    QCoro::Task<Answer> Attack(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/attack?gameID={1}&nomPlayer={2}"), QStringLiteral("Attack"), gameId, side);
    }

    QCoro::Task<Answer> StopAttack(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/stopattack?gameID={1}&nomPlayer={2}"), QStringLiteral("StopAttack"), gameId,
                       side);
    }

    QCoro::Task<Answer> RestorePlayer(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/restoreplayer?gameID={1}&nomPlayer={2}"), QStringLiteral("RestorePlayer"),
                       gameId, side);
    }

    QCoro::Task<Answer> RestoreAllPlayers(int gameId, Enums::OpponentSide side)
    {
        // The side still goes along, so the request names one side rather than the whole game.
        return Command(QStringLiteral("{0}/restoreallplayers?gameID={1}&nomPlayer={2}"),
                       QStringLiteral("RestoreAllPlayers"), gameId, side);
    }

    QCoro::Task<Answer> RemoveAndRestorePlayer(int gameId, Enums::OpponentSide side)
    {
        // One request to "removeplayerrest", not RemovePlayer followed by RestorePlayer, so the
        // caller awaits a single answer.
        return Command(QStringLiteral("{0}/removeplayerrest?gameID={1}&nomPlayer={2}"),
                       QStringLiteral("RemoveAndRestorePlayer"), gameId, side);
    }

private:
    static constexpr const char *ROUTE = "kabaddi";

    // Inline lets the header define the pointer, with one definition shared by every source file
    // that includes it.
    static inline KabaddiClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
