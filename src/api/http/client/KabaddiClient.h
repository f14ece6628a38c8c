#pragma once

#include "api/datacontract/response/KabaddiGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of kabaddi games on the "kabaddi" route; each answers with the whole game state.
class KabaddiClient : public BaseGameClient<DataContract::Response::KabaddiGameContract>
{
public:
    KabaddiClient() = default;

    [[nodiscard]] static KabaddiClient *Instance()
    {
        if (!_instance)
            _instance = new KabaddiClient();
        return _instance;
    }

    QCoro::Task<Answer> Start(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/start?gameID={1}"), Route(), gameId),
                    QStringLiteral("Start"));
    }

    QCoro::Task<Answer> Pause(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/pause?gameID={1}"), Route(), gameId),
                    QStringLiteral("Pause"));
    }

    QCoro::Task<Answer> PauseGameTimeWithoutBlock(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/pausetime?gameID={1}"), Route(), gameId),
                    QStringLiteral("PauseGameTimeWithoutBlock"));
    }

    QCoro::Task<Answer> Timeout(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/timeout?gameID={1}"), Route(), gameId),
                    QStringLiteral("Timeout"));
    }

    QCoro::Task<Answer> Resume(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resume?gameID={1}"), Route(), gameId),
                    QStringLiteral("Resume"));
    }

    QCoro::Task<Answer> Break(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/break?gameID={1}"), Route(), gameId),
                    QStringLiteral("Break"));
    }

    QCoro::Task<Answer> ResumeBreak(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resumebreak?gameID={1}"), Route(), gameId),
                    QStringLiteral("ResumeBreak"));
    }

    QCoro::Task<Answer> OnePoint(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}&value=1"), Route(), gameId, side),
                    QStringLiteral("OnePoint"));
    }

    QCoro::Task<Answer> TwoPoint(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}&value=2"), Route(), gameId, side),
                    QStringLiteral("TwoPoint"));
    }

    QCoro::Task<Answer> Attack(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/attack?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Attack"));
    }

    QCoro::Task<Answer> StopAttack(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/stopattack?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("StopAttack"));
    }

    QCoro::Task<Answer> RemovePlayer(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/removeplayer?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("RemovePlayer"));
    }

    QCoro::Task<Answer> RestorePlayer(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/restoreplayer?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("RestorePlayer"));
    }

    QCoro::Task<Answer> RestoreAllPlayers(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/restoreallplayers?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("RestoreAllPlayers"));
    }

    QCoro::Task<Answer> RemoveAndRestorePlayer(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/removeplayerrest?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("RemoveAndRestorePlayer"));
    }

private:
    static constexpr const char *ROUTE = "kabaddi";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline KabaddiClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
