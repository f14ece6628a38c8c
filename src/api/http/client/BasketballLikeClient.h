/*
 * Adds the basketball commands on top of SportGameClient. Most methods pass a path pattern, a
 * sender name for the log and the pattern's values to the inherited Command, while Timeout relies
 * on the base's TeamTimeout. The using lines offer chosen base commands in the public part, so a
 * sport's client gets them together with the ones written here.
 */
#pragma once

#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// The commands that the basketball and ice basketball routes share: points, team fouls and free
// throws, a timeout of one side.
template <class T>
class BasketballLikeClient : public SportGameClient<T>
{
    using Base = SportGameClient<T>;

public:
    using typename Base::Answer;

    using Base::Start;
    using Base::Pause;
    using Base::Resume;
    using Base::Possession;
    using Base::EditGameTime;
    using Base::PauseGameTimeWithoutBlock;

    QCoro::Task<Answer> Timeout(int gameId, Enums::OpponentSide side)
    {
        // The base is a template that depends on T, so its members are found only through
        // "this->".
        return this->TeamTimeout(gameId, side);
    }

    QCoro::Task<Answer> FreeThrow(int gameId, Enums::OpponentSide side)
    {
        // The route says "penalty" while the log's sender says "FreeThrow"; look for both names
        // when tracing a request.
        return this->Command(QStringLiteral("{0}/penalty?gameID={1}&nomPlayer={2}"), QStringLiteral("FreeThrow"),
                             gameId, side);
    }

    QCoro::Task<Answer> Goal(int gameId, Enums::OpponentSide side, int point)
    {
        // The values after the sender fill the pattern from {1} on, in order: game 7 with 3 points
        // ends in "gameID=7", the side, then "point=3". Swapping arguments would still compile
        // where both are numbers.
        return this->Command(QStringLiteral("{0}/goal?gameID={1}&nomPlayer={2}&point={3}"), QStringLiteral("Goal"),
                             gameId, side, point);
    }

    QCoro::Task<Answer> StartOvertime(int gameId)
    {
        return this->Command(QStringLiteral("{0}/overtime?gameID={1}"), QStringLiteral("StartOvertime"), gameId);
    }

    // These two routes spell the parameter "gameId".
    QCoro::Task<Answer> Break(int gameId)
    {
        return this->Command(QStringLiteral("{0}/break?gameId={1}"), QStringLiteral("Break"), gameId);
    }

    QCoro::Task<Answer> ResumeBreak(int gameId)
    {
        return this->Command(QStringLiteral("{0}/resumebreak?gameId={1}"), QStringLiteral("ResumeBreak"), gameId);
    }

    QCoro::Task<Answer> Foul(int gameId, Enums::OpponentSide side)
    {
        // Three foul routes differ only in their ending: "foulteam" here, "foulteamresult" in
        // AddTeamFoul and "foulteamcomplete" in ResumeAfterFoul.
        return this->Command(QStringLiteral("{0}/foulteam?gameID={1}&nomPlayer={2}"), QStringLiteral("Foul"), gameId,
                             side);
    }

    QCoro::Task<Answer> AddTeamFoul(int gameId, Enums::OpponentSide side)
    {
        return this->Command(QStringLiteral("{0}/foulteamresult?gameID={1}&nomPlayer={2}"),
                             QStringLiteral("AddTeamFoul"), gameId, side);
    }

    QCoro::Task<Answer> ResumeAfterFoul(int gameId, Enums::OpponentSide side)
    {
        return this->Command(QStringLiteral("{0}/foulteamcomplete?gameID={1}&nomPlayer={2}"),
                             QStringLiteral("ResumeAfterFoul"), gameId, side);
    }

    QCoro::Task<Answer> SetFreeThrowCount(int gameId, Enums::OpponentSide side, int count)
    {
        // The count is passed on as given, with no range check here.
        return this->Command(QStringLiteral("{0}/setfreethrow?gameID={1}&nomPlayer={2}&count={3}"),
                             QStringLiteral("SetFreeThrowCount"), gameId, side, count);
    }

    QCoro::Task<Answer> FreeThrowResult(int gameId, Enums::OpponentSide side, int result)
    {
        // Differs from SetFreeThrowCount in route and last parameter, "result" instead of "count";
        // the number is likewise unchecked.
        return this->Command(QStringLiteral("{0}/freethrowresult?gameID={1}&nomPlayer={2}&result={3}"),
                             QStringLiteral("FreeThrowResult"), gameId, side, result);
    }

protected:
    using Base::Base;
};

} // namespace Kelvane::Api::Http::Client
