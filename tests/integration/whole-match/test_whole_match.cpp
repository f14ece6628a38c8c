// One whole game of each sport family against the league stand-in on loopback, played through the
// sport's view model, service, API client and page: every button the page offers is pressed in
// every situation it is offered in, each request must be accepted, and after every answer the
// page's texts show what the stand-in holds.
#include "FormGame.h"
#include "WholeMatchDriver.h"

#include "../../support/StandinSession.h"

#include "client/resources/games/Basket.h"
#include "client/viewmodels/scoreboard/AppModelScoreboardSession.h"

#include <QQmlComponent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace WholeMatch;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::Resources::Games::Basket;

Q_DECLARE_METATYPE(QList<WholeMatch::SideCheck>)

namespace {
// One line of the whole-match table.
void Report(const QString &how, const QString &ending, const Tally &tally)
{
    qInfo().noquote() << QStringLiteral("WHOLE MATCH | %1 | %2 | %3 | %4 | %5 presses: %6 | %7 refused")
                             .arg(QString::fromLatin1(QTest::currentDataTag()), how, ending, tally.States.join(QStringLiteral(", ")))
                             .arg(tally.Presses)
                             .arg(tally.Pressed.join(QStringLiteral(", ")))
                             .arg(tally.Refused);
}
} // namespace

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
    void createdMatch_data();
    void createdMatch();
    void listScore_data();
    void listScore();
    void formConfig_data();
    void formConfig();

private:
    // The two score cells of the game's entry in a second client's live games list, built from the
    // list's answer; empty with `error` set when the list did not show the game.
    QPair<QString, QString> SecondClientEntry(int id, QString &error);
    // The stand-in's score text of the game.
    QString HeldScore(int id);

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

QPair<QString, QString> TestWholeMatch::SecondClientEntry(int id, QString &error)
{
    using Kelvane::Client::Model::GameModel;
    GameModel second;
    QSignalSpy listed(&second, &GameModel::GamesListUpdated);
    second.UpdateGames();
    if (!QTest::qWaitFor([&listed] { return listed.size() == 1; }, 5000)) {
        error = QStringLiteral("the second client's list did not arrive");
        return {};
    }
    const auto found = std::find_if(second.Games().cbegin(), second.Games().cend(),
                                    [id](const GameModel::GamePtr &game) { return game->ID() == id; });
    if (found == second.Games().cend()) {
        error = QStringLiteral("game %1 is not in the second client's list").arg(id);
        return {};
    }
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Kelvane/Controls/LiveGames/LiveGameListItem.qml")));
    std::unique_ptr<QObject> entry(
        component.createWithInitialProperties({{QStringLiteral("game"), QVariant::fromValue<QObject *>(found->get())}}));
    if (!entry) {
        error = component.errorString();
        return {};
    }
    QObject *homeCell = entry->findChild<QObject *>(QStringLiteral("homeScore"));
    QObject *awayCell = entry->findChild<QObject *>(QStringLiteral("awayScore"));
    if (!homeCell || !awayCell) {
        error = QStringLiteral("the entry has no score cells");
        return {};
    }
    return {homeCell->property("score").toString(), awayCell->property("score").toString()};
}

QString TestWholeMatch::HeldScore(int id)
{
    return m_control->post(QStringLiteral("games/getupdate?gameID=%1").arg(id), QByteArrayLiteral("null"))
        .data()
        .toObject()
        .value(QLatin1String("Score"))
        .toString();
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
    Report(QStringLiteral("seed game %1").arg(game), QStringLiteral("as scripted"), driver.Done());
    QVERIFY2(played.isEmpty(), qPrintable(played));
    QCOMPARE(driver.Done().Refused, 0);
}

void TestWholeMatch::createdMatch_data()
{
    QTest::addColumn<int>("sport");
    QTest::addColumn<QVariantMap>("form");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QList<SideCheck>>("checks");
    // How the sport's rules end the game, for the table.
    QTest::addColumn<QString>("ending");

    const QStringList looks{"Ticker", "Tech", "Color:L=#1E88E5"};
    // The football family: a goal, an in-game penalty and its result, a pause, two halves; nothing
    // ends the game but the operator once the last period is over.
    const QStringList football = QStringList{"StartGame", "Goal:L", "Penalty:R", "MissBullit:R", "ResumeGame", "Pause",
                                             "ResumeGame"}
        + looks + QStringList{"CompletePeriod", "StartPeriod", "Goal:R", "Goal:L", "CompletePeriod", "Complete"};
    const QString lastPeriod = QStringLiteral("last period's end, then Complete game");
    QTest::newRow("1 soccer") << 1 << QVariantMap{} << football << QList<SideCheck>{kScore} << lastPeriod;
    QTest::newRow("14 futsal") << 14 << QVariantMap{} << football << QList<SideCheck>{kScore} << lastPeriod;
    QTest::newRow("8 handball") << 8 << QVariantMap{} << football << QList<SideCheck>{kScore} << lastPeriod;
    // Hockey, the shortest period the form offers: three periods.
    QTest::newRow("2 hockey") << 2 << QVariantMap{{"HockeyPeriodDuration", 5}}
                              << QStringList{"StartGame", "Goal:L", "PauseGame", "ResumeGame"} + looks
            + QStringList{"CompletePeriod", "StartPeriod", "CompletePeriod", "StartPeriod", "Goal:R", "Goal:L",
                          "CompletePeriod", "Complete"}
                              << QList<SideCheck>{kScore, kFoulsPart1} << lastPeriod;
    // Basketball and ice basketball: four quarters, a foul with its free throws.
    const QStringList basketball = QStringList{"StartGame", "TwoPoint:L", "ThreePoint:R", "Foul:L", "TwoFreeThrow:R",
                                               "PointFreeThrow:R", "MissFreeThrow:R", "BackInGame:L", "PauseGame",
                                               "ResumeGame"}
        + looks
        + QStringList{"CompletePeriod", "StartPeriod", "CompletePeriod", "StartPeriod", "CompletePeriod", "StartPeriod",
                      "CompletePeriod", "Complete"};
    QTest::newRow("3 basketball") << 3 << QVariantMap{} << basketball << QList<SideCheck>{kScore, kFouls, kFreeThrows}
                                  << lastPeriod;
    QTest::newRow("3001 ice basketball") << 3001 << QVariantMap{} << basketball
                                         << QList<SideCheck>{kScore, kFouls, kFreeThrows} << lastPeriod;
    // The penalty series: kicks alternate until the series is decided.
    QStringList penalties = QStringList{"StartGame", "FirstShoot:L", "GoalPenalty:L", "MissPenalty:R"} + looks;
    for (int round = 0; round < 10; ++round)
        penalties << "GoalPenalty:L" << "MissPenalty:R";
    const QString kick = QStringLiteral("the deciding kick");
    QTest::newRow("201 hockey shoot-out") << 201 << QVariantMap{} << penalties << QList<SideCheck>{kScore} << kick;
    QTest::newRow("301 basketball shoot-out") << 301 << QVariantMap{} << penalties << QList<SideCheck>{kScore} << kick;
    QTest::newRow("1401 futsal penalties") << 1401 << QVariantMap{} << penalties << QList<SideCheck>{kScore} << kick;
    // The set sports: rallies won by the left side until the match is.
    const QString set = QStringLiteral("the deciding set");
    const QStringList volleyball = QStringList{"Start", "Rally:L", "Rally:R"} + looks + QStringList{"Rally:L*~"};
    // The shorter of the points per set the form offers.
    QTest::newRow("6 volleyball") << 6 << QVariantMap{{"PointsInSet", "15"}} << volleyball << QList<SideCheck>{kRunning} << set;
    QTest::newRow("29 beach volleyball") << 29 << QVariantMap{} << volleyball << QList<SideCheck>{kRunning} << set;
    QTest::newRow("601 TeqVoly") << 601 << QVariantMap{} << volleyball << QList<SideCheck>{kRunning} << set;
    QTest::newRow("16 badminton") << 16 << QVariantMap{{"PointsInSet", "11"}} << QStringList{"Rally:L", "Rally:R"} + looks + QStringList{"Rally:L*~"}
                                  << QList<SideCheck>{kRunning} << set;
    // Table tennis and teqball: the operator closes each set won on points and starts the next.
    QStringList tableTennis = QStringList{"StartGame", "StartSet", "Rally:L", "Rally:R"} + looks;
    for (int s = 0; s < 4; ++s)
        tableTennis << "Rally:L*~" << "CompleteSet" << "StartSet";
    QTest::newRow("10 table tennis") << 10 << QVariantMap{} << tableTennis << QList<SideCheck>{kRunning} << set;
    QTest::newRow("1027 teqball") << 1027 << QVariantMap{} << tableTennis << QList<SideCheck>{kRunning} << set;
    // Tennis: two sets of six games; the tie-break sport one tie-break to 10; touch tennis two
    // sets of four games.
    // Tennis with a warm-up of three minutes (the form's first choice, 0, offers none).
    QTest::newRow("4 tennis") << 4 << QVariantMap{{"WarmUpDuration", "3"}}
                              << QStringList{"StartWarmUp", "StartGame", "Rally:L", "Rally:R"} + looks
            + QStringList{"Rally:L*24", "Rally:L*24"}
                              << QList<SideCheck>{kRunning} << set;
    QTest::newRow("4001 tie-break tennis") << 4001 << QVariantMap{}
                                           << QStringList{"StartGame", "Rally:L", "Rally:R"} + looks + QStringList{"Rally:L*10"}
                                           << QList<SideCheck>{kRunning} << set;
    QTest::newRow("4002 touch tennis") << 4002 << QVariantMap{}
                                       << QStringList{"StartGame", "Rally:L", "Rally:R"} + looks
            + QStringList{"Rally:L*16", "Rally:L*16"}
                                       << QList<SideCheck>{kRunning} << set;
    // Billiard: frames of eight points, five to win.
    QTest::newRow("12 billiard") << 12 << QVariantMap{}
                                 << QStringList{"Rally:L", "Serve:L", "Miss:L", "Rally:R", "Serve:R", "Miss:R"} + looks
            + QStringList{"Rally:L*~"}
                                 << QList<SideCheck>{kRunning} << QStringLiteral("the deciding frame");
    // Darts: legs of 501, nine darts for the left and misses for the right, until the match is won.
    const QStringList leg{"Throw:L", "Point:T20*3", "Throw:R", "Miss*3", "Throw:L", "Point:T20*3", "Throw:R", "Miss*3",
                          "Throw:L", "Point:T20", "Point:T19", "Point:D12"};
    QTest::newRow("21 darts") << 21 << QVariantMap{} << looks + leg + leg + leg + leg + leg + leg + leg
                              << QList<SideCheck>{} << QStringLiteral("the deciding leg");
    // Rounds: two rounds won of three.
    QTest::newRow("609 rounds") << 609 << QVariantMap{}
                                << QStringList{"StartGame", "LeftPlayerPoint", "Draw"} + looks + QStringList{"LeftPlayerPoint"}
                                << QList<SideCheck>{kScore} << QStringLiteral("the deciding round");
    // Boxing: every round fought, then the operator completes the bout on points.
    QStringList boxing = QStringList{"StartGame", "OnePoint:L", "TwoPoint:R"} + looks + QStringList{"FivePoint:L"};
    for (int round = 1; round < 12; ++round)
        boxing << "CompletePeriod" << "StartPeriod";
    boxing << "CompletePeriod" << "Complete";
    QTest::newRow("9 boxing") << 9 << QVariantMap{} << boxing << QList<SideCheck>{kScore}
                              << QStringLiteral("the last round's end, then Complete game (on points)");
    // Cricket and cyber cricket: two innings; the end of the second ends the match.
    const QStringList cricket = QStringList{"StartGame", "Serve:L", "FourPoint:R", "CompleteBall", "Serve:L", "SixPoint:R",
                                            "CompleteBall"}
        + looks
        + QStringList{"CompleteOver", "StartOver", "CompleteInning", "Serve:R", "OnePoint:L", "CompleteBall", "CompleteOver",
                      "StartOver", "CompleteInning"};
    QTest::newRow("66 cricket") << 66 << QVariantMap{} << cricket << QList<SideCheck>{kRuns} << QStringLiteral("the last innings' end");
    QTest::newRow("661 cyber cricket") << 661 << QVariantMap{} << cricket << QList<SideCheck>{kRuns}
                                       << QStringLiteral("the last innings' end");
    // Kabaddi: two halves of raids.
    QTest::newRow("6601 kabaddi") << 6601 << QVariantMap{}
                                  << QStringList{"StartGame", "Attack:L", "TwoPoint:L", "StopAttack", "Attack:R", "OnePoint:R",
                                                 "StopAttack", "Pause", "ResumeGame"}
            + looks + QStringList{"CompletePeriod", "StartPeriod", "Attack:L", "OnePoint:L", "StopAttack", "CompletePeriod", "Complete"}
                                  << QList<SideCheck>{kScore} << lastPeriod;
}

void TestWholeMatch::createdMatch()
{
    QFETCH(int, sport);
    QFETCH(QVariantMap, form);
    QFETCH(QStringList, script);
    QFETCH(QList<SideCheck>, checks);
    QFETCH(QString, ending);
    const FormGame made = CreateFromForm(*m_app, *m_server, sport, form);
    QVERIFY2(made.Error.isEmpty(), qPrintable(made.Error));
    // The request is the form's: the sport and the features every creation sends.
    QCOMPARE(made.Request.value(QLatin1String("Type")).toInt(), sport);
    QCOMPARE(made.Request.value(QLatin1String("Config")).toObject().value(QLatin1String("Features")).toObject()
                 .value(QLatin1String("TableTennisManualSets")).toBool(), true);
    Kelvane::Client::ViewModels::Scoreboard::AppModelScoreboardSession boards(m_app.get());
    Driver driver(*m_server, *m_control, *m_engine, m_shell, *m_log);
    const QString opened = driver.Open(sport, made.Game, checks, &boards);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    const QString played = driver.Play(script);
    const QJsonObject config = made.Request.value(QLatin1String("Config")).toObject();
    Report(QStringLiteral("form: %1").arg(QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact))), ending,
           driver.Done());
    QVERIFY2(played.isEmpty(), qPrintable(played));
    QCOMPARE(driver.Done().Refused, 0);

    // The finished match in a second client's live games list: a sport won in sets, legs or frames
    // reads the sets (legs, frames) won, part 0 of the score text; any other its score as the page
    // shows it. The page itself keeps showing the last points (checked by the driver above).
    static const QList<int> wonInSets{4, 4001, 4002, 10, 1027, 6, 29, 601, 16, 12, 21};
    const BaseGameManageViewModel *vm = driver.Vm();
    const bool homeLeft = vm->LeftPlayer() == OpponentSide::Home;
    const QString pageHome = homeLeft ? vm->LeftPlayerScore() : vm->RightPlayerScore();
    const QString pageAway = homeLeft ? vm->RightPlayerScore() : vm->LeftPlayerScore();
    QString error;
    const auto [listHome, listAway] = SecondClientEntry(made.Game->ID(), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString heldScore = HeldScore(made.Game->ID());
    const QJsonObject heldGame{{QStringLiteral("Score"), heldScore}};
    const bool setsWon = wonInSets.contains(sport);
    const QString wantHome = setsWon ? ScorePart(heldGame, OpponentSide::Home, 0) : pageHome;
    const QString wantAway = setsWon ? ScorePart(heldGame, OpponentSide::Away, 0) : pageAway;
    // A finished match has no server: no serve marker on the page or on the board. And it offers
    // no command the league refuses for a complete game, in edit mode or not.
    const QStringList marks = driver.ServeMarksShown();
    const QStringList refused = driver.CompleteGameOffers();
    qInfo().noquote() << QStringLiteral("FINISHED | %1 | stand-in \"%2\" | list %3 : %4 | page %5 : %6 | wanted %7 : %8 | serve marks: %9 | offered: %10")
                             .arg(QString::fromLatin1(QTest::currentDataTag()), heldScore, listHome, listAway, pageHome,
                                  pageAway, wantHome, wantAway)
                             .arg(marks.isEmpty() ? QStringLiteral("none") : marks.join(QStringLiteral(", ")),
                                  refused.isEmpty() ? QStringLiteral("nothing refused") : refused.join(QStringLiteral(", ")));
    QCOMPARE(QStringList({listHome, listAway}), QStringList({wantHome, wantAway}));
    QVERIFY2(marks.isEmpty(), qPrintable(QStringLiteral("a finished match shows its serve marker: ") + marks.join(QStringLiteral(", "))));
    QVERIFY2(refused.isEmpty(), qPrintable(QStringLiteral("a complete game offers ") + refused.join(QStringLiteral(", "))));
}

// Every sport the creation form offers, made with the form and played a little on its page: a
// second client's live games list shows, in the game's entry, the two scores the page shows.
void TestWholeMatch::listScore_data()
{
    QTest::addColumn<int>("sport");
    QTest::addColumn<QVariantMap>("form");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QList<SideCheck>>("checks");

    const QStringList football{"StartGame", "Goal:L", "Goal:L", "Goal:R"};
    QTest::newRow("1 soccer") << 1 << QVariantMap{} << football << QList<SideCheck>{kScore};
    QTest::newRow("14 futsal") << 14 << QVariantMap{} << football << QList<SideCheck>{kScore};
    QTest::newRow("8 handball") << 8 << QVariantMap{} << football << QList<SideCheck>{kScore};
    QTest::newRow("2 hockey") << 2 << QVariantMap{} << QStringList{"StartGame", "Goal:L", "Goal:R", "Goal:L"}
                              << QList<SideCheck>{kScore, kFoulsPart1};
    const QStringList basketball{"StartGame", "TwoPoint:L", "ThreePoint:R"};
    QTest::newRow("3 basketball") << 3 << QVariantMap{} << basketball << QList<SideCheck>{kScore};
    QTest::newRow("3001 ice basketball") << 3001 << QVariantMap{} << basketball << QList<SideCheck>{kScore};
    const QStringList penalties{"StartGame", "FirstShoot:L", "GoalPenalty:L", "MissPenalty:R", "GoalPenalty:L"};
    QTest::newRow("201 hockey shoot-out") << 201 << QVariantMap{} << penalties << QList<SideCheck>{kScore};
    QTest::newRow("301 basketball shoot-out") << 301 << QVariantMap{} << penalties << QList<SideCheck>{kScore};
    QTest::newRow("1401 futsal penalties") << 1401 << QVariantMap{} << penalties << QList<SideCheck>{kScore};
    const QStringList volleyball{"Start", "Rally:L", "Rally:L", "Rally:R"};
    QTest::newRow("6 volleyball") << 6 << QVariantMap{} << volleyball << QList<SideCheck>{kRunning};
    QTest::newRow("29 beach volleyball") << 29 << QVariantMap{} << volleyball << QList<SideCheck>{kRunning};
    QTest::newRow("601 TeqVoly") << 601 << QVariantMap{} << volleyball << QList<SideCheck>{kRunning};
    QTest::newRow("16 badminton") << 16 << QVariantMap{} << QStringList{"Rally:L", "Rally:L", "Rally:R"}
                                  << QList<SideCheck>{kRunning};
    const QStringList tableTennis{"StartGame", "StartSet", "Rally:L", "Rally:R", "Rally:L"};
    QTest::newRow("10 table tennis") << 10 << QVariantMap{} << tableTennis << QList<SideCheck>{kRunning};
    QTest::newRow("1027 teqball") << 1027 << QVariantMap{} << tableTennis << QList<SideCheck>{kRunning};
    QTest::newRow("4 tennis") << 4 << QVariantMap{} << QStringList{"StartGame", "Rally:L", "Rally:R", "Rally:L"}
                              << QList<SideCheck>{kRunning};
    QTest::newRow("4001 tie-break tennis") << 4001 << QVariantMap{} << QStringList{"StartGame", "Rally:L", "Rally:R", "Rally:L"}
                                           << QList<SideCheck>{kRunning};
    QTest::newRow("4002 touch tennis") << 4002 << QVariantMap{} << QStringList{"StartGame", "Rally:L", "Rally:R", "Rally:L"}
                                       << QList<SideCheck>{kRunning};
    QTest::newRow("12 billiard") << 12 << QVariantMap{} << QStringList{"Rally:L", "Rally:L", "Serve:L", "Miss:L", "Rally:R"}
                                 << QList<SideCheck>{kRunning};
    // Darts: a leg won by the left, then a first dart of the next.
    QTest::newRow("21 darts") << 21 << QVariantMap{}
                              << QStringList{"Throw:L", "Point:T20*3", "Throw:R", "Miss*3", "Throw:L", "Point:T20*3",
                                             "Throw:R", "Miss*3", "Throw:L", "Point:T20", "Point:T19", "Point:D12",
                                             "Throw:L", "Point:T20"}
                              << QList<SideCheck>{};
    QTest::newRow("609 rounds") << 609 << QVariantMap{} << QStringList{"StartGame", "LeftPlayerPoint"}
                                << QList<SideCheck>{kScore};
    QTest::newRow("9 boxing") << 9 << QVariantMap{} << QStringList{"StartGame", "OnePoint:L", "TwoPoint:R"}
                              << QList<SideCheck>{kScore};
    // The end of the second innings ends the match: pressed only where the script says.
    const QStringList cricket{"!CompleteInning", "StartGame", "Serve:L", "FourPoint:R", "CompleteBall", "Serve:L", "SixPoint:R",
                              "CompleteBall", "CompleteOver", "StartOver", "CompleteInning", "Serve:R", "OnePoint:L", "CompleteBall"};
    QTest::newRow("66 cricket") << 66 << QVariantMap{} << cricket << QList<SideCheck>{kRuns};
    QTest::newRow("661 cyber cricket") << 661 << QVariantMap{} << cricket << QList<SideCheck>{kRuns};
    // Kabaddi to 7:5.
    QTest::newRow("6601 kabaddi") << 6601 << QVariantMap{}
                                  << QStringList{"StartGame", "Attack:L", "TwoPoint:L", "TwoPoint:L", "TwoPoint:L", "OnePoint:L",
                                                 "StopAttack", "Attack:R", "TwoPoint:R", "TwoPoint:R", "OnePoint:R", "StopAttack"}
                                  << QList<SideCheck>{kScore};
}

void TestWholeMatch::listScore()
{
    QFETCH(int, sport);
    QFETCH(QVariantMap, form);
    QFETCH(QStringList, script);
    QFETCH(QList<SideCheck>, checks);
    const FormGame made = CreateFromForm(*m_app, *m_server, sport, form);
    QVERIFY2(made.Error.isEmpty(), qPrintable(made.Error));
    Driver driver(*m_server, *m_control, *m_engine, m_shell, *m_log);
    const QString opened = driver.Open(sport, made.Game, checks);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    const QString played = driver.Play(script, true);
    QVERIFY2(played.isEmpty(), qPrintable(played));

    // The two scores of the page, by side.
    const BaseGameManageViewModel *vm = driver.Vm();
    const bool homeLeft = vm->LeftPlayer() == OpponentSide::Home;
    const QString pageHome = homeLeft ? vm->LeftPlayerScore() : vm->RightPlayerScore();
    const QString pageAway = homeLeft ? vm->RightPlayerScore() : vm->LeftPlayerScore();
    QVERIFY2(pageHome != QLatin1String("0") || pageAway != QLatin1String("0"), "the script scored nothing");

    // A second client's list, built from the list's answer, and the entry that shows the game.
    QString error;
    const auto [listHome, listAway] = SecondClientEntry(made.Game->ID(), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString held = HeldScore(made.Game->ID());
    qInfo().noquote() << QStringLiteral("LIST SCORE | %1 | page %2 : %3 | list %4 : %5 | stand-in \"%6\"")
                             .arg(QString::fromLatin1(QTest::currentDataTag()), pageHome, pageAway, listHome, listAway, held);
    QCOMPARE(listHome, pageHome);
    QCOMPARE(listAway, pageAway);
}

// Each field of the creation form, for every sport that shows it, at its smallest and its
// largest offered value (a list's first and last choice; a typed length 1 and 99): the created
// game's configuration, as the stand-in answers it, holds what the form sent.
void TestWholeMatch::formConfig_data()
{
    QTest::addColumn<int>("sport");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("sent");

    const auto add = [](int sport, const char *field, const QVariant &smallest, const QJsonValue &smallestSent,
                        const QVariant &largest, const QJsonValue &largestSent, const char *member) {
        QTest::addRow("%d %s smallest", sport, field) << sport << QString::fromLatin1(field) << smallest
                                                        << QString::fromLatin1(member) << smallestSent;
        if (largest != smallest)
            QTest::addRow("%d %s largest", sport, field) << sport << QString::fromLatin1(field) << largest
                                                           << QString::fromLatin1(member) << largestSent;
    };
    const auto typed = [&add](int sport, const char *field, const char *member, const char *smallest = "1") {
        add(sport, field, QString::fromLatin1(smallest), QString::fromLatin1(smallest).toInt(), QStringLiteral("99"), 99, member);
    };
    const auto reverse = [&add](int sport) { add(sport, "IsReverseTimer", false, 1, true, 0, "TimeDirection"); };
    const auto flag = [&add](int sport, const char *field, const char *member) { add(sport, field, false, false, true, true, member); };

    // Soccer, futsal, handball.
    typed(1, "PeriodDuration", "PeriodDuration");
    typed(1, "OvertimeDuration", "OvertimeDuration");
    reverse(1);
    for (int sport : {14, 8}) {
        typed(sport, "PeriodDuration", "PeriodDuration");
        reverse(sport);
        add(sport, "WarmUpDuration", QStringLiteral("0"), 0, QStringLiteral("7"), 7, "WarmupDuration");
        add(sport, "PlayerRemovalDuration", QStringLiteral("1"), 1, QStringLiteral("5"), 5, "RemoveDuration");
        typed(sport, "OvertimeDuration", "OvertimeDuration");
    }
    add(14, "SelectedRuleSet", 0, 0, 0, 0, "RuleSet");
    flag(14, "IsCornerKickAllowed", "isCornerKickAllowed");
    flag(14, "IsOutAllowed", "isOutAllowed");
    flag(14, "IsPauseAfterGoal", "GoalAutoPause");
    // The shoot-outs.
    for (int sport : {201, 1401, 301}) {
        typed(sport, "ShootoutDuration", "MaxPointWin");
        typed(sport, "GameIndex", "IndexGame", "0");
    }
    // Hockey, basketball, ice basketball.
    add(2, "HockeyPeriodDuration", 5, 5, 20, 20, "PeriodDuration");
    reverse(2);
    add(2, "PlayerRemovalDuration", QStringLiteral("1"), 1, QStringLiteral("5"), 5, "RemoveDuration");
    for (int sport : {3, 3001}) {
        reverse(sport);
        typed(sport, "PeriodDuration", "PeriodDuration");
        typed(sport, "OvertimeDuration", "OvertimeDuration");
    }
    typed(3, "BasketballRemovedPlayersLimit", "MaxRemove", "0");
    add(3, "SelectedRuleSet", 0, 0, 4, 4, "RuleSet");
    // Tennis.
    add(4, "SetsCount", QStringLiteral("3"), 2, QStringLiteral("5"), 3, "WinSet");
    add(4, "WarmUpDuration", QStringLiteral("0"), 0, QStringLiteral("7"), 7, "WarmupDuration");
    add(4, "DeciderTypeItem", 1, 1, 2, 2, "DeciderType");
    add(4001, "SetsCount", QStringLiteral("1"), 1, QStringLiteral("5"), 3, "WinSet");
    add(4001, "TennisTieBreakSetTypeItem", 2, 2, 3, 3, "DeciderType");
    // The set sports.
    add(10, "SetsCount", QStringLiteral("3"), 2, QStringLiteral("7"), 4, "WinSet");
    add(6, "TeamGender", 0, QStringLiteral("male"), 1, QStringLiteral("female"), "Sex");
    add(6, "SetsCount", QStringLiteral("3"), 2, QStringLiteral("9"), 5, "WinSet");
    add(6, "PointsInSet", QStringLiteral("15"), 15, QStringLiteral("25"), 25, "MaxPointWin");
    add(29, "SetsCount", QStringLiteral("3"), 2, QStringLiteral("3"), 2, "WinSet");
    add(1027, "SetsCount", QStringLiteral("3"), 2, QStringLiteral("3"), 2, "WinSet");
    add(12, "SetsCount", QStringLiteral("9"), 5, QStringLiteral("9"), 5, "WinSet");
    add(16, "SetsCount", QStringLiteral("3"), 2, QStringLiteral("5"), 3, "WinSet");
    add(16, "PointsInSet", QStringLiteral("11"), 11, QStringLiteral("21"), 21, "MaxPointWin");
    add(601, "SetsCount", QStringLiteral("3"), 2, QStringLiteral("5"), 3, "WinSet");
    // Darts, rounds, cricket, kabaddi.
    add(21, "DartsDeciderTypeItem", 1, 1, 2, 2, "DeciderType");
    add(21, "DartsLegsCount", QStringLiteral("3"), 2, QStringLiteral("9"), 5, "WinRounds");
    add(21, "SetsCount", QStringLiteral("1"), 1, QStringLiteral("5"), 3, "WinSet");
    add(609, "SetsCount", QStringLiteral("1"), 1, QStringLiteral("9"), 5, "WinSet");
    for (int sport : {66, 661}) {
        add(sport, "PeriodsCount", 6, 6, 50, 50, "CountPeriods");
        add(sport, "DeciderTypeItem", 1, 1, 2, 2, "DeciderType");
        add(sport, "FaultLimit", 0, 0, 9999, 9999, "MaxFault");
    }
    typed(6601, "PeriodDuration", "PeriodDuration");
    typed(6601, "AttackDuration", "AttackDuration");
}

void TestWholeMatch::formConfig()
{
    QFETCH(int, sport);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, member);
    QFETCH(QJsonValue, sent);
    const FormGame made = CreateFromForm(*m_app, *m_server, sport, {{field, value}}, false);
    QVERIFY2(made.Error.isEmpty(), qPrintable(made.Error));
    const QJsonValue onTheWire = made.Request.value(QLatin1String("Config")).toObject().value(member);
    QCOMPARE(onTheWire, sent);
    // The newest game of the sport is the one just made.
    qint64 id = 0;
    for (const QJsonValue &game : m_control->get(QStringLiteral("games/games?typesport=0")).data().toArray()) {
        if (game.toObject().value(QLatin1String("Type")).toInt() == sport)
            id = std::max(id, game.toObject().value(QLatin1String("ID")).toInteger());
    }
    QVERIFY(id > 0);
    const QJsonObject held = m_control->post(QStringLiteral("games/getupdate?gameID=%1").arg(id), QByteArrayLiteral("null"))
                                 .data()
                                 .toObject()
                                 .value(QLatin1String("Config"))
                                 .toObject();
    const auto text = [](const QJsonValue &v) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    };
    qInfo().noquote() << QStringLiteral("FORM CONFIG | %1 | %2 = %3 | sent %4 = %5 | the stand-in holds %6")
                             .arg(QString::number(sport), field, value.toString(), member, text(onTheWire),
                                  text(held.value(member)));
    QCOMPARE(held.value(member), sent);
}

QTEST_MAIN(TestWholeMatch)
#include "test_whole_match.moc"
