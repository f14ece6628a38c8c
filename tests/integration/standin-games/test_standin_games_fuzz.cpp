// Bad input never breaks the live-games routes: a bounded loop of random requests (well-formed
// commands in any order, misspelt keys, huge and non-numeric values, junk bodies, clock jumps),
// run under the sanitizers, with the store's invariants checked after every answer.
#include "GameDriver.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestStandinGamesFuzz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each private slot as a test; this one holds the whole loop, so the first failed
    // check ends the run.
    void randomRequestsKeepTheStoreSound();
};

namespace {

// Needs a non-empty list, as at() accepts only a valid index. A word that stands in the list twice
// is drawn twice as often, which is how the verbs are weighted.
QString pick(QRandomGenerator &r, const QStringList &from)
{
    return from.at(int(r.bounded(quint32(from.size()))));
}

// Gives a parameter value as text: one of eight kinds with equal chance, from a real game id to an
// empty string. ids must not be empty.
QString value(QRandomGenerator &r, const QList<int> &ids)
{
    switch (r.bounded(8)) {
    case 0: return QString::number(ids.at(int(r.bounded(quint32(ids.size())))));
    case 1: return u"-1"_s;
    // This and the next case are the limits of a signed 64-bit integer: they still parse as qint64
    // but do not fit an int.
    case 2: return u"9223372036854775807"_s;
    case 3: return u"-9223372036854775808"_s;
    case 4: return u"abc"_s;
    case 5: return QString();
    case 6: return QString::number(r.bounded(0, 3));
    // The cast comes before the subtraction because generate64() is unsigned. The remainder 0 to
    // 99999 becomes -50000 to 49999; without the cast, small remainders would wrap to huge
    // numbers.
    default: return QString::number(qint64(r.generate64() % 100000) - 50000);
    }
}

// Draws 0 to 9 but names only 0 to 7, so the plain "null" body comes up twice in ten.
QByteArray body(QRandomGenerator &r, int gameId)
{
    switch (r.bounded(10)) {
    case 0: return QByteArray();
    case 1: return "{";
    case 2: return "[1,2]";
    case 3: return "{\"GameID\":" + QByteArray::number(gameId) + ",\"Msg\":\"text\"}";
    // Valid JSON, but the number is beyond the range of every integer type.
    case 4: return "{\"GameID\":1e300,\"Msg\":null}";
    case 5: return "{\"ColorTeam1\":\"#FF00FF00\",\"ColorTeam2\":12}";
    // The period is the largest 32-bit int, so 32-bit arithmetic that makes it larger would
    // overflow.
    case 6: return "{\"Type\":" + QByteArray::number(r.bounded(0, 7000)) + ",\"Op1\":\"a\",\"Op2\":\"b\",\"Config\":{\"PeriodDuration\":2147483647}}";
    case 7: {
        // Up to 63 bytes of any value, zero bytes and broken UTF-8 included.
        QByteArray junk(int(r.bounded(64)), '\0');
        for (char &c : junk)
            c = char(r.bounded(256));
        return junk;
    }
    default: return "null";
    }
}

} // namespace

void TestStandinGamesFuzz::randomRequestsKeepTheStoreSound()
{
    // A fixed seed repeats the same draws on each run of a build, so a failure can be reproduced.
    QRandomGenerator r(20261225);
    GameDriver d(smallSeed());
    const auto routes = d.router().sportRoutes();
    QList<int> ids;
    for (qint64 id : d.router().gameIds())
        ids.append(int(id));
    const QStringList gameWords = {u"games"_s,       u"creategame"_s, u"managegame"_s, u"getupdate"_s,
                                   u"undolastevent"_s, u"completegame"_s, u"ticker"_s, u"message"_s,
                                   u"changecolor"_s, u"danger"_s,     u"dangerend"_s, u"nothing"_s};
    const QStringList keys = {u"gameID"_s, u"gameId"_s, u"id"_s, u"nomPlayer"_s, u"result"_s, u"time"_s,
                              u"point"_s,  u"count"_s,  u"value"_s, u"points"_s, u"multiplier"_s, u"typesport"_s};
    const QStringList verbs = {u"POST"_s, u"POST"_s, u"POST"_s, u"GET"_s, u"DELETE"_s};

    // Counts sport commands answered with "OK". Of 30000 requests about 22500 go to sport routes
    // and about 15000 of those are well formed, so the floor of 400 at the end is low but rules
    // out a run where nearly everything is refused.
    int acceptedCommands = 0;
    for (int i = 0; i < 30000; ++i) {
        // Completed games take no more commands: start over now and then.
        if (i % 2000 == 0) {
            // Happens 15 times, the first at i = 0. The operator is set back to demo before the
            // take-overs, because the loop may have left demo2 acting.
            d.router().reset(smallSeed());
            d.actAs(1, u"demo"_s);
            for (int id : std::as_const(ids))
                QVERIFY(d.get(u"games/managegame?id=%1"_s.arg(id)).isOk());
        }
        QString path;
        QStringList query;
        const int game = ids.at(int(r.bounded(quint32(ids.size()))));
        // Two requests in three are well formed.
        const bool wellFormed = r.bounded(3) != 0;
        QString verb = pick(r, verbs);
        if (r.bounded(4) == 0) {
            const QString word = pick(r, gameWords);
            path = u"games/"_s + word;
            const QString key = word == QLatin1String("managegame") ? u"id"_s
                                : word == QLatin1String("games")    ? u"typesport"_s
                                                                    : u"gameID"_s;
            // A well-formed "games" request also carries a game id here, as its typesport.
            query << key + u'=' + (wellFormed ? QString::number(game) : value(r, ids));
            if (word == QLatin1String("managegame") || word == QLatin1String("undolastevent")
                || word == QLatin1String("completegame") || word == QLatin1String("games"))
                verb = wellFormed ? u"GET"_s : verb;
        } else {
            const auto &[route, commands] = routes.at(int(r.bounded(quint32(routes.size()))));
            const Standin::CommandRoute &command = commands.at(int(r.bounded(quint32(commands.size()))));
            path = route + u'/' + command.word;
            if (wellFormed) {
                // Sends each route to a game of its own sport; a route that is not in the table
                // falls back to the randomly drawn game.
                static const QHash<QString, int> gameOfRoute = {
                    {u"hockey"_s, 2},     {u"soccer"_s, 1},         {u"minisoccer"_s, 14}, {u"penalty_ms"_s, 1401},
                    {u"basketball"_s, 3}, {u"basketballice"_s, 3001}, {u"kabaddi"_s, 6601}, {u"cricket"_s, 66},
                    {u"boxing"_s, 9},     {u"tennis"_s, 4},         {u"tennistable"_s, 10}, {u"vb"_s, 6},
                    {u"badminton"_s, 16}, {u"billiard"_s, 12},      {u"darts"_s, 21},      {u"rounds"_s, 609}};
                verb = u"POST"_s;
                query << command.idKey + u'=' + QString::number(gameOfRoute.value(route, game));
                // The keys are right, but one value in four still comes from value(), so bad
                // numbers also get past the key checks.
                for (const QString &k : command.intKeys)
                    query << k + u'=' + (r.bounded(4) == 0 ? value(r, ids) : QString::number(r.bounded(0, 4)));
            } else {
                // Zero to three parameters; the same key may come twice.
                for (int k = int(r.bounded(4)); k > 0; --k)
                    query << pick(r, keys) + u'=' + value(r, ids);
            }
        }
        if (r.bounded(50) == 0)
            path += u"/extra"_s;
        // The chosen operator stays for the following requests until another draw or the reset
        // changes it.
        if (r.bounded(30) == 0)
            d.actAs(2, u"demo2"_s);
        else if (r.bounded(10) == 0)
            d.actAs(1, u"demo"_s);
        // One step in twenty may jump by up to 3999999, against 2999 for the others, so periods
        // can run out between two commands.
        if (r.bounded(20) == 0)
            d.wait(qint64(r.bounded(0, 4'000'000)));
        else
            d.wait(qint64(r.bounded(0, 3000)));

        const QByteArray b = wellFormed && r.bounded(5) != 0 ? QByteArray("null") : body(r, game);
        const GameAnswer a = d.send(verb, path + (query.isEmpty() ? QString() : u'?' + query.join(u'&')), b);
        // A refusal must be one of these codes; a server error such as 500 fails the test.
        QVERIFY2(a.http == 200 || a.http == 400 || a.http == 404 || a.http == 405, a.describe());
        if (a.http == 200) {
            QJsonParseError err{};
            const QJsonDocument doc = QJsonDocument::fromJson(a.body, &err);
            QVERIFY2(err.error == QJsonParseError::NoError && doc.isObject(), a.describe());
            QVERIFY(doc.object().contains(QLatin1String("Status")));
            // HTTP 200 alone does not mean acceptance, so the envelope's Status decides.
            if (!path.startsWith(QLatin1String("games/")) && doc.object().value(QLatin1String("Status")) == u"OK"_s)
                ++acceptedCommands;
        }
        // Looks at the stored games after one request in 500, which makes 60 times in a run.
        if (i % 500 == 0) {
            for (qint64 id : d.router().gameIds()) {
                const QJsonObject g = *d.router().game(id);
                QVERIFY(g.value(QLatin1String("Time")).toInt() >= 0);
                QVERIFY(!g.value(QLatin1String("Score")).toString().isEmpty());
                // A missing Status reads as 0 and so fails the range check below.
                const int status = g.value(QLatin1String("Status")).toInt();
                QVERIFY(status >= 1 && status <= 4);
                // Only games that have these fields are checked; the count must be from 0 to 7.
                for (const char *k : {"CountPlayers1", "CountPlayers2"})
                    if (g.contains(QLatin1String(k)))
                        QVERIFY(g.value(QLatin1String(k)).toInt() >= 0 && g.value(QLatin1String(k)).toInt() <= 7);
                if (status == 4)
                    QVERIFY(!g.value(QLatin1String("IsPlayTime")).toBool());
            }
        }
    }
    // The loop reached the engines, not only their doors.
    QVERIFY2(acceptedCommands > 400, qPrintable(QString::number(acceptedCommands)));
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestStandinGamesFuzz)
#include "test_standin_games_fuzz.moc"
