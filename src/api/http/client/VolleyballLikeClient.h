#pragma once

#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// The commands that the volleyball and badminton routes share: serve, rally point, a timeout of one
// side and resuming.
template <class T>
class VolleyballLikeClient : public SportGameClient<T>
{
    using Base = SportGameClient<T>;

public:
    using typename Base::Answer;

    using Base::Point;
    using Base::Resume;

    // These routes spell the parameter of a serve "gameId".
    QCoro::Task<Answer> Serve(int gameId, Enums::OpponentSide side)
    {
        return this->Command(QStringLiteral("{0}/serve?gameId={1}&nomPlayer={2}"), QStringLiteral("Serve"), gameId,
                             side);
    }

    QCoro::Task<Answer> Timeout(int gameId, Enums::OpponentSide side) { return this->TeamTimeout(gameId, side); }

protected:
    using Base::Base;
};

} // namespace Kelvane::Api::Http::Client
