// Every live-games route of the service: the right verb, path and keys answer "OK" with the game
// contract under its wire names; a wrong key, id or body answers 400.
#include "GameDriver.h"

#include <QtTest>

namespace {

// Keys that a game contract must carry whatever its sport. The tests only ask whether a key is
// present, so extra keys pass and a key holding JSON null still counts. The games list is checked
// against this list alone.
const QStringList kBase = {
    QStringLiteral("ID"), QStringLiteral("Type"), QStringLiteral("Status"), QStringLiteral("Title"),
    QStringLiteral("ChampID"), QStringLiteral("SubchampID"), QStringLiteral("Op1"), QStringLiteral("Team1ID"),
    QStringLiteral("Op2"), QStringLiteral("Team2ID"), QStringLiteral("Score"), QStringLiteral("Period"),
    QStringLiteral("StatusPeriod"), QStringLiteral("PeriodStatus"), QStringLiteral("OperatorID"),
    QStringLiteral("OperatorName"), QStringLiteral("isEnabledUndo"), QStringLiteral("Time"), QStringLiteral("TotalTime"),
    QStringLiteral("Config"), QStringLiteral("IsActive"), QStringLiteral("Ticker"), QStringLiteral("Date"),
    QStringLiteral("IsDangerMode"), QStringLiteral("CountXMsg"), QStringLiteral("XChatId"),
    QStringLiteral("ScheduleGameID"), QStringLiteral("IsPlayTime"), QStringLiteral("IsRulesComplete"),
    QStringLiteral("Players"), QStringLiteral("Score1Sets"), QStringLiteral("Score2Sets"),
    QStringLiteral("BulletScore1Sets"), QStringLiteral("BulletScore2Sets"), QStringLiteral("IsVARMode")};

// Splits a space-separated literal into key names. Where a list runs over several source lines,
// the compiler joins the literals with nothing between them, so the space at the end of a line is
// what keeps "YellowCard2" and "RedCard1" two names. Doubled spaces do no harm, because empty
// parts are dropped.
QStringList keys(const char *list)
{
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

const QStringList kHockey = keys("LastAction StatusGame RemovePlayers Bullet1 Bullet2 PossessionSide");
// Shared by the soccer, minisoccer and penalty_ms rows, so a key added here is demanded of all
// three routes.
const QStringList kFootball = keys("LastAction StatusGame RemovePlayers CornerKick1 CornerKick2 YellowCard1 YellowCard2 "
                                   "RedCard1 RedCard2 Shot1 Shot2 ShotOnGoal1 ShotOnGoal2 Bullet1 Bullet2 TeamPenalty "
                                   "Penalty1 Penalty2 PossessionSide BallOut1 BallOut2 PenaltyFoul1 PenaltyFoul2");
// Score1Sets and Score2Sets are in kBase as well; the repeat only checks them twice. The
// basketball list below is built from this one, and globals in one source file are initialised
// from top to bottom, so this definition has to stay above it.
const QStringList kIceBasket = keys("StatusGame PenaltySide PossessionSide Score1Sets Score2Sets Foul1 Foul2 FoulTeam1 FoulTeam2");
const QStringList kBasket = kIceBasket + keys("RemovePlayers1 RemovePlayers2");
const QStringList kKabaddi = keys("ServePlayer StatusGame StatusRulePlay CountPlayers1 CountPlayers2 TimeAttack Points1 Points2");
const QStringList kCricket = keys("ServePlayer StatusGame Ball Points1 Points2 PointsBall1 PointsBall2 PointsOver1 PointsOver2 "
                                  "Wicket1 Wicket2 Out1 Out2 OverIndex1 OverIndex2 PointsInOver1 PointsInOver2 "
                                  "PointsInReserve1 PointsInReserve2");
const QStringList kBoxing = keys("StatusGame Points1 Points2 StatePlayer1 StatePlayer2");
const QStringList kTennis = keys("ServePlayer isTieBreak Fault StatusGame LastAction Point1 Point2 WarmupTime");
const QStringList kVolley = keys("ServePlayer isTieBreak LastAction StatusGame");
const QStringList kServeOnly = keys("ServePlayer StatusGame");
const QStringList kDarts = keys("ServePlayer StatusGame Points1 Points2 CountThrow1 CountThrow2");
const QStringList kRounds = keys("LastAction StatusGame");

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the
// table for its namesake. Test bodies build their own GameDriver from smallSeed(), and a
// data-driven body runs once per row, so a row can't lean on what an earlier row did: whatever
// state it needs must be set up by its prelude or by the test body.
class TestStandinGameRoutes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sportRouteAnswersTheContract_data();
    void sportRouteAnswersTheContract();
    void commonRoutesAnswerTheContract_data();
    void commonRoutesAnswerTheContract();
    void gamesListHoldsBaseContractsOfTheSport();
    void badInputIsRejected_data();
    void badInputIsRejected();
    void refusalsCarryTheServiceCodes();
};

// A row is a game id, the commands that bring the game to a fitting state, the command under test
// and the sport's own keys. The prelude leaves out the take-over, which the test body does itself.
// A command that is legal only in some state, such as resume after pause, needs that state
// scripted in its prelude.
void TestStandinGameRoutes::sportRouteAnswersTheContract_data()
{
    // QFETCH looks a column up by this name and by its exact type, so a change here must be
    // repeated in the test body, and the values streamed into a row must follow the column order.
    QTest::addColumn<int>("game");
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("sportKeys");

    // The path serves as both request and row name, so a failure report shows the exact command.
    // It is passed as an argument to "%s" and not as the format, so a percent sign in a path would
    // not be read as a placeholder.
    auto row = [](const char *path, int game, const QStringList &prelude, const QStringList &sportKeys) {
        QTest::addRow("%s", path) << game << prelude << QString::fromLatin1(path) << sportKeys;
    };
    // Hockey, two periods.
    const QString hs = QStringLiteral("hockey/start?gameID=2");
    // Plays period one, its break, period two and the break after it. Overtime and the shoot-out
    // are entered from this second break, so their rows start here.
    const QStringList hBreak2 = {hs, "hockey/break?gameID=2", "hockey/resumebreak?gameID=2", "hockey/break?gameID=2"};
    row("hockey/start?gameID=2", 2, {}, kHockey);
    row("hockey/pause?gameID=2", 2, {hs}, kHockey);
    row("hockey/timeout?gameID=2", 2, {hs}, kHockey);
    row("hockey/resume?gameID=2", 2, {hs, "hockey/pause?gameID=2"}, kHockey);
    row("hockey/break?gameID=2", 2, {hs}, kHockey);
    row("hockey/resumebreak?gameID=2", 2, {hs, "hockey/break?gameID=2"}, kHockey);
    row("hockey/periodovertime?gameID=2", 2, hBreak2, kHockey);
    row("hockey/periodbullit?gameID=2", 2, hBreak2, kHockey);
    row("hockey/goal?gameID=2&nomPlayer=2", 2, {hs}, kHockey);
    row("hockey/goalconfirm?gameID=2&nomPlayer=1", 2, {hs}, kHockey);
    // A shoot-out attempt needs the shoot-out opened first, which makes this prelude five commands
    // long. Both results have a row, since an attempt that scores nothing must be accepted as
    // well.
    row("hockey/goalbullit?gameID=2&nomPlayer=1&result=1", 2, hBreak2 + QStringList{"hockey/periodbullit?gameID=2"}, kHockey);
    row("hockey/goalbullit?gameID=2&nomPlayer=1&result=0", 2, hBreak2 + QStringList{"hockey/periodbullit?gameID=2"}, kHockey);
    row("hockey/foul?gameID=2&nomPlayer=1", 2, {hs}, kHockey);
    row("hockey/removeplayer?gameID=2&nomPlayer=2", 2, {hs}, kHockey);
    row("hockey/posession?gameID=2&nomPlayer=1", 2, {hs}, kHockey);
    row("hockey/changetime?gameID=2&time=30", 2, {hs}, kHockey);
    row("hockey/pausetime?gameID=2", 2, {hs}, kHockey);
    row("hockey/varstart?gameID=2", 2, {hs}, kHockey);
    row("hockey/varstop?gameID=2", 2, {hs, "hockey/varstart?gameID=2"}, kHockey);

    // Soccer and futsal share their path words; futsal adds three.
    for (const char *route : {"soccer", "minisoccer"}) {
        // qstrcmp compares the text; == on two char pointers would compare addresses. The ids 1
        // and 14 are also the sport types, which the test body checks against the same number.
        const int id = qstrcmp(route, "soccer") == 0 ? 1 : 14;
        // Builds a command path for the current route. The first arg call fills %1 and %2
        // together, then the id takes %3 and the extra keys %4: p("goal", "&nomPlayer=1") for
        // soccer gives "soccer/goal?gameID=1&nomPlayer=1". The extra text has to bring its own
        // leading ampersand.
        auto p = [route, id](const char *word, const char *extra = "") {
            return QStringLiteral("%1/%2?gameID=%3%4").arg(QLatin1String(route), QLatin1String(word)).arg(id).arg(QLatin1String(extra));
        };
        const QString s = p("start");
        // The same walk as in hockey: two periods and the break after the second, from which
        // overtime and the shoot-out are reached.
        const QStringList break2 = {s, p("break"), p("resumebreak"), p("break")};
        // Does the work of row for paths that are built at run time as QString, with the loop's id
        // and the football keys filled in. It captures by reference, so it is only good within
        // this pass of the loop.
        auto frow = [&](const QString &path, const QStringList &prelude) {
            QTest::addRow("%s", qPrintable(path)) << id << prelude << path << kFootball;
        };
        frow(s, {});
        frow(p("pause"), {s});
        frow(p("resume"), {s, p("pause")});
        frow(p("break"), {s});
        frow(p("resumebreak"), {s, p("break")});
        frow(p("goal", "&nomPlayer=1"), {s});
        frow(p("goalconfirm", "&nomPlayer=2"), {s});
        frow(p("penalty", "&nomPlayer=1"), {s});
        // These seven words take the same form, a side and nothing else, and need only a started
        // game. The loop therefore gives seven rows per route, all for side 2.
        for (const char *tally : {"foul", "yellowcard", "redcard", "cornerkick", "shot", "shotongoal", "ballout"})
            frow(p(tally, "&nomPlayer=2"), {s});
        frow(p("periodovertime"), break2);
        frow(p("periodbullit"), break2);
        frow(p("goalbullit", "&nomPlayer=1&result=1"), break2 + QStringList{p("periodbullit")});
        frow(p("posession", "&nomPlayer=2"), {s});
        frow(p("changetime", "&time=15"), {s});
        frow(p("varstart"), {s});
        frow(p("varstop"), {s, p("varstart")});
        frow(p("removeplayer", "&nomPlayer=1&time=120"), {s});
        // Only the futsal route gets rows for these words, so the table says nothing about how
        // soccer answers them.
        if (id == 14) {
            frow(p("timeout"), {s});
            frow(p("pausetime"), {s});
        }
    }

    const QString ps = QStringLiteral("penalty_ms/start?gameID=1401");
    row("penalty_ms/start?gameID=1401", 1401, {}, kFootball);
    row("penalty_ms/pause?gameID=1401", 1401, {ps}, kFootball);
    row("penalty_ms/timeout?gameID=1401", 1401, {ps}, kFootball);
    row("penalty_ms/resume?gameID=1401", 1401, {ps, "penalty_ms/pause?gameID=1401"}, kFootball);
    row("penalty_ms/teampenalty?gameID=1401&nomPlayer=2", 1401, {ps}, kFootball);
    // A result is given for a penalty that is already pending, so teampenalty for the same side
    // comes first. This row and the next cover a scored and an unscored kick from the same state.
    row("penalty_ms/resultpenalty?gameID=1401&nomPlayer=2&result=1", 1401, {ps, "penalty_ms/teampenalty?gameID=1401&nomPlayer=2"}, kFootball);
    row("penalty_ms/resultpenalty?gameID=1401&nomPlayer=2&result=0", 1401, {ps, "penalty_ms/teampenalty?gameID=1401&nomPlayer=2"}, kFootball);

    for (const char *route : {"basketball", "basketballice"}) {
        const bool ice = qstrcmp(route, "basketballice") == 0;
        const int id = ice ? 3001 : 3;
        const QStringList &k = ice ? kIceBasket : kBasket;
        // The name of the id key is a parameter because this route spells it in two ways:
        // p("break", "", "gameId") gives "basketball/break?gameId=3", while the default gives
        // "gameID". The spelling is part of the contract; badInputIsRejected_data has a row where
        // break with gameID is answered with 400.
        auto p = [route, id](const char *word, const char *extra = "", const char *idKey = "gameID") {
            return QStringLiteral("%1/%2?%3=%4%5")
                .arg(QLatin1String(route), QLatin1String(word), QLatin1String(idKey))
                .arg(id)
                .arg(QLatin1String(extra));
        };
        auto brow = [&](const QString &path, const QStringList &prelude) {
            QTest::addRow("%s", qPrintable(path)) << id << prelude << path << k;
        };
        const QString s = p("start");
        const QString foul = p("foulteam", "&nomPlayer=1");
        brow(s, {});
        brow(p("pause"), {s});
        brow(p("timeout", "&nomPlayer=1"), {s});
        brow(p("resume"), {s, p("pause")});
        brow(p("penalty", "&nomPlayer=2"), {s});
        // The two sports are tried with different basket values, 4 on the ice route and 3 on the
        // other, so one shared value would lose the check of the four-point basket.
        brow(p("goal", ice ? "&nomPlayer=1&point=4" : "&nomPlayer=1&point=3"), {s});
        brow(p("posession", "&nomPlayer=2"), {s});
        brow(p("break", "", "gameId"), {s});
        brow(p("resumebreak", "", "gameId"), {s, p("break", "", "gameId")});
        // Overtime starts from the break after the second period, so the prelude breaks, resumes
        // and breaks again. The breaks take gameId, while overtime itself takes gameID.
        brow(p("overtime"), {s, p("break", "", "gameId"), p("resumebreak", "", "gameId"), p("break", "", "gameId")});
        brow(p("changetime", "&time=20"), {s});
        brow(p("pausetime"), {s});
        // The foul opens a small sequence that the next rows build on: it can be answered with a
        // result, completed, or followed by free throws. Those rows need it in their prelude.
        brow(foul, {s});
        brow(p("foulteamresult", "&nomPlayer=1"), {s, foul});
        brow(p("foulteamcomplete", "&nomPlayer=1"), {s, foul});
        brow(p("setfreethrow", "&nomPlayer=2&count=2"), {s, foul});
        // Three steps in fixed order: the foul names side 1, two free throws are set for side 2,
        // and then the first throw's result is given for side 2.
        brow(p("freethrowresult", "&nomPlayer=2&result=1"), {s, foul, p("setfreethrow", "&nomPlayer=2&count=2")});
        if (!ice)
            brow(p("removeplayer", "&nomPlayer=1"), {s});
    }

    const QString ks = QStringLiteral("kabaddi/start?gameID=6601");
    row("kabaddi/start?gameID=6601", 6601, {}, kKabaddi);
    row("kabaddi/pause?gameID=6601", 6601, {ks}, kKabaddi);
    row("kabaddi/pausetime?gameID=6601", 6601, {ks}, kKabaddi);
    row("kabaddi/timeout?gameID=6601", 6601, {ks}, kKabaddi);
    row("kabaddi/resume?gameID=6601", 6601, {ks, "kabaddi/pause?gameID=6601"}, kKabaddi);
    row("kabaddi/break?gameID=6601", 6601, {ks}, kKabaddi);
    row("kabaddi/resumebreak?gameID=6601", 6601, {ks, "kabaddi/break?gameID=6601"}, kKabaddi);
    row("kabaddi/point?gameID=6601&nomPlayer=1&value=1", 6601, {ks}, kKabaddi);
    row("kabaddi/point?gameID=6601&nomPlayer=2&value=2", 6601, {ks}, kKabaddi);
    row("kabaddi/attack?gameID=6601&nomPlayer=1", 6601, {ks}, kKabaddi);
    // Stopping an attack needs a running one, so the prelude starts it for the same side.
    row("kabaddi/stopattack?gameID=6601&nomPlayer=1", 6601, {ks, "kabaddi/attack?gameID=6601&nomPlayer=1"}, kKabaddi);
    row("kabaddi/removeplayer?gameID=6601&nomPlayer=2", 6601, {ks}, kKabaddi);
    row("kabaddi/restoreplayer?gameID=6601&nomPlayer=2", 6601, {ks, "kabaddi/removeplayer?gameID=6601&nomPlayer=2"}, kKabaddi);
    // Unlike restoreplayer above, this runs straight after the start with no removal scripted, so
    // restoring a full side must be accepted and not refused.
    row("kabaddi/restoreallplayers?gameID=6601&nomPlayer=2", 6601, {ks}, kKabaddi);
    row("kabaddi/removeplayerrest?gameID=6601&nomPlayer=2", 6601, {ks}, kKabaddi);

    const QString cs = QStringLiteral("cricket/start?gameID=66");
    // Most ball events below need a ball in play, so they share this serve as part of their
    // prelude. Ending the over or the innings is scripted from the start alone.
    const QString serve = QStringLiteral("cricket/serve?gameID=66&nomPlayer=1");
    row("cricket/start?gameID=66", 66, {}, kCricket);
    row("cricket/serve?gameID=66&nomPlayer=1", 66, {cs}, kCricket);
    row("cricket/reserve?gameID=66&nomPlayer=2", 66, {cs, serve}, kCricket);
    row("cricket/point?gameID=66&nomPlayer=2&value=6", 66, {cs, serve}, kCricket);
    // A ball without runs is a legal event: value=0 must be accepted, where an absent value is
    // rejected.
    row("cricket/point?gameID=66&nomPlayer=2&value=0", 66, {cs, serve}, kCricket);
    row("cricket/wicket?gameID=66&nomPlayer=2", 66, {cs, serve}, kCricket);
    row("cricket/out?gameID=66&nomPlayer=2", 66, {cs, serve}, kCricket);
    row("cricket/completeball?gameID=66", 66, {cs, serve}, kCricket);
    row("cricket/completeover?gameID=66", 66, {cs}, kCricket);
    row("cricket/completeInning?gameID=66", 66, {cs}, kCricket);
    row("cricket/nextover?gameID=66", 66, {cs, "cricket/completeover?gameID=66"}, kCricket);
    row("cricket/timeout?gameID=66&nomPlayer=1", 66, {cs}, kCricket);
    row("cricket/resume?gameID=66", 66, {cs, "cricket/timeout?gameID=66&nomPlayer=1"}, kCricket);

    const QString bs = QStringLiteral("boxing/start?gameID=9");
    row("boxing/start?gameID=9", 9, {}, kBoxing);
    row("boxing/pause?gameID=9", 9, {bs}, kBoxing);
    row("boxing/timeout?gameID=9", 9, {bs}, kBoxing);
    row("boxing/resume?gameID=9", 9, {bs, "boxing/pause?gameID=9"}, kBoxing);
    row("boxing/break?gameID=9", 9, {bs}, kBoxing);
    row("boxing/resumebreak?gameID=9", 9, {bs, "boxing/break?gameID=9"}, kBoxing);
    row("boxing/points?gameID=9&nomPlayer=1&value=2", 9, {bs}, kBoxing);
    row("boxing/knockout?gameID=9&nomPlayer=2", 9, {bs}, kBoxing);

    const QString ts = QStringLiteral("tennis/start?gameID=4");
    const QString tserve = QStringLiteral("tennis/serve?gameID=4&nomPlayer=1");
    // Warm-up and start both have an empty prelude: a match may be warmed up first, but start
    // doesn't depend on it.
    row("tennis/warmup?gameID=4", 4, {}, kTennis);
    row("tennis/start?gameID=4", 4, {}, kTennis);
    row("tennis/serve?gameID=4&nomPlayer=1", 4, {ts}, kTennis);
    row("tennis/fault?gameID=4&nomPlayer=1", 4, {ts, tserve}, kTennis);
    row("tennis/point?gameID=4&nomPlayer=2", 4, {ts, tserve}, kTennis);
    row("tennis/ace?gameID=4&nomPlayer=1", 4, {ts, tserve}, kTennis);
    row("tennis/timeout?gameID=4", 4, {ts}, kTennis);
    row("tennis/resume?gameID=4", 4, {ts, "tennis/timeout?gameID=4"}, kTennis);

    // Table tennis needs two openings, the match and then the set, before a serve. The id key
    // changes within the sport: start, startset, endset, timeout and resume take gameId, while
    // serve and point take gameID. Two rows of the bad input table pin the wrong spellings to 400.
    const QStringList tt = {"tennistable/start?gameId=10", "tennistable/startset?gameId=10"};
    const QString ttServe = QStringLiteral("tennistable/serve?gameID=10&nomPlayer=1");
    row("tennistable/start?gameId=10", 10, {}, kServeOnly);
    row("tennistable/startset?gameId=10", 10, {tt.first()}, kServeOnly);
    row("tennistable/serve?gameID=10&nomPlayer=1", 10, tt, kServeOnly);
    row("tennistable/point?gameID=10&nomPlayer=1", 10, tt + QStringList{ttServe}, kServeOnly);
    row("tennistable/endset?gameId=10", 10, tt + QStringList{ttServe, "tennistable/point?gameID=10&nomPlayer=1"}, kServeOnly);
    row("tennistable/timeout?gameId=10&nomPlayer=2", 10, tt, kServeOnly);
    row("tennistable/resume?gameId=10", 10, tt + QStringList{"tennistable/timeout?gameId=10&nomPlayer=2"}, kServeOnly);

    // Volleyball mixes the spellings too: start and serve take gameId, while point, timeout and
    // resume take gameID.
    const QString vs = QStringLiteral("vb/start?gameId=6");
    row("vb/start?gameId=6", 6, {}, kVolley);
    row("vb/serve?gameId=6&nomPlayer=1", 6, {vs}, kVolley);
    row("vb/point?gameID=6&nomPlayer=2", 6, {vs, "vb/serve?gameId=6&nomPlayer=1"}, kVolley);
    row("vb/timeout?gameID=6&nomPlayer=2", 6, {vs}, kVolley);
    row("vb/resume?gameID=6", 6, {vs, "vb/timeout?gameID=6&nomPlayer=2"}, kVolley);

    // No start command is scripted for badminton; the first serve opens the game. That serve takes
    // gameId, the commands after it gameID.
    const QString bds = QStringLiteral("badminton/serve?gameId=16&nomPlayer=1");
    row("badminton/serve?gameId=16&nomPlayer=1", 16, {}, kVolley);
    row("badminton/point?gameID=16&nomPlayer=1", 16, {bds}, kVolley);
    row("badminton/timeout?gameID=16&nomPlayer=1", 16, {bds}, kVolley);
    row("badminton/resume?gameID=16", 16, {bds, "badminton/timeout?gameID=16&nomPlayer=1"}, kVolley);

    // Here too the serve is the opening command, so it is the only prelude the two other rows
    // need.
    const QString bls = QStringLiteral("billiard/serve?gameID=12&nomPlayer=1");
    row("billiard/serve?gameID=12&nomPlayer=1", 12, {}, kServeOnly);
    row("billiard/point?gameID=12&nomPlayer=1", 12, {bls}, kServeOnly);
    row("billiard/miss?gameID=12&nomPlayer=1", 12, {bls}, kServeOnly);

    row("darts/serve?gameID=21&nomPlayer=1", 21, {}, kDarts);
    // A throw is sent as a sector and a multiplier, so this one is worth 20 times 3, or 60. The
    // row below sends 0 points with multiplier 1, a throw that scores nothing but must still be
    // accepted.
    row("darts/point?gameID=21&nomPlayer=1&points=20&multiplier=3", 21, {"darts/serve?gameID=21&nomPlayer=1"}, kDarts);
    row("darts/point?gameID=21&nomPlayer=1&points=0&multiplier=1", 21, {"darts/serve?gameID=21&nomPlayer=1"}, kDarts);

    const QString rs = QStringLiteral("rounds/start?gameID=609");
    row("rounds/start?gameID=609", 609, {}, kRounds);
    row("rounds/draw?gameID=609", 609, {rs}, kRounds);
    row("rounds/point?gameID=609&nomPlayer=2", 609, {rs}, kRounds);
    row("rounds/timeout?gameID=609&nomPlayer=1", 609, {rs}, kRounds);
    row("rounds/resume?gameID=609", 609, {rs, "rounds/timeout?gameID=609&nomPlayer=1"}, kRounds);
}

// Plays one row: takes the game over, runs the prelude, sends the command and checks the answer's
// shape. It proves that the route exists and answers in the agreed form; apart from the id, the
// type, the undo flag and a non-empty score it doesn't check what the command did to the game.
void TestStandinGameRoutes::sportRouteAnswersTheContract()
{
    QFETCH(int, game);
    QFETCH(QStringList, prelude);
    QFETCH(QString, path);
    QFETCH(QStringList, sportKeys);

    GameDriver d(smallSeed());
    // The take-over must come first, because a command for a game that nobody has taken over is
    // refused with code 11.
    const GameAnswer taken = d.get(QStringLiteral("games/managegame?id=%1").arg(game));
    QVERIFY2(taken.isOk(), taken.describe());
    // A refused prelude step is reported under its own path, so a broken setup isn't mistaken for
    // a failure of the command under test. std::as_const keeps the loop from detaching the shared
    // list.
    for (const QString &step : std::as_const(prelude)) {
        const GameAnswer a = d.post(step);
        QVERIFY2(a.isOk(), qPrintable(step + u' ' + QString::fromUtf8(a.describe())));
    }
    const GameAnswer a = d.post(path);
    QVERIFY2(a.isOk(), a.describe());
    // The Error key belongs to the envelope even when the command succeeded, so its presence is no
    // sign of a failure.
    QVERIFY(a.envelope().contains(QLatin1String("Error")));
    const QJsonObject data = a.data();
    for (const QString &k : kBase + sportKeys)
        QVERIFY2(data.contains(k), qPrintable(k));
    QCOMPARE(data.value(QLatin1String("ID")).toInt(), game);
    // The row carries one number for both checks. This relies on a seed in which a game's ID
    // equals its sport type, as with 1401 or 3001, so a new row needs a seeded game of that kind.
    QCOMPARE(data.value(QLatin1String("Type")).toInt(), game);
    const QJsonObject config = data.value(QLatin1String("Config")).toObject();
    for (const char *k : {"PeriodDuration", "WinSet", "TimeDirection", "ColorTeam1", "ColorTeam2", "Sex", "WarmupDuration",
                          "MaxPointWin", "IndexGame", "RemoveDuration", "OvertimeDuration", "AttackDuration", "DeciderType",
                          "RuleSet", "WinRounds", "CountPeriods", "MaxFault", "Features", "isCornerKickAllowed",
                          "isOutAllowed", "GoalAutoPause", "MaxRemove"})
        QVERIFY2(config.contains(QLatin1String(k)), k);
    // Undo is offered after every command, except one that completed the game: that takes no undo.
    QCOMPARE(data.value(QLatin1String("isEnabledUndo")).toBool(), data.value(QLatin1String("Status")).toInt() != 4);
    // This holds from the first command on: the start rows expect a score text before anything has
    // been scored.
    QVERIFY(!data.value(QLatin1String("Score")).toString().isEmpty());
}

// The rows name one member of the answer and the value it must have, starting from hockey game 2
// just after its start command. Where the member is Config, the expected value is that of its
// ColorTeam1 and not the whole object.
void TestStandinGameRoutes::commonRoutesAnswerTheContract_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("member");
    // Streaming into a row checks the type against the column, so expected values are wrapped in
    // QJsonValue; a bare true or 2 would not match. Plain literals such as "GET" are fine for the
    // text columns, because Qt Test turns them into QString.
    QTest::addColumn<QJsonValue>("expected");

    QTest::newRow("managegame") << "GET" << "games/managegame?id=2" << QByteArray() << "IsActive" << QJsonValue(true);
    QTest::newRow("getupdate") << "POST" << "games/getupdate?gameID=2" << QByteArray("null") << "OperatorID" << QJsonValue(1);
    // The only event so far is the start sent by the test body, so undoing it must bring
    // StatusGame back to 0.
    QTest::newRow("undolastevent") << "GET" << "games/undolastevent?gameID=2" << QByteArray() << "StatusGame" << QJsonValue(0);
    QTest::newRow("completegame") << "GET" << "games/completegame?gameID=2" << QByteArray() << "Status" << QJsonValue(4);
    QTest::newRow("ticker") << "POST" << "games/ticker" << QByteArray(R"({"GameID":2,"Msg":"Power play"})") << "Ticker"
                            << QJsonValue(QStringLiteral("Power play"));
    // Null takes the ticker text away. The key must stay in the answer with the value null, which
    // is not the same as leaving it out.
    QTest::newRow("ticker null") << "POST" << "games/ticker" << QByteArray(R"({"GameID":2,"Msg":null})") << "Ticker"
                                 << QJsonValue(QJsonValue::Null);
    // The message text is not expected back in the answer, so the row only checks that the right
    // game was answered.
    QTest::newRow("message") << "POST" << "games/message" << QByteArray(R"({"GameID":2,"Msg":"Scoreboard is dark"})")
                             << "ID" << QJsonValue(2);
    QTest::newRow("changecolor") << "POST" << "games/changecolor?gameID=2"
                                 << QByteArray(R"({"PeriodDuration":0,"ColorTeam1":"#FF00FF00","ColorTeam2":"#FF112233","Features":null})")
                                 << "Config" << QJsonValue(QStringLiteral("#FF00FF00"));
    // The colour dialog gives "#RRGGBB"; the contract carries "#AARRGGBB".
    QTest::newRow("changecolor six digits") << "POST" << "games/changecolor?gameID=2"
                                            << QByteArray(R"({"PeriodDuration":0,"ColorTeam1":"#00ff00","ColorTeam2":"#FF1976D2"})")
                                            << "Config" << QJsonValue(QStringLiteral("#FF00FF00"));
    // Eight digits already hold the alpha part, so 80 is kept and only the letter case changes.
    // ColorTeam2 is left out on purpose of the form: naming one colour alone is accepted.
    QTest::newRow("changecolor eight digits lower case") << "POST" << "games/changecolor?gameID=2"
                                                         << QByteArray(R"({"PeriodDuration":0,"ColorTeam1":"#80aabbcc"})")
                                                         << "Config" << QJsonValue(QStringLiteral("#80AABBCC"));
    // A null body names no colour and is still accepted, so the value expected here comes from the
    // game and not from the request.
    QTest::newRow("changecolor null") << "POST" << "games/changecolor?gameID=2" << QByteArray("null") << "Config"
                                      << QJsonValue(QStringLiteral("#FFD32F2F"));
    QTest::newRow("danger") << "POST" << "games/danger?gameID=2" << QByteArray("null") << "IsDangerMode" << QJsonValue(true);
    // No danger command goes before this one: ending a danger that isn't on must be accepted and
    // leave the flag false.
    QTest::newRow("dangerend") << "POST" << "games/dangerend?gameID=2" << QByteArray("null") << "IsDangerMode" << QJsonValue(false);
}

void TestStandinGameRoutes::commonRoutesAnswerTheContract()
{
    QFETCH(QString, verb);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, member);
    QFETCH(QJsonValue, expected);

    GameDriver d(smallSeed());
    // Both steps are needed by the rows: the take-over so that the operator may act on the game,
    // and the start so that undolastevent has an event to take back.
    QVERIFY(d.get(QStringLiteral("games/managegame?id=2")).isOk());
    QVERIFY(d.post(QStringLiteral("hockey/start?gameID=2")).isOk());
    const GameAnswer a = d.send(verb, path, body);
    QVERIFY2(a.isOk(), a.describe());
    const QJsonObject data = a.data();
    for (const QString &k : kBase + kHockey)
        QVERIFY2(data.contains(k), qPrintable(k));
    const QJsonValue actual = member == QLatin1String("Config")
                                  ? data.value(member).toObject().value(QLatin1String("ColorTeam1"))
                                  : data.value(member);
    // QJsonValue tells null from undefined, so the null ticker row would fail if the member were
    // absent and not null.
    QCOMPARE(actual, expected);
    if (member == QLatin1String("Config")) {
        // Only the colours change: the zeros the client sends for the rest do not reach the rules.
        QCOMPARE(data.value(member).toObject().value(QLatin1String("PeriodDuration")).toInt(), 1);
    }
}

// Runs as one story on a single driver: the seeded list first, then games are created and the list
// is read again. The order matters, because the counts depend on how many games exist at that
// moment.
void TestStandinGameRoutes::gamesListHoldsBaseContractsOfTheSport()
{
    GameDriver d(smallSeed());
    const GameAnswer all = d.get(QStringLiteral("games/games?typesport=0"));
    QVERIFY2(all.isOk(), all.describe());
    const QJsonArray games = all.envelope().value(QLatin1String("Data")).toArray();
    // The expected count is taken from the seed itself, so adding a game to the seed doesn't break
    // this check. It must run before the first creategame.
    QCOMPARE(games.size(), smallSeed().value(QLatin1String("liveGames")).toArray().size());
    for (const QJsonValue &g : games) {
        const QJsonObject o = g.toObject();
        for (const QString &k : kBase)
            QVERIFY2(o.contains(k), qPrintable(k));
        // StatusGame serves as the marker of a sport contract, because all the sport key lists
        // above hold it and kBase doesn't.
        QVERIFY2(!o.contains(QLatin1String("StatusGame")), "the list holds base contracts");
    }
    const GameAnswer tennis = d.get(QStringLiteral("games/games?typesport=4"));
    const QJsonArray one = tennis.envelope().value(QLatin1String("Data")).toArray();
    // The size is checked first because first() must not be called on an empty array; a failed
    // QCOMPARE leaves the function before that line.
    QCOMPARE(one.size(), 1);
    QCOMPARE(one.first().toObject().value(QLatin1String("Type")).toInt(), 4);

    const QByteArray request = R"({"Type":2,"Title":"Friendly","Op1":"Reds","Op2":"Blues","SubchampID":0,"ChampID":0,
        "Team1ID":0,"Team2ID":0,"ScheduleGameID":0,"Config":{"PeriodDuration":15,"OvertimeDuration":0,"TimeDirection":0}})";
    const GameAnswer created = d.post(QStringLiteral("games/creategame"), request);
    QVERIFY2(created.isOk(), created.describe());
    const QJsonObject game = created.data();
    QCOMPARE(game.value(QLatin1String("Op1")).toString(), QStringLiteral("Reds"));
    QCOMPARE(game.value(QLatin1String("Config")).toObject().value(QLatin1String("PeriodDuration")).toInt(), 15);
    // The request sent 0 for this length and 15 for the period: the 15 is kept, while the 0 must
    // be replaced by a positive default.
    QVERIFY(game.value(QLatin1String("Config")).toObject().value(QLatin1String("OvertimeDuration")).toInt() > 0);
    const GameAnswer hockey = d.get(QStringLiteral("games/games?typesport=2"));
    // One seeded hockey game plus the one just created make two. The coloured game further down is
    // hockey as well, so moving its creation above this line would make the count three.
    QCOMPARE(hockey.envelope().value(QLatin1String("Data")).toArray().size(), 2);
    // Zero is a choice for the clock's direction and the removals allowed, not for a length.
    const GameAnswer basket = d.post(QStringLiteral("games/creategame"),
                                     R"({"Type":3,"Op1":"A","Op2":"B","Config":{"PeriodDuration":0,"TimeDirection":0,"MaxRemove":0}})");
    const QJsonObject config = basket.data().value(QLatin1String("Config")).toObject();
    // The fallback of -1 matters: toInt() alone gives 0 for an absent key too, and the check could
    // not tell a kept zero from a lost one.
    QCOMPARE(config.value(QLatin1String("TimeDirection")).toInt(-1), 0);
    QCOMPARE(config.value(QLatin1String("MaxRemove")).toInt(-1), 0);
    QCOMPARE(config.value(QLatin1String("PeriodDuration")).toInt(), 10);
    const GameAnswer soccer = d.post(QStringLiteral("games/creategame"), R"({"Type":1,"Op1":"A","Op2":"B","Config":{"TimeDirection":0}})");
    // The creation form's colours are "#RRGGBB"; the game answers them as "#AARRGGBB".
    const GameAnswer coloured = d.post(QStringLiteral("games/creategame"),
                                       R"({"Type":2,"Op1":"A","Op2":"B","Config":{"ColorTeam1":"#FF262D","ColorTeam2":"#c0112233"}})");
    QVERIFY2(coloured.isOk(), coloured.describe());
    const QJsonObject colours = coloured.data().value(QLatin1String("Config")).toObject();
    // Six digits gain a fully opaque alpha in front, so "#FF262D" becomes "#FFFF262D". The
    // eight-digit colour keeps its own alpha, c0, and is only put into upper case.
    QCOMPARE(colours.value(QLatin1String("ColorTeam1")).toString(), QStringLiteral("#FFFF262D"));
    QCOMPARE(colours.value(QLatin1String("ColorTeam2")).toString(), QStringLiteral("#C0112233"));
    QCOMPARE(soccer.data().value(QLatin1String("Config")).toObject().value(QLatin1String("TimeDirection")).toInt(-1), 0);
}

// Here the HTTP status is the expected result. An unknown path word gives 404, a known path with
// the wrong verb 405, and a wrong key, value or body 400. Several rows name games that the test
// body doesn't take over, so bad input must be turned away whichever game it is for.
void TestStandinGameRoutes::badInputIsRejected_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("http");

    auto row = [](const char *name, const char *verb, const char *path, const QByteArray &body, int http) {
        QTest::newRow(name) << QString::fromLatin1(verb) << QString::fromLatin1(path) << body << http;
    };
    // The body of a command is the JSON literal null, four characters long, and not an empty body.
    // The rows with "{}" and "{oops" show that other content is rejected.
    const QByteArray null("null");
    row("game id spelt gameId", "POST", "hockey/goal?gameId=2&nomPlayer=1", null, 400);
    row("side missing", "POST", "hockey/goal?gameID=2", null, 400);
    row("side not a number", "POST", "hockey/goal?gameID=2&nomPlayer=home", null, 400);
    // The whole value has to be a number; reading only the leading digits would turn "2x" into
    // game 2 and start it.
    row("id not a number", "POST", "hockey/start?gameID=2x", null, 400);
    row("basketball break wants gameId", "POST", "basketball/break?gameID=3", null, 400);
    row("table tennis start wants gameId", "POST", "tennistable/start?gameID=10", null, 400);
    row("table tennis point wants gameID", "POST", "tennistable/point?gameId=10&nomPlayer=1", null, 400);
    row("volleyball serve wants gameId", "POST", "vb/serve?gameID=6&nomPlayer=1", null, 400);
    // The key is the only thing wrong here: cricket takes the runs as value, while darts has a key
    // called points.
    row("cricket runs under value", "POST", "cricket/point?gameID=66&nomPlayer=1&points=4", null, 400);
    row("cricket rethrow is reserve", "POST", "cricket/rethrow?gameID=66&nomPlayer=1", null, 404);
    row("innings with upper-case I", "POST", "cricket/completeinning?gameID=66", null, 404);
    row("possession with one s", "POST", "hockey/possession?gameID=2&nomPlayer=1", null, 404);
    row("darts multiplier missing", "POST", "darts/point?gameID=21&nomPlayer=1&points=20", null, 400);
    row("kabaddi value missing", "POST", "kabaddi/point?gameID=6601&nomPlayer=1", null, 400);
    row("basketball point missing", "POST", "basketball/goal?gameID=3&nomPlayer=1", null, 400);
    row("futsal removal time missing", "POST", "minisoccer/removeplayer?gameID=14&nomPlayer=1", null, 400);
    row("shoot-out result missing", "POST", "hockey/goalbullit?gameID=2&nomPlayer=1", null, 400);
    row("command body not null", "POST", "hockey/start?gameID=2", QByteArray("{}"), 400);
    row("command body not JSON", "POST", "hockey/start?gameID=2", QByteArray("{oops"), 400);
    row("command by GET", "GET", "hockey/start?gameID=2", QByteArray(), 405);
    row("take-over wants id", "GET", "games/managegame?gameID=2", QByteArray(), 400);
    row("take-over by POST", "POST", "games/managegame?id=2", null, 405);
    row("poll id not a number", "POST", "games/getupdate?gameID=abc", null, 400);
    row("undo wants gameID", "GET", "games/undolastevent?id=2", QByteArray(), 400);
    row("list wants typesport", "GET", "games/games", QByteArray(), 400);
    row("list sport not a number", "GET", "games/games?typesport=x", QByteArray(), 400);
    row("ticker body not JSON", "POST", "games/ticker", QByteArray("{\"GameID\":2,"), 400);
    // Ids in a query are text by nature, but in a JSON body the type counts: "2" in quotes is
    // rejected, and so is 2.5 in the next row, which must not be rounded to a game that exists.
    row("ticker id not a number", "POST", "games/ticker", QByteArray(R"({"GameID":"2","Msg":"x"})"), 400);
    row("ticker id fractional", "POST", "games/ticker", QByteArray(R"({"GameID":2.5,"Msg":"x"})"), 400);
    row("message text not a text", "POST", "games/message", QByteArray(R"({"GameID":2,"Msg":12})"), 400);
    row("colour body an array", "POST", "games/changecolor?gameID=2", QByteArray("[1]"), 400);
    row("create body an array", "POST", "games/creategame", QByteArray("[]"), 400);
    row("create sport a text", "POST", "games/creategame", QByteArray(R"({"Type":"hockey","Op1":"a","Op2":"b"})"), 400);
    row("create config a text", "POST", "games/creategame", QByteArray(R"({"Type":2,"Op1":"a","Op2":"b","Config":"x"})"), 400);
    row("unknown games word", "GET", "games/everything", QByteArray(), 404);
    row("sport path too deep", "POST", "hockey/goal/now?gameID=2&nomPlayer=1", null, 404);
}

// Sends one bad request and checks two things: the HTTP status, and that game 2 is exactly as it
// was. For rows that name another game only the status tells something.
void TestStandinGameRoutes::badInputIsRejected()
{
    QFETCH(QString, verb);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, http);

    GameDriver d(smallSeed());
    QVERIFY(d.get(QStringLiteral("games/managegame?id=2")).isOk());
    // Read straight from the router, so the check doesn't depend on a route. It is copied into a
    // local object because it has to hold the state from before the request when it is compared
    // below.
    const QJsonObject before = *d.router().game(2);
    const GameAnswer a = d.send(verb, path, body);
    QCOMPARE(a.http, http);
    QCOMPARE(*d.router().game(2), before);
}

// These requests are well formed, so the refusal is read from the answer's service code and not
// from the HTTP status. As asserted below: 4 for a command or value that doesn't fit, 5 for
// another operator's game, 6 for a complete game, 9 for a refused creation, 10 for an unknown game
// and 11 for one not taken over. One driver serves all steps, so their order is part of the test.
void TestStandinGameRoutes::refusalsCarryTheServiceCodes()
{
    GameDriver d(smallSeed());
    // Not taken over yet.
    QCOMPARE(d.post(QStringLiteral("hockey/start?gameID=2")).code(), 11);
    // An id that doesn't exist has its own code, so it isn't reported as a game that merely waits
    // for a take-over.
    QCOMPARE(d.post(QStringLiteral("hockey/start?gameID=999")).code(), 10);
    QVERIFY(d.get(QStringLiteral("games/managegame?id=2")).isOk());
    // A command of another sport's route.
    QCOMPARE(d.post(QStringLiteral("soccer/start?gameID=2")).code(), 4);
    // Values far out of range are refused, not computed with.
    QVERIFY(d.post(QStringLiteral("hockey/start?gameID=2")).isOk());
    // This and the next value are the ends of the signed 64-bit range. They still parse as whole
    // numbers, so the range check has to refuse them before any clock arithmetic could overflow.
    QCOMPARE(d.post(QStringLiteral("hockey/changetime?gameID=2&time=9223372036854775807")).code(), 4);
    QCOMPARE(d.post(QStringLiteral("hockey/changetime?gameID=2&time=-9223372036854775808")).code(), 4);
    QVERIFY(d.get(QStringLiteral("games/managegame?id=14")).isOk());
    QVERIFY(d.post(QStringLiteral("minisoccer/start?gameID=14")).isOk());
    // Game 14 was taken over and started just above, so that code 4 can only come from the time
    // value and not from the state of the game.
    QCOMPARE(d.post(QStringLiteral("minisoccer/removeplayer?gameID=14&nomPlayer=1&time=9223372036854775807")).code(), 4);
    QVERIFY(d.get(QStringLiteral("games/managegame?id=21")).isOk());
    QVERIFY(d.post(QStringLiteral("darts/serve?gameID=21&nomPlayer=1")).isOk());
    // The points alone fill a signed 64-bit number, so multiplying by 3 before checking the range
    // would overflow.
    QCOMPARE(d.post(QStringLiteral("darts/point?gameID=21&nomPlayer=1&points=9223372036854775807&multiplier=3")).code(), 4);
    QCOMPARE(d.post(QStringLiteral("hockey/foul?gameID=2&nomPlayer=9223372036854775807")).code(), 4);
    // 4294967297 is 2 to the power of 32, plus 1. Cut down to 32 bits it would become 1, a valid
    // side, so the range must be checked before the number is narrowed.
    QCOMPARE(d.post(QStringLiteral("hockey/foul?gameID=2&nomPlayer=4294967297")).code(), 4);
    // A side that is neither home nor away.
    QCOMPARE(d.post(QStringLiteral("hockey/foul?gameID=2&nomPlayer=0")).code(), 4);
    // Another operator can neither take it over nor command it, but can read it.
    d.actAs(2, QStringLiteral("demo2"));
    // Game 2 still belongs to operator 1 from the take-over above, which is why operator 2 gets
    // code 5 both here and for the command that follows.
    const GameAnswer taken = d.get(QStringLiteral("games/managegame?id=2"));
    QCOMPARE(taken.status(), QStringLiteral("Error"));
    QCOMPARE(taken.code(), 5);
    QCOMPARE(d.post(QStringLiteral("hockey/start?gameID=2")).code(), 5);
    const GameAnswer read = d.post(QStringLiteral("games/getupdate?gameID=2"));
    QVERIFY(read.isOk());
    // Active only for the operator who manages it.
    QVERIFY(!read.data().value(QLatin1String("IsActive")).toBool());
    // Reading by another operator must not change the owner.
    QCOMPARE(read.data().value(QLatin1String("OperatorID")).toInt(), 1);
    // The list has to apply the same rule as the single read: IsActive depends on who asks, not on
    // the game alone.
    QVERIFY(!d.get(QStringLiteral("games/games?typesport=2")).envelope().value(QLatin1String("Data")).toArray()
                 .first().toObject().value(QLatin1String("IsActive")).toBool());
    // Complete: no more take-over or commands, for anybody.
    d.actAs(1, QStringLiteral("demo"));
    QVERIFY(d.get(QStringLiteral("games/completegame?gameID=2")).isOk());
    // The operator who managed the game is acting again here, so code 6 comes from completion and
    // not from ownership.
    QCOMPARE(d.get(QStringLiteral("games/managegame?id=2")).code(), 6);
    QCOMPARE(d.post(QStringLiteral("hockey/start?gameID=2")).code(), 6);
    QCOMPARE(d.get(QStringLiteral("games/undolastevent?gameID=2")).code(), 6);
    // Nothing to undo on a fresh game.
    QVERIFY(d.get(QStringLiteral("games/managegame?id=1")).isOk());
    // A take-over is not an event that can be undone, so a game that has only been taken over has
    // nothing to take back. Game 1 is used because game 2 is complete by now and would answer 6.
    const GameAnswer undo = d.get(QStringLiteral("games/undolastevent?gameID=1"));
    QCOMPARE(undo.code(), 4);
    // A game of a sport without a page cannot be created.
    QCOMPARE(d.post(QStringLiteral("games/creategame"), R"({"Type":1025,"Op1":"a","Op2":"b"})").code(), 9);
    QCOMPARE(d.post(QStringLiteral("games/creategame"), R"({"Type":2,"Op1":"","Op2":"b"})").code(), 9);
    // Anything but "#RRGGBB" or "#AARRGGBB" is not a colour, at creation or on a change.
    for (const char *bad : {"#12345", "#1234567", "red", "FF262D", "#GG262D", ""}) {
        // The same text is used in two places: nested under Config for a creation, and as the
        // whole body for a colour change. It is joined without escaping, which works because none
        // of the samples holds a quote or a backslash.
        const QByteArray config = QByteArrayLiteral("{\"ColorTeam1\":\"") + bad + QByteArrayLiteral("\"}");
        const GameAnswer created = d.post(QStringLiteral("games/creategame"),
                                          R"({"Type":2,"Op1":"a","Op2":"b","Config":)" + config + '}');
        QCOMPARE(created.code(), 9);
        // Code 9 also stands for other refused creations, such as an unsupported sport, so the
        // error text must show that the colour was the reason.
        QVERIFY(created.envelope().value(QLatin1String("Error")).toString().contains(QLatin1String("colour")));
        // Runs again on each pass although game 1 is already held: the same operator may repeat a
        // take-over.
        QVERIFY(d.get(QStringLiteral("games/managegame?id=1")).isOk());
        const GameAnswer changed = d.post(QStringLiteral("games/changecolor?gameID=1"), config);
        // The same bad colour gives 4 here and 9 at creation, because a change is a refused
        // command on an existing game.
        QCOMPARE(changed.code(), 4);
        QVERIFY(changed.envelope().value(QLatin1String("Error")).toString().contains(QLatin1String("colour")));
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestStandinGameRoutes)
#include "test_standin_game_routes.moc"
