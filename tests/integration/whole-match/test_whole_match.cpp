// One whole game of each sport family against the league stand-in on loopback, played through the
// sport's view model, service, API client and page: every button the page offers is pressed in
// every situation it is offered in, each request must be accepted, and after every answer the
// page's texts show what the stand-in holds.
#include "WholeMatchDriver.h"

#include "../../support/StandinSession.h"

#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace WholeMatch;
using Kelvane::Client::ViewModels::Games::GameManageContext;

Q_DECLARE_METATYPE(QList<WholeMatch::SideCheck>)

namespace {

// The side's score: the first part of the stand-in's score text.
const SideCheck kScore{QStringLiteral("PlayerScore"), [](const QJsonObject &g, OpponentSide s) { return ScorePart(g, s, 0); }};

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

    // The stand-in's seed: 102 hockey (three periods of 20 minutes, overtime of 5).
    QTest::newRow("hockey") << 2 << 102
                            << QStringList{"StartGame",  "Goal:L",      "Color:L=#1E88E5", "Color:R=#e53935", "Time=600",
                                           "Ticker",     "Tech",        "CompletePeriod",  "StartPeriod",     "Goal:R",
                                           "CompletePeriod", "StartPeriod", "CompletePeriod", "StartOvertime", "CompletePeriod",
                                           "StartBullits", "GoalBullit:L", "MissBullit:R"}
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
