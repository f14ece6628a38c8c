#pragma once

#include "api/datacontract/response/BoxingGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of boxing bouts on the "boxing" route; each answers with the whole game state.
class BoxingClient final : public BaseGameClient<DataContract::Response::BoxingGameContract>
{
public:
    BoxingClient() = default;

    [[nodiscard]] static BoxingClient *Instance()
    {
        if (!_instance)
            _instance = new BoxingClient();
        return _instance;
    }

    QCoro::Task<Answer> Start(int gameID)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/start?gameID={1}"), Route(), gameID),
                    QStringLiteral("Start"));
    }

    QCoro::Task<Answer> Pause(int gameID)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/pause?gameID={1}"), Route(), gameID),
                    QStringLiteral("Pause"));
    }

    QCoro::Task<Answer> Timeout(int gameID)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/timeout?gameID={1}"), Route(), gameID),
                    QStringLiteral("Timeout"));
    }

    QCoro::Task<Answer> Resume(int gameID)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resume?gameID={1}"), Route(), gameID),
                    QStringLiteral("Resume"));
    }

    QCoro::Task<Answer> Break(int gameID)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/break?gameID={1}"), Route(), gameID),
                    QStringLiteral("Break"));
    }

    QCoro::Task<Answer> ResumeBreake(int gameID)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resumebreak?gameID={1}"), Route(), gameID),
                    QStringLiteral("ResumeBreake"));
    }

    QCoro::Task<Answer> Points(int gameID, Enums::OpponentSide side, int points)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/points?gameID={1}&nomPlayer={2}&value={3}"), Route(), gameID, side, points),
                    QStringLiteral("Points"));
    }

    QCoro::Task<Answer> KnockOut(int gameID, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/knockout?gameID={1}&nomPlayer={2}"), Route(), gameID, side),
                    QStringLiteral("KnockOut"));
    }

private:
    static constexpr const char *ROUTE = "boxing";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline BoxingClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
