#pragma once

#include "GameDriver.h"

#include <QtTest>

// One scripted command that the service must accept; its answer's data lands in `g`.
#define DO(path)                                                                                  \
    do {                                                                                          \
        const GameAnswer answer_ = d.post(path);                                                  \
        QVERIFY2(answer_.isOk(), qPrintable(QString(path) + u' ' + QString::fromUtf8(answer_.describe()))); \
        g = answer_.data();                                                                       \
    } while (false)

// Undoes the last event; the answer's data lands in `g`.
#define UNDO()                                                                                    \
    do {                                                                                          \
        const GameAnswer answer_ = d.get(QStringLiteral("games/undolastevent?gameID=%1").arg(id)); \
        QVERIFY2(answer_.isOk(), answer_.describe());                                             \
        g = answer_.data();                                                                       \
    } while (false)

// One scripted command that the service must refuse with `code`, leaving the game as it was.
#define REFUSED(path, expected)                                                                     \
    do {                                                                                          \
        const QJsonObject before_ = poll(d, id);                                                  \
        const GameAnswer answer_ = d.post(path);                                                  \
        QCOMPARE(answer_.status(), QStringLiteral("Error"));                                      \
        QCOMPARE(answer_.code(), expected);                                                         \
        QCOMPARE(poll(d, id), before_);                                                           \
    } while (false)

// The last event completed the game: the answer in `g` says so, offers no undo, and undo and
// completion are refused as for any complete game.
#define COMPLETED_BY_ITSELF()                                                                     \
    do {                                                                                          \
        QCOMPARE(num(g, "Status"), 4);                                                            \
        QVERIFY(!g.value(QLatin1String("isEnabledUndo")).toBool());                               \
        QVERIFY(!poll(d, id).value(QLatin1String("isEnabledUndo")).toBool());                     \
        QCOMPARE(d.get(QStringLiteral("games/undolastevent?gameID=%1").arg(id)).code(), 6);       \
        QCOMPARE(d.get(QStringLiteral("games/completegame?gameID=%1").arg(id)).code(), 6);        \
    } while (false)

inline QJsonObject poll(GameDriver &d, int id)
{
    return d.post(QStringLiteral("games/getupdate?gameID=%1").arg(id)).data();
}

inline int num(const QJsonObject &g, const char *key)
{
    return g.value(QLatin1String(key)).toInt(-999);
}

inline QString score(const QJsonObject &g)
{
    return g.value(QLatin1String("Score")).toString();
}

inline QJsonObject object(const QJsonObject &g, const char *key)
{
    return g.value(QLatin1String(key)).toObject();
}

inline QList<int> ints(const QJsonObject &g, const char *key)
{
    QList<int> out;
    for (const QJsonValue &v : g.value(QLatin1String(key)).toArray())
        out.append(v.toInt());
    return out;
}
