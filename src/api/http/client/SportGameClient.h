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

protected:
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
        return BaseGameClient<T>::Post(RoutePath::Format(std::move(literal), m_route, args...), std::move(sender));
    }

    QCoro::Task<Answer> Start(int gameId)
    {
        return Command(QStringLiteral("{0}/start?gameID={1}"), QStringLiteral("Start"), gameId);
    }

    QCoro::Task<Answer> Pause(int gameId)
    {
        return Command(QStringLiteral("{0}/pause?gameID={1}"), QStringLiteral("Pause"), gameId);
    }

    QCoro::Task<Answer> Timeout(int gameId)
    {
        return Command(QStringLiteral("{0}/timeout?gameID={1}"), QStringLiteral("Timeout"), gameId);
    }

    // The timeout that one side takes, on the routes that name it.
    QCoro::Task<Answer> TeamTimeout(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/timeout?gameID={1}&nomPlayer={2}"), QStringLiteral("Timeout"), gameId, side);
    }

    QCoro::Task<Answer> Resume(int gameId)
    {
        return Command(QStringLiteral("{0}/resume?gameID={1}"), QStringLiteral("Resume"), gameId);
    }

    QCoro::Task<Answer> Break(int gameId)
    {
        return Command(QStringLiteral("{0}/break?gameID={1}"), QStringLiteral("Break"), gameId);
    }

    QCoro::Task<Answer> ResumeBreak(int gameId)
    {
        return Command(QStringLiteral("{0}/resumebreak?gameID={1}"), QStringLiteral("ResumeBreak"), gameId);
    }

    QCoro::Task<Answer> BeginOvertime(int gameId)
    {
        return Command(QStringLiteral("{0}/periodovertime?gameID={1}"), QStringLiteral("BeginOvertime"), gameId);
    }

    QCoro::Task<Answer> BeginBullits(int gameId)
    {
        return Command(QStringLiteral("{0}/periodbullit?gameID={1}"), QStringLiteral("BeginBullits"), gameId);
    }

    QCoro::Task<Answer> Goal(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/goal?gameID={1}&nomPlayer={2}"), QStringLiteral("Goal"), gameId, side);
    }

    QCoro::Task<Answer> ConfirmGoal(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/goalconfirm?gameID={1}&nomPlayer={2}"), QStringLiteral("ConfirmGoal"),
                       gameId, side);
    }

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

    QCoro::Task<Answer> Penalty(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/penalty?gameID={1}&nomPlayer={2}"), QStringLiteral("Penalty"), gameId, side);
    }

    QCoro::Task<Answer> Foul(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/foul?gameID={1}&nomPlayer={2}"), QStringLiteral("Foul"), gameId, side);
    }

    QCoro::Task<Answer> RemovePlayer(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/removeplayer?gameID={1}&nomPlayer={2}"), QStringLiteral("RemovePlayer"),
                       gameId, side);
    }

    QCoro::Task<Answer> YellowCard(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/yellowcard?gameID={1}&nomPlayer={2}"), QStringLiteral("YellowCard"),
                       gameId, side);
    }

    QCoro::Task<Answer> RedCard(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/redcard?gameID={1}&nomPlayer={2}"), QStringLiteral("RedCard"), gameId, side);
    }

    QCoro::Task<Answer> CornerKick(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/cornerkick?gameID={1}&nomPlayer={2}"), QStringLiteral("CornerKick"),
                       gameId, side);
    }

    QCoro::Task<Answer> Possession(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/posession?gameID={1}&nomPlayer={2}"), QStringLiteral("Possession"),
                       gameId, side);
    }

    QCoro::Task<Answer> Serve(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/serve?gameID={1}&nomPlayer={2}"), QStringLiteral("Serve"), gameId, side);
    }

    QCoro::Task<Answer> Point(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}"), QStringLiteral("Point"), gameId, side);
    }

    QCoro::Task<Answer> EditGameTime(int gameId, int time)
    {
        return Command(QStringLiteral("{0}/changetime?gameID={1}&time={2}"), QStringLiteral("EditGameTime"), gameId,
                       time);
    }

    QCoro::Task<Answer> PauseGameTimeWithoutBlock(int gameId)
    {
        return Command(QStringLiteral("{0}/pausetime?gameID={1}"), QStringLiteral("PauseGameTimeWithoutBlock"), gameId);
    }

    QCoro::Task<Answer> Shot(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/shot?gameID={1}&nomPlayer={2}"), QStringLiteral("Shot"), gameId, side);
    }

    QCoro::Task<Answer> ShotOnTarget(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/shotongoal?gameID={1}&nomPlayer={2}"), QStringLiteral("ShotOnTarget"),
                       gameId, side);
    }

    QCoro::Task<Answer> Out(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/ballout?gameID={1}&nomPlayer={2}"), QStringLiteral("Out"), gameId, side);
    }

    QCoro::Task<Answer> StartVAR(int gameId)
    {
        return Command(QStringLiteral("{0}/varstart?gameID={1}"), QStringLiteral("StartVAR"), gameId);
    }

    QCoro::Task<Answer> StopVAR(int gameId)
    {
        return Command(QStringLiteral("{0}/varstop?gameID={1}"), QStringLiteral("StopVAR"), gameId);
    }

private:
    QString m_route;
};

} // namespace Kelvane::Api::Http::Client
