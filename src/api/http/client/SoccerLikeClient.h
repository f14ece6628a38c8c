/*
 * Publishes the commands that its base keeps protected, so that a client derived from it offers
 * them without writing them again. The one command written here, the removal of a player, goes
 * through the base's Command with an extra length argument. The constructors are inherited as
 * protected, so a derived client passes its route up through them.
 */
#pragma once

#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// The commands that the soccer and futsal routes share; removals carry their length.
template <class T>
class SoccerLikeClient : public SportGameClient<T>
{
    using Base = SportGameClient<T>;

public:
    using typename Base::Answer;

    using Base::Start;
    using Base::Pause;
    using Base::Resume;
    using Base::Goal;
    using Base::ConfirmGoal;
    using Base::Penalty;
    using Base::Foul;
    using Base::YellowCard;
    using Base::RedCard;
    using Base::CornerKick;
    using Base::GoalBullit;
    using Base::MissBullit;
    using Base::Possession;
    using Base::EditGameTime;
    using Base::Shot;
    using Base::ShotOnTarget;
    using Base::Out;
    using Base::StartVAR;
    using Base::StopVAR;

    QCoro::Task<Answer> RemovePlayer(int gameId, Enums::OpponentSide side, int timeSec)
    {
        // Hides the base's two-argument RemovePlayer, whose path has no time. Command is reached
        // through this-> because the base depends on T.
        return this->Command(QStringLiteral("{0}/removeplayer?gameID={1}&nomPlayer={2}&time={3}"),
                             QStringLiteral("RemovePlayer"), gameId, side, timeSec);
    }

protected:
    using Base::Base;
};

} // namespace Kelvane::Api::Http::Client
