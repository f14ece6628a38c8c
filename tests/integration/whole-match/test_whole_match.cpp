// One whole game of each sport family against the league stand-in on loopback, played through the
// sport's view model, service, API client and page: every button the page offers is pressed in
// every situation it is offered in, each request must be accepted, and after every answer the
// page's texts show what the stand-in holds.
#include "WholeMatchDriver.h"

#include "../../support/StandinSession.h"

#include "client/resources/games/Basket.h"

#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace WholeMatch;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::Resources::Games::Basket;

Q_DECLARE_METATYPE(QList<WholeMatch::SideCheck>)

namespace {

// The side's score: the first part of the stand-in's score text.
const SideCheck kScore{QStringLiteral("PlayerScore"), [](const QJsonObject &g, OpponentSide s) { return ScorePart(g, s, 0); }};

// The running set, game or frame (the set sports, tennis, billiard): the score text's third part.
const SideCheck kRunning{QStringLiteral("PlayerScore"), [](const QJsonObject &g, OpponentSide s) { return ScorePart(g, s, 2); }};

// Cricket's runs, as the stand-in counts them.
const SideCheck kRuns{QStringLiteral("PlayerScore"), [](const QJsonObject &g, OpponentSide s) { return Member(g, s, "Points1", "Points2"); }};

// Hockey's fouls: the second part of the score text.
const SideCheck kFoulsPart1{QStringLiteral("PlayerFouls"), [](const QJsonObject &g, OpponentSide s) { return ScorePart(g, s, 1); }};

// Basketball's fouls, and the free throw under way while a series is: counted from the throws
// already taken, and the throws awarded.
const SideCheck kFouls{QStringLiteral("PlayerFouls"),
                       [](const QJsonObject &g, OpponentSide s) { return Member(g, s, "Foul1", "Foul2"); }};
const SideCheck kFreeThrows{QStringLiteral("PlayerFreeThrowsStatus"), [](const QJsonObject &g, OpponentSide s) {
    const QJsonObject info = g.value(QLatin1String(s == OpponentSide::Home ? "FoulTeam1" : "FoulTeam2")).toObject();
    const int awarded = info.value(QLatin1String("ThrowAppointed")).toInt();
    const qsizetype taken = info.value(QLatin1String("Results")).toArray().size();
    if (!info.value(QLatin1String("Active")).toBool() || awarded == 0 || taken >= awarded)
        return QString();
    return QStringLiteral("%1 %2 %3 %4").arg(Basket::ThrowsTitle()).arg(taken + 1).arg(Basket::ThrowsOf()).arg(awarded);
}};

} // namespace

class TestWholeMatch : public QObject, protected StandinSession
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void wholeMatch_data();
    void wholeMatch();

private:
    FakeShell m_shell;
    FakeSession m_session;
    std::unique_ptr<ActionLogCapture> m_log;
};

void TestWholeMatch::initTestCase()
{
    QVERIFY(StartStandin());
    GameManageContext::SetCurrent({&m_shell, &m_session});
    m_log = std::make_unique<ActionLogCapture>();
}

void TestWholeMatch::cleanupTestCase()
{
    m_log.reset();
    StopStandin();
}

void TestWholeMatch::init()
{
    QCOMPARE(m_control->post(QStringLiteral("_control/reset"), QByteArray("{}")).status, 200);
    m_shell.Questions.clear();
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("qrc:/|\\.qml|QML|TypeError|ReferenceError|[Bb]inding loop|[Pp]olish(\\(\\))? loop")));
}

void TestWholeMatch::cleanup()
{
    m_shell.AnswerAllNo();
    m_shell.Questions.clear();
}

void TestWholeMatch::wholeMatch_data()
{
    QTest::addColumn<int>("sport");
    QTest::addColumn<int>("game");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QList<SideCheck>>("checks");

    // Live games of the stand-in's seed. Where a shoot-out decides, its rounds alternate until it does.
    const QStringList shootout{"GoalBullit:L", "MissBullit:R", "GoalBullit:L", "MissBullit:R", "GoalBullit:L",
                               "MissBullit:R", "GoalBullit:L", "MissBullit:R", "GoalBullit:L", "MissBullit:R", "Complete"};
    // 102: three periods of 20 minutes, an overtime of 5; the fouls are the score's second part.
    QTest::newRow("hockey") << 2 << 102
                            << QStringList{"StartGame", "Goal:L", "PauseGame", "Color:L=#1E88E5", "Color:R=#e53935", "Time=600",
                                           "ResumeGame", "Ticker", "Tech", "CompletePeriod", "StartPeriod", "Goal:R",
                                           "CompletePeriod", "StartPeriod", "CompletePeriod", "StartOvertime",
                                           "CompletePeriod", "StartBullits"} + shootout
                            << QList<SideCheck>{kScore, kFoulsPart1};
    // The football family: soccer (101: two halves of 45 minutes, overtime of 15), futsal (115) and
    // handball (110) on the futsal page.
    const QStringList football{"StartGame", "Goal:L", "Pause", "Color:L=#1E88E5", "Color:R=#e53935", "Time=600",
                               "ResumeGame", "Ticker", "Tech", "CompletePeriod", "StartPeriod", "Goal:R",
                               "CompletePeriod", "StartOvertime", "CompletePeriod", "StartBullits"};
    QTest::newRow("soccer") << 1 << 101 << football + shootout << QList<SideCheck>{kScore};
    QTest::newRow("futsal") << 14 << 115 << football + shootout << QList<SideCheck>{kScore};
    QTest::newRow("handball") << 8 << 110 << football + shootout << QList<SideCheck>{kScore};
    // Basketball (103: four periods of 10 minutes, overtime of 5) and ice basketball (124).
    const QStringList basketball{"StartGame", "TwoPoint:L", "ThreePoint:R", "Foul:L", "TwoFreeThrow:R",
                                 "PointFreeThrow:R", "MissFreeThrow:R", "BackInGame:L", "Foul:R", "BackInGame:R", "PauseGame", "Color:L=#1E88E5",
                                 "Color:R=#e53935", "Time=300", "ResumeGame", "Ticker", "Tech", "CompletePeriod",
                                 "StartPeriod", "CompletePeriod", "StartPeriod", "CompletePeriod", "StartPeriod",
                                 "CompletePeriod", "StartOvertime", "OnePoint:L", "CompleteOvertime", "Complete"};
    QTest::newRow("basketball") << 3 << 103 << basketball << QList<SideCheck>{kScore, kFouls, kFreeThrows};
    QTest::newRow("ice basketball") << 3001 << 124 << basketball << QList<SideCheck>{kScore, kFouls, kFreeThrows};
    // The penalty series: hockey (120), basketball (121) and futsal (122) shoot-outs.
    // Three goals to none after three rounds of five decide, and the deciding kick ends the series:
    // a first shot still offered after it is pressed.
    const QStringList penalties{"StartGame", "FirstShoot:L", "GoalPenalty:L", "MissPenalty:R", "Ticker", "Tech",
                                "Color:L=#1E88E5", "GoalPenalty:L", "MissPenalty:R", "GoalPenalty:L", "MissPenalty:R",
                                "FirstShoot:L"};
    QTest::newRow("hockey shoot-out") << 201 << 120 << penalties << QList<SideCheck>{kScore};
    QTest::newRow("basketball shoot-out") << 301 << 121 << penalties << QList<SideCheck>{kScore};
    QTest::newRow("futsal penalties") << 1401 << 122 << penalties << QList<SideCheck>{kScore};
    // The set sports: beach volleyball (108), two sets to win.
    QTest::newRow("beach volleyball") << 29 << 108
                                      << QStringList{"Start", "Rally:L", "Rally:R", "Ticker", "Tech", "Color:L=#1E88E5",
                                                     "Rally:L*30", "Rally:L*30"}
                                      << QList<SideCheck>{kRunning};
    // Tennis (104), two sets to win.
    QTest::newRow("tennis") << 4 << 104
                            << QStringList{"StartWarmUp", "StartGame", "Rally:L", "Rally:R", "Ticker", "Tech",
                                           "Color:L=#1E88E5", "Rally:L*24", "Rally:L*24"}
                            << QList<SideCheck>{kRunning};
    // Billiard (114), three frames of 8 to win.
    QTest::newRow("billiard") << 12 << 114
                              << QStringList{"Rally:L", "Serve:L", "Miss:L", "Rally:R", "Serve:R", "Miss:R", "Ticker", "Tech", "Color:L=#1E88E5", "Rally:L*30"}
                              << QList<SideCheck>{kRunning};
    // Rounds (123), three rounds to win.
    QTest::newRow("rounds") << 609 << 123
                            << QStringList{"StartGame", "LeftPlayerPoint", "RightPlayerPoint", "Draw", "Ticker", "Tech",
                                           "Color:L=#1E88E5", "LeftPlayerPoint*3"}
                            << QList<SideCheck>{kScore};
    // Darts (117), three legs of 501 to win: nine darts a leg for the left, misses for the right.
    const QStringList leg{"Throw:L", "Point:T20*3", "Throw:R", "Miss*3", "Throw:L", "Point:T20*3", "Throw:R", "Miss*3",
                          "Throw:L", "Point:T20", "Point:T19", "Point:D12"};
    QTest::newRow("darts") << 21 << 117 << QStringList{"Ticker", "Tech", "Color:L=#1E88E5"} + leg + leg + leg
                           << QList<SideCheck>{};
    // Kabaddi (125), two halves of 20 minutes, raids of 30 seconds.
    QTest::newRow("kabaddi") << 6601 << 125
                             << QStringList{"StartGame", "Attack:L", "TwoPoint:L", "StopAttack", "Attack:R", "OnePoint:R",
                                            "StopAttack", "Pause", "Color:L=#1E88E5", "ResumeGame", "Ticker",
                                            "Tech", "CompletePeriod", "StartPeriod", "Attack:L", "OnePoint:L", "StopAttack",
                                            "CompletePeriod", "Complete"}
                             << QList<SideCheck>{kScore};
    // Cricket (118), two innings: the end of the last one ends the match.
    QTest::newRow("cricket") << 66 << 118
                             << QStringList{"StartGame", "Serve:L", "FourPoint:R", "CompleteBall", "Serve:L", "SixPoint:R",
                                            "CompleteBall", "Ticker", "Tech", "Color:L=#1E88E5", "CompleteOver",
                                            "StartOver", "CompleteInning", "Serve:R", "OnePoint:L", "CompleteBall",
                                            "CompleteOver", "StartOver", "CompleteInning"}
                             << QList<SideCheck>{kRuns};
    // Boxing (111), twelve rounds of 3 minutes: a knock-out decides, the operator completes the bout.
    QTest::newRow("boxing") << 9 << 111
                            << QStringList{"!KnockOut", "StartGame", "OnePoint:L", "TwoPoint:R", "Ticker", "Tech", "Color:L=#1E88E5",
                                           "CompletePeriod", "StartPeriod", "FivePoint:L", "KnockOut:L", "Complete"}
                            << QList<SideCheck>{kScore};
}

void TestWholeMatch::wholeMatch()
{
    QFETCH(int, sport);
    QFETCH(int, game);
    QFETCH(QStringList, script);
    QFETCH(QList<SideCheck>, checks);
    Driver driver(*m_server, *m_control, *m_engine, m_shell, *m_log);
    const QString opened = driver.Open(sport, game, checks);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    const QString played = driver.Play(script);
    const Tally &tally = driver.Done();
    qInfo().noquote() << QStringLiteral("WHOLE MATCH | %1 | %2 | %3 presses: %4 | %5 refused")
                             .arg(QString::fromLatin1(QTest::currentDataTag()), tally.States.join(QStringLiteral(", ")))
                             .arg(tally.Presses)
                             .arg(tally.Pressed.join(QStringLiteral(", ")))
                             .arg(tally.Refused);
    QVERIFY2(played.isEmpty(), qPrintable(played));
    QCOMPARE(tally.Refused, 0);
}

QTEST_MAIN(TestWholeMatch)
#include "test_whole_match.moc"
