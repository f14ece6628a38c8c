#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The records of the stand-in's in-memory store, one plain struct each.
namespace Standin {

struct OperatorRecord
{
    qint32 id = 0;
    QString login;
    QString password;
    QString firstName;
    QString lastName;
    QString role;
};

struct TeamRecord
{
    qint32 id = 0;
    QString name;
    QString shortName;
    QString description;
    qint32 sport = 0;
    qint32 logoId = 0;
};

struct LeagueRecord
{
    qint32 id = 0;
    qint32 champId = 0;
    QString name;
    QString nameEn;
};

struct ChampionshipRecord
{
    qint32 id = 0;
    QString name;
    QString nameEn;
    QString description;
    qint32 sport = 0;
    qint32 logoId = 0;
    QList<qint32> teamIds; // entered teams, in entry order
};

struct ScheduledGameRecord
{
    qint32 id = 0;
    QDateTime startAt;
    qint32 champId = 0;
    qint32 homeId = 0;
    qint32 awayId = 0;
    QString description;
    qint32 leagueId = 0;
};

struct ChatMessageRecord
{
    qint64 id = 0;
    qint64 chatId = 0;
    QString text;
    qint32 lifetimeSeconds = 0;
    qint32 status = 0; // 1 = read
    qint32 senderId = 0;
    qint32 operatorId = 0; // the operator it is meant for
    qint64 createdMs = 0;
};

} // namespace Standin
