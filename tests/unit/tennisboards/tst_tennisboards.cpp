// The tennis boards' view model on real tennis records: what each change of the managed game
// makes the board redraw, the serve markers, a swap of the board's sides, sets whose text the
// service sent half broken, and a board opened without a tennis game.
#include "TennisBoardFixture.h"

#include "client/model/data/VolleyballGame.h"

#include <QSignalSpy>
#include <QTest>

using namespace TennisBoards;

namespace {

// The names the board raised while `act` ran and its queued copy was taken.
template <class Act>
QStringList Heard(Board &board, Act act)
{
    QSignalSpy spy(board.vm.get(), &BaseDataModel::PropertyChanged);
    act();
    QCoreApplication::processEvents();
    QStringList names;
    for (const QList<QVariant> &arguments : std::as_const(spy))
        names << arguments.at(0).toString();
    return names;
}

const QString Rally = QStringLiteral("1:0|6:4;3:6|30:15");

} // namespace

class TestTennisBoards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changesRedrawWhatTheyShow_data();
    void changesRedrawWhatTheyShow();
    void serveMarkers_data();
    void serveMarkers();
    void swapMovesEverySideAndTwiceRestores();
    void setsWithAHalfBrokenEntry();
    void rowsInTheOrderOfTheSets_data();
    void rowsInTheOrderOfTheSets();
    void withoutATennisGameTheBoardShowsAnEmptyRecord();
};

void TestTennisBoards::changesRedrawWhatTheyShow_data()
{
    QTest::addColumn<QJsonObject>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("serve") << QJsonObject{{"ServePlayer", 2}}
                           << QStringList{"IsLeftPlayerServe", "IsRightPlayerServe"};
    QTest::newRow("serve lost to nobody") << QJsonObject{{"ServePlayer", 0}}
                                          << QStringList{"IsLeftPlayerServe", "IsRightPlayerServe"};
    QTest::newRow("a point") << QJsonObject{{"Score", "1:0|6:4;3:6|40:15"}}
                             << QStringList{"LeftPlayerScore", "RightPlayerScore"};
    QTest::newRow("a set won") << QJsonObject{{"Score", "2:0|6:4;6:3|0:0"}}
                               << QStringList{"LeftPlayerScore", "RightPlayerScore", "LeftPlayerMatchScore",
                                              "RightPlayerMatchScore"};
    QTest::newRow("period status") << QJsonObject{{"PeriodStatus", 13}} << QStringList{"ShowScore"};
    QTest::newRow("team colour") << QJsonObject{{"Config", QJsonObject{{"ColorTeam2", "#FF00FF00"}}}}
                                 << QStringList{"LeftPlayerColor", "RightPlayerColor"};
    QTest::newRow("opponent name") << QJsonObject{{"Op1", "Rangers"}}
                                   << QStringList{"LeftPlayerName", "RightPlayerName"};
    // Copied, but shown by no tennis board.
    QTest::newRow("fault") << QJsonObject{{"Fault", 0}} << QStringList{};
    QTest::newRow("tie-break flag") << QJsonObject{{"isTieBreak", false}} << QStringList{};
    QTest::newRow("game status") << QJsonObject{{"StatusGame", 5}} << QStringList{};
    QTest::newRow("points and warm-up") << QJsonObject{{"Point1", 1}, {"Point2", 0}, {"WarmupTime", 30}}
                                        << QStringList{};
}

void TestTennisBoards::changesRedrawWhatTheyShow()
{
    QFETCH(QJsonObject, change);
    QFETCH(QStringList, expected);
    QJsonObject before = Play(Rally);
    Board board(before);
    QTRY_COMPARE(board.Text("LeftPlayerName"), QStringLiteral("ROV"));

    // The record raises both score-history maps on every copy (and the team records some of their
    // own), so the sets text and both rows are redrawn even by an answer that changes nothing.
    const QStringList always = Heard(board, [&] { board.Answer(before); });
    for (const char *name : {"ScoreHistory", "LeftPlayerScoreHistory", "RightPlayerScoreHistory"})
        QCOMPARE(always.count(QLatin1String(name)), 2);

    for (auto it = change.begin(); it != change.end(); ++it)
        before.insert(it.key(), it.value());
    QStringList heard = Heard(board, [&] { board.Answer(before); });
    for (const QString &name : always)
        heard.removeOne(name);
    heard.removeDuplicates();
    QCOMPARE(heard, expected);
}

void TestTennisBoards::serveMarkers_data()
{
    QTest::addColumn<int>("server");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::newRow("home serves") << 1 << false << true << false;
    QTest::newRow("away serves") << 2 << false << false << true;
    QTest::newRow("home serves, swapped") << 1 << true << false << true;
    QTest::newRow("away serves, swapped") << 2 << true << true << false;
    QTest::newRow("nobody named") << 0 << false << false << false;
    QTest::newRow("nobody named, swapped") << 0 << true << false << false;
}

void TestTennisBoards::serveMarkers()
{
    QFETCH(int, server);
    QFETCH(bool, swapped);
    QFETCH(bool, left);
    QFETCH(bool, right);
    Board board(Play(Rally, server));
    QTRY_COMPARE(board.Text("LeftPlayerName"), QStringLiteral("ROV"));
    if (swapped) {
        Q_EMIT board.session.RotateScoreboard();
        QTRY_COMPARE(board.Text("LeftPlayerName"), QStringLiteral("UTD"));
    }
    QCOMPARE(board.Read("IsLeftPlayerServe").toBool(), left);
    QCOMPARE(board.Read("IsRightPlayerServe").toBool(), right);
}

void TestTennisBoards::swapMovesEverySideAndTwiceRestores()
{
    // Home won the first set 6:4, away the second 6:3; home leads the third 2:1 and the game 30:15.
    Board board(Play(QStringLiteral("1:1|6:4;3:6|30:15"), 1));
    QTRY_COMPARE(board.Text("LeftPlayerName"), QStringLiteral("ROV"));
    const char *const sides[] = {"LeftPlayerName",        "RightPlayerName",        "LeftPlayerScore",
                                 "RightPlayerScore",      "LeftPlayerColor",        "RightPlayerColor",
                                 "LeftPlayerMatchScore",  "RightPlayerMatchScore",  "IsLeftPlayerServe",
                                 "IsRightPlayerServe",    "LeftPlayerScoreHistory", "RightPlayerScoreHistory",
                                 "ScoreHistory"};
    QVariantMap first;
    for (const char *name : sides)
        first.insert(QLatin1String(name), board.Read(name));
    QCOMPARE(board.Row("LeftPlayerScoreHistory"), Ints({6, 3}));
    QCOMPARE(board.Row("RightPlayerScoreHistory"), Ints({4, 6}));

    const QStringList heard = Heard(board, [&] { Q_EMIT board.session.RotateScoreboard(); });
    QCOMPARE(heard, (QStringList{"LeftPlayer", "LeftPlayerName", "LeftPlayerColor", "LeftPlayerScore", "RightPlayer",
                                 "RightPlayerName", "RightPlayerColor", "RightPlayerScore", "ScoreHistory",
                                 "LeftPlayerMatchScore", "RightPlayerMatchScore", "IsLeftPlayerServe",
                                 "IsRightPlayerServe", "LeftPlayerScoreHistory", "RightPlayerScoreHistory"}));
    QCOMPARE(board.Text("LeftPlayerName"), QStringLiteral("UTD"));
    QCOMPARE(board.Text("LeftPlayerScore"), QStringLiteral("15"));
    QCOMPARE(board.Text("LeftPlayerMatchScore"), QStringLiteral("1"));
    QVERIFY(!board.Read("IsLeftPlayerServe").toBool());
    QVERIFY(board.Read("IsRightPlayerServe").toBool());
    QCOMPARE(board.Row("LeftPlayerScoreHistory"), Ints({4, 6}));
    QCOMPARE(board.Row("RightPlayerScoreHistory"), Ints({6, 3}));
    QCOMPARE(board.Text("ScoreHistory"), QStringLiteral("4:6 6:3"));
    QCOMPARE(board.Read("LeftPlayerColor"), first.value("RightPlayerColor"));

    Q_EMIT board.session.RotateScoreboard();
    QTRY_COMPARE(board.Text("LeftPlayerName"), QStringLiteral("ROV"));
    for (const char *name : sides)
        QCOMPARE(board.Read(name), first.value(QLatin1String(name)));
}

void TestTennisBoards::setsWithAHalfBrokenEntry()
{
    // The second set's home games came through as no number: that set is missing from home's row
    // only, and the sets text leaves the whole set out.
    Board board(Play(QStringLiteral("1:1|6:4;x:6;7:6|0:0")));
    QTRY_COMPARE(board.Text("LeftPlayerName"), QStringLiteral("ROV"));
    QCOMPARE(board.Row("LeftPlayerScoreHistory"), Ints({6, 7}));
    QCOMPARE(board.Row("RightPlayerScoreHistory"), Ints({4, 6, 6}));
    QCOMPARE(board.Text("ScoreHistory"), QStringLiteral("6:4 7:6"));

    // The next answer mends it; the rows hear of the change although the maps change in place.
    const QStringList heard = Heard(board, [&] { board.Answer(Play(QStringLiteral("1:1|6:4;3:6;7:6|0:0"))); });
    QVERIFY(heard.contains(QStringLiteral("LeftPlayerScoreHistory")));
    QCOMPARE(board.Row("LeftPlayerScoreHistory"), Ints({6, 3, 7}));
    QCOMPARE(board.Text("ScoreHistory"), QStringLiteral("6:4 3:6 7:6"));
}

void TestTennisBoards::rowsInTheOrderOfTheSets_data()
{
    QTest::addColumn<QVariantMap>("history");
    QTest::addColumn<QVariantList>("row");
    QTest::newRow("none") << QVariantMap{} << QVariantList{};
    QTest::newRow("three sets") << QVariantMap{{"0", 6}, {"1", 3}, {"2", 7}} << Ints({6, 3, 7});
    // Keys are texts: "10" sorts before "2" as text, not as a set number.
    QTest::newRow("past the ninth set") << QVariantMap{{"10", 11}, {"2", 3}, {"1", 2}} << Ints({2, 3, 11});
    QTest::newRow("a key that is no set") << QVariantMap{{"x", 9}, {"0", 4}} << Ints({4});
}

void TestTennisBoards::rowsInTheOrderOfTheSets()
{
    QFETCH(QVariantMap, history);
    QFETCH(QVariantList, row);
    QCOMPARE(TennisScoreboardViewModel::ScoreHistoryValues(history), row);
}

void TestTennisBoards::withoutATennisGameTheBoardShowsAnEmptyRecord()
{
    Board board(Play(Rally), false);
    Kelvane::Client::Model::Data::VolleyballGame volleyball;
    volleyball.setOpponentHome(QStringLiteral("Spikers"));
    board.session.Game = &volleyball;
    Q_EMIT board.session.ActiveGameUpdated();
    QCoreApplication::processEvents();

    // Neither no game nor a game of another sport gives the board anything to copy.
    QCOMPARE(board.Text("LeftPlayerName"), QString());
    QCOMPARE(board.Text("RightPlayerName"), QString());
    for (const char *zero : {"LeftPlayerScore", "RightPlayerScore", "LeftPlayerMatchScore", "RightPlayerMatchScore"})
        QCOMPARE(board.Text(zero), QStringLiteral("0"));
    QVERIFY(!board.Read("IsLeftPlayerServe").toBool());
    QVERIFY(!board.Read("IsRightPlayerServe").toBool());
    QVERIFY(board.Row("LeftPlayerScoreHistory").isEmpty());
    QVERIFY(board.Row("RightPlayerScoreHistory").isEmpty());
    QCOMPARE(board.Text("ScoreHistory"), QString());
    QVERIFY(board.Read("ShowScore").toBool());

    // Once a tennis game is managed the board follows it.
    board.session.Game = board.game.get();
    Q_EMIT board.session.ActiveGameUpdated();
    QTRY_COMPARE(board.Text("LeftPlayerName"), QStringLiteral("ROV"));
    QCOMPARE(board.Text("LeftPlayerScore"), QStringLiteral("30"));
    QVERIFY(board.Read("IsLeftPlayerServe").toBool());
}

QTEST_MAIN(TestTennisBoards)
#include "tst_tennisboards.moc"
