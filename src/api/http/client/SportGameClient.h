/*
 * Builds request paths for one sport's route and posts them without a body. A named command passes
 * its action and sender to GameCommand or SideCommand, which complete the pattern and hand it to
 * Command; commands with other parameters call Command directly. Command fills in the route and
 * the arguments and returns the task of the base client's Post. The route, set at construction, is
 * the state that the commands share.
 */
#pragma once

#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// The commands that several sports' own routes take alike: the same path and sender on each route.
// They are protected here; a sport's client makes public the ones its route has.
template <class T>
class SportGameClient : public BaseGameClient<T>
{
public:
    using typename BaseGameClient<T>::Answer;
    using Side = Enums::OpponentSide;

protected:
    // The text is copied into a QString, so the pointer is needed during the call alone. Give the
    // route without slashes, since the patterns add their own.
    explicit SportGameClient(const char *route)
        : m_route(QString::fromLatin1(route))
    {
    }

    [[nodiscard]] const QString &Route() const { return m_route; }

    // A command without a body on the sport's route: {0} in `literal` is the route, {1}, {2}, ... the
    // arguments.
    template <class... Args>
    QCoro::Task<Answer> Command(QString literal, QString sender, const Args &...args) const
    {
        // The route goes first, so the caller's own arguments start at {1}. This is a plain
        // return, not a co_await: the path is formatted during the call.
        return BaseGameClient<T>::Post(RoutePath::Format(std::move(literal), m_route, args...), std::move(sender));
    }

    // "<route>/<action>?gameID=<id>", sent under `sender`.
    QCoro::Task<Answer> GameCommand(const char *action, const char *sender, int gameId) const
    {
        // The action becomes part of the pattern before the numbers are filled in: "pause" with
        // game 7 on the route "tennis" gives "tennis/pause?gameID=7".
        return Command(QStringLiteral("{0}/") + QLatin1String(action) + QStringLiteral("?gameID={1}"),
                       QString::fromLatin1(sender), gameId);
    }

    // "<route>/<action>?gameID=<id>&nomPlayer=<side>", sent under `sender`.
    QCoro::Task<Answer> SideCommand(const char *action, const char *sender, int gameId, Side side) const
    {
        // The same construction with the side as {2}, so the order of the arguments after the
        // sender must stay game, then side.
        return Command(QStringLiteral("{0}/") + QLatin1String(action) + QStringLiteral("?gameID={1}&nomPlayer={2}"),
                       QString::fromLatin1(sender), gameId, side);
    }

    QCoro::Task<Answer> Start(int gameId) { return GameCommand("start", "Start", gameId); }
    QCoro::Task<Answer> Pause(int gameId) { return GameCommand("pause", "Pause", gameId); }
    // Names no side; TeamTimeout sends the same action and sender with nomPlayer added.
    QCoro::Task<Answer> Timeout(int gameId) { return GameCommand("timeout", "Timeout", gameId); }
    // The timeout that one side takes, on the routes that name it.
    QCoro::Task<Answer> TeamTimeout(int gameId, Side side) { return SideCommand("timeout", "Timeout", gameId, side); }
    QCoro::Task<Answer> Resume(int gameId) { return GameCommand("resume", "Resume", gameId); }
    QCoro::Task<Answer> Break(int gameId) { return GameCommand("break", "Break", gameId); }
    QCoro::Task<Answer> ResumeBreak(int gameId) { return GameCommand("resumebreak", "ResumeBreak", gameId); }
    // SoccerClient's StartOvertime posts to this same action under another sender, so a changed
    // path has to be changed there too.
    QCoro::Task<Answer> BeginOvertime(int gameId) { return GameCommand("periodovertime", "BeginOvertime", gameId); }
    QCoro::Task<Answer> BeginBullits(int gameId) { return GameCommand("periodbullit", "BeginBullits", gameId); }
    QCoro::Task<Answer> Goal(int gameId, Side side) { return SideCommand("goal", "Goal", gameId, side); }
    QCoro::Task<Answer> ConfirmGoal(int gameId, Side side) { return SideCommand("goalconfirm", "ConfirmGoal", gameId, side); }

    // A scored and a missed bullit share the action "goalbullit"; the fixed result parameter, 1 or
    // 0, tells them apart.
    QCoro::Task<Answer> GoalBullit(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/goalbullit?gameID={1}&nomPlayer={2}&result=1"),
                       QStringLiteral("GoalBullit"), gameId, side);
    }

    QCoro::Task<Answer> MissBullit(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/goalbullit?gameID={1}&nomPlayer={2}&result=0"),
                       QStringLiteral("MissBullit"), gameId, side);
    }

    QCoro::Task<Answer> Penalty(int gameId, Side side) { return SideCommand("penalty", "Penalty", gameId, side); }
    QCoro::Task<Answer> Foul(int gameId, Side side) { return SideCommand("foul", "Foul", gameId, side); }
    QCoro::Task<Answer> RemovePlayer(int gameId, Side side) { return SideCommand("removeplayer", "RemovePlayer", gameId, side); }
    QCoro::Task<Answer> YellowCard(int gameId, Side side) { return SideCommand("yellowcard", "YellowCard", gameId, side); }
    QCoro::Task<Answer> RedCard(int gameId, Side side) { return SideCommand("redcard", "RedCard", gameId, side); }
    QCoro::Task<Answer> CornerKick(int gameId, Side side) { return SideCommand("cornerkick", "CornerKick", gameId, side); }
    QCoro::Task<Answer> Possession(int gameId, Side side) { return SideCommand("posession", "Possession", gameId, side); }
    QCoro::Task<Answer> Serve(int gameId, Side side) { return SideCommand("serve", "Serve", gameId, side); }
    QCoro::Task<Answer> Point(int gameId, Side side) { return SideCommand("point", "Point", gameId, side); }

    // Written out because GameCommand has no place for a second parameter. The time goes into the
    // path as given, without a range check.
    QCoro::Task<Answer> EditGameTime(int gameId, int time)
    {
        return Command(QStringLiteral("{0}/changetime?gameID={1}&time={2}"), QStringLiteral("EditGameTime"), gameId,
                       time);
    }

    QCoro::Task<Answer> PauseGameTimeWithoutBlock(int gameId)
    {
        return GameCommand("pausetime", "PauseGameTimeWithoutBlock", gameId);
    }
    QCoro::Task<Answer> Shot(int gameId, Side side) { return SideCommand("shot", "Shot", gameId, side); }
    // The action in the path and the sender are separate strings and may differ, as here with
    // "shotongoal" and "ShotOnTarget"; renaming the method must leave the action alone.
    QCoro::Task<Answer> ShotOnTarget(int gameId, Side side) { return SideCommand("shotongoal", "ShotOnTarget", gameId, side); }
    QCoro::Task<Answer> Out(int gameId, Side side) { return SideCommand("ballout", "Out", gameId, side); }
    QCoro::Task<Answer> StartVAR(int gameId) { return GameCommand("varstart", "StartVAR", gameId); }
    QCoro::Task<Answer> StopVAR(int gameId) { return GameCommand("varstop", "StopVAR", gameId); }

private:
    // Fills {0} in each path that Command builds; no method changes it after construction.
    QString m_route;
};

} // namespace Kelvane::Api::Http::Client
