/*
 * Checks how the sport records turn a contract's score text into shown scores, match scores,
 * fouls, info and histories, and how they compute the period clock. Each layout row carries a
 * function made from the Apply template, so one test body can run many record classes, each with
 * its own contract class. Apply gives the record a first answer and marker texts before the tested
 * text, so a row states both what is written and what is left alone. Other tests take the list's
 * path through Game::FromContract, or call Update and TickGameTimer directly on a record they
 * build themselves.
 */
#include "client/model/data/BilliardGame.h"
#include "client/model/data/CommonGame.h"
#include "client/model/data/CricketGame.h"
#include "client/model/data/DartsGame.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/KabaddiGame.h"
#include "client/model/data/RoundsGame.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/data/TennisGame.h"
#include "client/model/data/VolleyballGame.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace Kelvane::Client::Model::Data;
namespace Response = Kelvane::Api::DataContract::Response;
using Kelvane::Api::DataContract::Request::GameConfigContract;
using Kelvane::Api::Enums::PeriodType;
using Kelvane::Api::Enums::TimeDirection;
using ScoreMap = QMap<int, int>;

namespace {

// What a layout gives: the six texts and the two histories after the answer.
struct Parsed
{
    // Apply fills this struct by position, so the order of the members must match its return
    // statement; two swapped texts would still compile.
    QString ScoreHome, ScoreAway, MatchHome, MatchAway, FoulsHome, FoulsAway, Info;
    ScoreMap HistoryHome, HistoryAway;
};

// Fills a record whose texts hold markers, so that an untouched text shows as "keep".
template <class Record, class Contract> Parsed Apply(const QString &score)
{
    Record record;
    Contract before;
    // This text differs from the score text of each layout row, so the tested Update brings a
    // change to a record that has already taken an answer.
    before.Score = QStringLiteral("7:7|p;q|7:7");
    record.Update(&before);
    // The markers go in after the first Update, because that one writes some of these texts itself
    // and would overwrite them.
    record.setScoreHome(QStringLiteral("keep"));
    record.setScoreAway(QStringLiteral("keep"));
    record.setMatchScoreHome(QStringLiteral("keep"));
    record.setMatchScoreAway(QStringLiteral("keep"));
    record.setFoulsHome(QStringLiteral("keep"));
    record.setFoulsAway(QStringLiteral("keep"));
    record.setAdditionalInfo(QStringLiteral("keep"));
    Contract contract;
    contract.Score = score;
    record.Update(&contract);
    // The result holds its own strings and maps, so nothing in it refers to the local record,
    // which dies on return.
    return {record.ScoreHome(), record.ScoreAway(), record.MatchScoreHome(), record.MatchScoreAway(),
            record.FoulsHome(),  record.FoulsAway(),  record.AdditionalInfo(), record.ScoreHistoryHome(),
            record.ScoreHistoryAway()};
}

using Parser = std::function<Parsed(const QString &)>;

} // namespace

// Makes the function type known to Qt's meta-type system, through which QTest hands column values
// from a _data slot to its test. The macro specializes a Qt template, so it stands outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Parser)

class ScoreTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this after each row. No test enters an event loop, so objects released with
    // deleteLater() are deleted here.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void layouts_data()
    {
        QTest::addColumn<Parser>("parse");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QStringList>("texts"); // score home/away, match home/away, fouls home/away, info
        QTest::addColumn<ScoreMap>("historyHome");
        QTest::addColumn<ScoreMap>("historyAway");

        // Wrapping every instantiation in the same std::function type lets one column hold parsers
        // for unrelated record and contract classes.
        const Parser common = &Apply<CommonGame, Response::GameContract>;
        const Parser hockey = &Apply<HockeyGame, Response::HockeyGameContract>;
        const Parser tennis = &Apply<TennisGame, Response::TennisGameContract>;
        const Parser volley = &Apply<VolleyballGame, Response::VolleyballGameContract>;
        const Parser table = &Apply<TableTennisGame, Response::TableTennisGameContract>;
        const Parser billiard = &Apply<BilliardGame, Response::BilliardGameContract>;
        const Parser darts = &Apply<DartsGame, Response::DartsGameContract>;
        const Parser cricket = &Apply<CricketGame, Response::CricketGameContract>;
        const Parser rounds = &Apply<RoundsGame, Response::RoundsGameContract>;
        const ScoreMap none;
        // A column with k asserts that the text was not written at all; "" asserts that it was
        // cleared.
        const QString k = QStringLiteral("keep");

        // With no second part the info is cleared, while match score and fouls stay untouched.
        QTest::newRow("common one part") << common << "2:1" << QStringList{"2", "1", k, k, k, k, ""} << none << none;
        QTest::newRow("common info") << common << "2:1|Overtime;first"
                                     << QStringList{"2", "1", k, k, k, k, "Overtime first"} << none << none;
        // A score without a colon goes to the home side and clears the away side.
        QTest::newRow("common one side") << common << "5" << QStringList{"5", "", k, k, k, k, ""} << none << none;
        // An empty text does not count as one empty part: nothing is written, and even the info
        // keeps its marker.
        QTest::newRow("common empty") << common << "" << QStringList{k, k, k, k, k, k, k} << none << none;
        // The second part serves twice in hockey: "3:0" is split into the fouls 3 and 0 and is
        // also shown whole as the info.
        QTest::newRow("hockey fouls") << hockey << "2:1|3:0" << QStringList{"2", "1", k, k, "3", "0", "3:0"} << none
                                      << none;
        // Fouls are split at the colon only, so "a;b" lands whole on the home side; the info shows
        // the same part with a blank between its items.
        QTest::newRow("hockey info items") << hockey << "2:1|a;b" << QStringList{"2", "1", k, k, "a;b", "", "a b"}
                                           << none << none;

        // In the set sports the first part is the match score, the second the sets and the third
        // the running score. History keys are set positions from 0: 23:25 is the second set, so
        // key 1 holds 23 at home and 25 away.
        const QString sets = QStringLiteral("2:1|25:20;23:25;25:18|12:9");
        const ScoreMap setsHome{{0, 25}, {1, 23}, {2, 25}};
        const ScoreMap setsAway{{0, 20}, {1, 25}, {2, 18}};
        QTest::newRow("tennis sets") << tennis << sets << QStringList{"12", "9", "2", "1", k, k, "25:20 23:25 25:18"}
                                     << setsHome << setsAway;
        QTest::newRow("volleyball sets") << volley << sets
                                         << QStringList{"12", "9", "2", "1", k, k, "25:20 23:25 25:18"} << setsHome
                                         << setsAway;
        QTest::newRow("table tennis sets") << table << sets
                                           << QStringList{"12", "9", "2", "1", k, k, "25:20 23:25 25:18"} << setsHome
                                           << setsAway;
        // Without a third part the running score keeps its markers, yet the info is still cleared
        // and the histories are empty.
        QTest::newRow("sets, one part") << tennis << "2:1" << QStringList{k, k, "2", "1", k, k, ""} << none << none;
        // Each side of an item is read on its own: "x:3" gives no home entry but 3 away at key 0.
        // "7" and "1:2:3" are not pairs and give nothing, yet they still count as positions, so
        // 6:4 keeps key 2. The info shows all four items as they came.
        QTest::newRow("sets, odd history items")
            << tennis << "1:0|x:3;7;6:4;1:2:3|0:0" << QStringList{"0", "0", "1", "0", k, k, "x:3 7 6:4 1:2:3"}
            << ScoreMap{{2, 6}} << ScoreMap{{0, 3}, {2, 4}};
        QTest::newRow("billiard frames") << billiard << "3:2|50:12;8:60|30:4"
                                         << QStringList{"30", "4", "3", "2", k, k, "50:12 8:60"} << ScoreMap{{0, 50}, {1, 8}}
                                         << ScoreMap{{0, 12}, {1, 60}};
        // Darts takes its score from the points fields of its own contract, not from the text.
        // With no points set, both sides show 501, written over the markers.
        QTest::newRow("darts legs") << darts << "2:1|1:0;0:1" << QStringList{"501", "501", "2", "1", k, k, "1:0 0:1"}
                                    << ScoreMap{{0, 1}, {1, 0}} << ScoreMap{{0, 0}, {1, 1}};
        // Cricket also writes its score from its own fields, so "0" replaces the markers, and "x"
        // gives no history entry.
        QTest::newRow("cricket match score") << cricket << "1:0|x" << QStringList{"0", "0", "1", "0", k, k, "x"} << none
                                             << none;
        // Rounds skips the first item of the second part: "x" is missing from the info, and 1:0
        // gets key 0. The first part is the score itself here, not a match score.
        QTest::newRow("rounds") << rounds << "3:2|x;1:0;0:1" << QStringList{"3", "2", k, k, k, k, "1:0 0:1"}
                                << ScoreMap{{0, 1}, {1, 0}} << ScoreMap{{0, 0}, {1, 1}};
    }

    void layouts()
    {
        QFETCH(Parser, parse);
        QFETCH(QString, score);
        QFETCH(QStringList, texts);
        QFETCH(ScoreMap, historyHome);
        QFETCH(ScoreMap, historyAway);

        const Parsed parsed = parse(score);

        // Comparing lists lets QTest report the index of the first differing text. The outer
        // parentheses keep the commas from being read as macro arguments.
        QCOMPARE((QStringList{parsed.ScoreHome, parsed.ScoreAway, parsed.MatchHome, parsed.MatchAway,
                              parsed.FoulsHome, parsed.FoulsAway, parsed.Info}),
                 texts);
        QCOMPARE(parsed.HistoryHome, historyHome);
        QCOMPARE(parsed.HistoryAway, historyAway);
    }

    // The live games list builds its records from the common contract, which carries none of the
    // sport's own fields: the sports whose score comes from those fields read it from the score
    // text's running part there; the others read what they always read.
    void listRecordScore_data()
    {
        QTest::addColumn<int>("sport");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("away");

        // The kabaddi text is a single pair, so its first part is the running one.
        QTest::newRow("kabaddi") << 6601 << "7:5" << "7" << "5";
        // The running part is the third, so the middle part may be empty: "0:0||7:4" shows 7 and
        // 4, not the match score.
        QTest::newRow("cricket") << 66 << "0:0||7:4" << "7" << "4";
        QTest::newRow("cyber cricket") << 661 << "1:0||112:98" << "112" << "98";
        // The running part is shown as it stands, with no subtraction from 501.
        QTest::newRow("darts, a leg won") << 21 << "1:0|0:240|441:501" << "441" << "501";
        // Without the running part, or with half a pair, the record shows what it did before.
        QTest::newRow("cricket, match score only") << 66 << "1:0" << "0" << "0";
        QTest::newRow("darts, legs only") << 21 << "1:0|0:240" << "0" << "0";
        // Half a pair must not fill one side: the 7 is dropped and both sides stay at "0".
        QTest::newRow("kabaddi, half a pair") << 6601 << "7:" << "0" << "0";
        QTest::newRow("kabaddi, no score text") << 6601 << "" << "0" << "0";
        QTest::newRow("tennis, its own part") << 4 << "1:0|6:3;2:1|30:15" << "30" << "15";
        QTest::newRow("hockey, its own part") << 2 << "3:2|1:0" << "3" << "2";
    }

    void listRecordScore()
    {
        QFETCH(int, sport);
        QFETCH(QString, score);
        QFETCH(QString, home);
        QFETCH(QString, away);

        Response::GameContract contract;
        contract.ID = 7;
        contract.Sport = static_cast<Kelvane::Api::Enums::Sport>(sport);
        contract.Score = score;
        // The sport number alone decides which class is built, so the result is read through the
        // base class Game.
        const std::unique_ptr<Game> record = Game::FromContract(&contract);
        QCOMPARE(record->ScoreHome(), home);
        QCOMPARE(record->ScoreAway(), away);
    }

    // The page's record keeps taking the sport's score from the sport's own fields.
    void sportAnswerKeepsItsOwnScore()
    {
        Response::GameContract listed;
        listed.Sport = Kelvane::Api::Enums::Sport::Kabaddi;
        listed.Score = QStringLiteral("7:5");
        // The values are chosen to tell the sources apart: 7:5 comes from the list, 9:9 from the
        // new text, 8 and 5 from the fields. A home score of 8 can only come from the fields.
        KabaddiGame kabaddi(&listed);
        Response::KabaddiGameContract answer;
        answer.Sport = Kelvane::Api::Enums::Sport::Kabaddi;
        answer.Score = QStringLiteral("9:9");
        answer.PointsHome = 8;
        answer.PointsAway = 5;
        kabaddi.Update(&answer);
        QCOMPARE(kabaddi.ScoreHome(), QStringLiteral("8"));
        QCOMPARE(kabaddi.ScoreAway(), QStringLiteral("5"));

        Response::GameContract dartsListed;
        dartsListed.Sport = Kelvane::Api::Enums::Sport::Darts;
        dartsListed.Score = QStringLiteral("0:0||1:1");
        DartsGame darts(&dartsListed);
        Response::DartsGameContract dartsAnswer;
        dartsAnswer.Sport = Kelvane::Api::Enums::Sport::Darts;
        dartsAnswer.Score = QStringLiteral("0:0||1:1");
        dartsAnswer.PointsHome = 140;
        darts.Update(&dartsAnswer);
        // 501 - 140 = 361 at home; away has no points set and stays at 501. The 1:1 of the score
        // text must not show on either side.
        QCOMPARE(darts.ScoreHome(), QStringLiteral("361"));
        QCOMPARE(darts.ScoreAway(), QStringLiteral("501"));
    }

    void setsHistoryKeysAreReplacedInPlace()
    {
        TennisGame record;
        Response::TennisGameContract contract;
        contract.Score = QStringLiteral("1:1|6:4;3:6;7:5|0:0");
        record.Update(&contract);
        // The first answer filled keys 0 to 2. This one has a single set, so keys 1 and 2 must go;
        // writing only the keys found in the text would leave the old sets behind.
        contract.Score = QStringLiteral("1:0|6:4|2:1");
        record.Update(&contract);
        QCOMPARE(record.ScoreHistoryHome(), (ScoreMap{{0, 6}}));
        QCOMPARE(record.ScoreHistoryAway(), (ScoreMap{{0, 4}}));
    }

    void gameTime_data()
    {
        QTest::addColumn<TimeDirection>("direction");
        QTest::addColumn<PeriodType>("period");
        QTest::addColumn<int>("periodMinutes");
        QTest::addColumn<int>("overtimeMinutes");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("gameTime");
        QTest::addColumn<bool>("ended");

        // Counting down shows length minus time in seconds: 20 * 60 - 75 = 1125. In overtime the
        // overtime length is used: 5 * 60 - 75 = 225.
        QTest::newRow("down, regular") << TimeDirection::Reverse << PeriodType::Common << 20 << 5 << 75 << 1125 << false;
        QTest::newRow("down, overtime") << TimeDirection::Reverse << PeriodType::Overtime << 20 << 5 << 75 << 225
                                        << false;
        // The shown time is not held at zero: 1200 - 1300 = -100.
        QTest::newRow("down, past the length") << TimeDirection::Reverse << PeriodType::Common << 20 << 5 << 1300
                                               << -100 << true;
        // The end is inclusive: the period has ended as soon as the time reaches its length.
        QTest::newRow("down, exactly the length") << TimeDirection::Reverse << PeriodType::Common << 20 << 5 << 1200
                                                  << 0 << true;
        QTest::newRow("up") << TimeDirection::Straight << PeriodType::Common << 20 << 5 << 75 << 75 << false;
        // Counting up shows the time itself, but the end still depends on the length of the
        // current period, here 5 * 60 = 300.
        QTest::newRow("up, overtime ended") << TimeDirection::Straight << PeriodType::Overtime << 20 << 5 << 300 << 300
                                            << true;
        QTest::newRow("unknown counts up") << TimeDirection::Unknown << PeriodType::Common << 20 << 5 << 75 << 75
                                           << false;
        // With a length of 0 the time 0 has already reached it, so the period has ended from the
        // start.
        QTest::newRow("no length: always ended") << TimeDirection::Straight << PeriodType::Common << 0 << 0 << 0 << 0
                                                 << true;
    }

    void gameTime()
    {
        QFETCH(TimeDirection, direction);
        QFETCH(PeriodType, period);
        QFETCH(int, periodMinutes);
        QFETCH(int, overtimeMinutes);
        QFETCH(int, time);
        QFETCH(int, gameTime);
        QFETCH(bool, ended);

        CommonGame record;
        Response::GameContract contract;
        GameConfigContract config;
        config.TimeDirection = direction;
        config.PeriodDuration = periodMinutes;
        config.OvertimeDuration = overtimeMinutes;
        contract.Config = config;
        contract.PeriodType = period;
        contract.Time = time;
        record.Update(&contract);

        QCOMPARE(record.GameTime(), gameTime);
        QCOMPARE(record.IsPeriodEnded(), ended);
    }

    void clockTickRecomputesShownTime()
    {
        HockeyGame record;
        Response::HockeyGameContract contract;
        GameConfigContract config;
        config.TimeDirection = TimeDirection::Reverse;
        config.PeriodDuration = 20;
        contract.Config = config;
        // One second before the end of 20 minutes: 1200 - 1199 = 1. Each tick adds a second to the
        // time, which must lower the shown time and update the ended state without a new answer.
        contract.Time = 1199;
        record.Update(&contract);
        QCOMPARE(record.GameTime(), 1);
        QVERIFY(!record.IsPeriodEnded());
        record.TickGameTimer();
        QCOMPARE(record.GameTime(), 0);
        QVERIFY(record.IsPeriodEnded());
        // The tick does not stop at the end of the period, so the countdown goes on below zero.
        record.TickGameTimer();
        QCOMPARE(record.GameTime(), -1);
    }
};

// A QCoreApplication is enough, since no test needs a GUI. The class with Q_OBJECT is defined in a
// .cpp file, so its moc output is included below.
QTEST_GUILESS_MAIN(ScoreTextTest)
#include "test_scoretext.moc"
