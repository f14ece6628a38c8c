// One scripted game per family of sports, from the start to the completion, through the commands
// the management pages send: statuses, scores and the "Score" text after each step, undo, and the
// goal after time refused with 101 and then confirmed.
#include "ScriptMacros.h"

#include "games/TennisEngine.h"

using namespace Qt::StringLiterals;

// Plays one game per sport through GameDriver and compares the JSON state that comes back after
// each command. A script seeds a driver, opens its game with games/managegame and sends the
// sport's commands in the order an operator would; the latest answer stays in g, which num,
// object, ints and score read. Side 1 is home and side 2 away throughout. Commands that the
// current state forbids are expected to fail with a given code, and an undone command must bring
// the earlier state back. The class has no data members, so nothing passes from one slot to the
// next through it, and the lambdas inside the slots only shorten repeated command sequences.
class TestStandinGameScripts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hockey();
    void soccer();
    void futsal();
    void penaltySeries();
    void basketball();
    void iceBasketball();
    // Qt Test calls the slot ending in _data first and then runs the slot without that suffix once
    // for each row added. The two names must stay in step, and the column names and types must
    // match the QFETCH lines.
    void teamFoulFlow_data();
    void teamFoulFlow();
    void kabaddi();
    void cricket();
    void boxing();
    void tennis();
    void tennisScoreText_data();
    void tennisScoreText();
    void tableTennis();
    void tableTennisManualSets_data();
    void tableTennisManualSets();
    void volleyball();
    void badminton();
    void pointsPerSet_data();
    void pointsPerSet();
    void billiard();
    void darts();
    void dartsLegsAndSets_data();
    void dartsLegsAndSets();
    void dartsOfTheTurn();
    void rounds();
    void undoWalksBackToTheStart();
    void scoreByPeriodHasBothSides_data();
    void scoreByPeriodHasBothSides();
    void finalScore_data();
    void finalScore();
};

// Plays two regular periods of 60 seconds, an overtime and a shoot-out. The first part of the
// score text is goals and the second is fouls, so a foul of side 2 turns 1:0|0:0 into 1:0|0:1.
void TestStandinGameScripts::hockey()
{
    GameDriver d(smallSeed());
    const int id = 2;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=2"_s).isOk());
    DO(u"hockey/start?gameID=2"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    QCOMPARE(num(g, "Status"), 2);
    QCOMPARE(num(g, "Period"), 1);
    QCOMPARE(num(g, "StatusPeriod"), 1);
    QVERIFY(g.value("IsPlayTime"_L1).toBool());
    QCOMPARE(score(g), u"0:0|0:0"_s);

    d.wait(20'000);
    // wait takes milliseconds while Time counts seconds, so 20'000 gives 20. Waiting does not
    // refresh g, which still holds the answer of the last command; the state has to be polled to
    // see the clock move.
    QCOMPARE(num(poll(d, id), "Time"), 20);
    DO(u"hockey/goal?gameID=2&nomPlayer=1"_s);
    QCOMPARE(score(g), u"1:0|0:0"_s);
    QCOMPARE(object(g, "Score1Sets").value("1"_L1).toInt(), 1);
    DO(u"hockey/foul?gameID=2&nomPlayer=2"_s);
    QCOMPARE(score(g), u"1:0|0:1"_s);
    DO(u"hockey/removeplayer?gameID=2&nomPlayer=2"_s);
    QJsonArray removals = g.value("RemovePlayers"_L1).toArray();
    QCOMPARE(removals.size(), 1);
    QCOMPARE(removals.first().toObject().value("Team"_L1).toInt(), 2);
    // Without a time argument the removal lasts 120 seconds; the futsal script passes the length
    // itself.
    QCOMPARE(removals.first().toObject().value("Counter"_L1).toInt(), 120);

    // The removal runs with the game clock, and both stop while play is paused.
    d.wait(10'000);
    // By now 20 + 10 seconds have been played, so Time is 30 and the removal is at 120 - 10 = 110.
    // The 30 seconds waited after the pause must be added to neither.
    DO(u"hockey/pause?gameID=2"_s);
    QCOMPARE(num(g, "StatusGame"), 2);
    QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    d.wait(30'000);
    g = poll(d, id);
    QCOMPARE(num(g, "Time"), 30);
    QCOMPARE(g.value("RemovePlayers"_L1).toArray().first().toObject().value("Counter"_L1).toInt(), 110);

    // The server stops the clock at the period's length.
    DO(u"hockey/resume?gameID=2"_s);
    QVERIFY(g.value("IsPlayTime"_L1).toBool());
    d.wait(45'000);
    g = poll(d, id);
    // 30 + 45 would be 75, but the clock is held at 60. The removal loses just the 30 seconds that
    // were really played and ends at 80, not at 65.
    QCOMPARE(num(g, "Time"), 60);
    QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    QCOMPARE(g.value("RemovePlayers"_L1).toArray().first().toObject().value("Counter"_L1).toInt(), 80);

    // Past the period's length a goal is answered with 101 and leaves the score alone. The
    // separate goalconfirm command then enters it.
    REFUSED(u"hockey/goal?gameID=2&nomPlayer=2"_s, 101);
    DO(u"hockey/goalconfirm?gameID=2&nomPlayer=2"_s);
    QCOMPARE(score(g), u"1:1|0:1"_s);
    QVERIFY(g.value("isEnabledUndo"_L1).toBool());
    // This undo goes through the plain request, which leaves g untouched, so the score is read
    // from a fresh poll.
    QVERIFY(d.get(u"games/undolastevent?gameID=2"_s).isOk());
    QCOMPARE(score(poll(d, id)), u"1:0|0:1"_s);
    // The goal is entered again because the shoot-out below needs a level score of 1:1.
    DO(u"hockey/goalconfirm?gameID=2&nomPlayer=2"_s);

    DO(u"hockey/break?gameID=2"_s);
    QCOMPARE(num(g, "StatusGame"), 3);
    QCOMPARE(num(g, "PeriodStatus"), 13);
    // Overtime may follow any break, as the page offers it.
    DO(u"hockey/periodovertime?gameID=2"_s);
    QCOMPARE(num(g, "StatusPeriod"), 2);
    // Undoing the overtime returns to the break, which is what lets resumebreak start the second
    // regular period.
    UNDO();
    DO(u"hockey/resumebreak?gameID=2"_s);
    QCOMPARE(num(g, "Period"), 2);
    QCOMPARE(num(g, "Time"), 0);
    QCOMPARE(num(g, "StatusGame"), 1);
    d.wait(61'000);
    DO(u"hockey/break?gameID=2"_s);
    // A further regular period may follow the last one.
    DO(u"hockey/resumebreak?gameID=2"_s);
    QCOMPARE(num(g, "Period"), 3);
    // The game is again in the break after period 2, so the overtime that follows takes the number
    // 3.
    UNDO();

    DO(u"hockey/periodovertime?gameID=2"_s);
    QCOMPARE(num(g, "StatusPeriod"), 2);
    QCOMPARE(num(g, "Period"), 3);
    d.wait(30'000);
    DO(u"hockey/break?gameID=2"_s);
    // Overtime is broken off after 30 of its seconds, and the break keeps the time reached instead
    // of clearing it. Time went back to 0 when the next period started above.
    QCOMPARE(num(g, "Time"), 30);
    DO(u"hockey/periodbullit?gameID=2"_s);
    // The shoot-out counts as play (StatusGame 1) although no clock runs. Ordinary goals are
    // refused with 4 in it, and attempts are entered with goalbullit.
    QCOMPARE(num(g, "StatusPeriod"), 3);
    QCOMPARE(num(g, "StatusGame"), 1);
    QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    REFUSED(u"hockey/goal?gameID=2&nomPlayer=1"_s, 4);
    DO(u"hockey/goalbullit?gameID=2&nomPlayer=1&result=1"_s);
    DO(u"hockey/goalbullit?gameID=2&nomPlayer=2&result=0"_s);
    DO(u"hockey/goalbullit?gameID=2&nomPlayer=1&result=1"_s);
    // Each side's attempts are kept in order, 1 for a hit and 0 for a miss, and the lists may
    // differ in length. The score text does not show them while the shoot-out runs.
    QCOMPARE(ints(g, "Bullet1"), (QList<int>{1, 1}));
    QCOMPARE(ints(g, "Bullet2"), (QList<int>{0}));
    QCOMPARE(score(g), u"1:1|0:1"_s);

    const GameAnswer done = d.get(u"games/completegame?gameID=2"_s);
    QVERIFY(done.isOk());
    g = done.data();
    QCOMPARE(num(g, "Status"), 4);
    // Completing the game turns the shoot-out into a single goal for its winner: two hits against
    // none make 1:1 into 2:1, not 3:1. Soccer leaves the score as it was.
    QCOMPARE(score(g), u"2:1|0:1"_s);
    QVERIFY(!g.value("isEnabledUndo"_L1).toBool());
}

// Covers the match statistics, an in-game penalty, a goal after time, the video review and a
// shoot-out, all on one game. Goals and fouls form the score text as in hockey.
void TestStandinGameScripts::soccer()
{
    GameDriver d(smallSeed());
    const int id = 1;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=1"_s).isOk());
    // Nothing can be scored before the start command, and the refusal code is the general 4.
    REFUSED(u"soccer/goal?gameID=1&nomPlayer=1"_s, 4);
    DO(u"soccer/start?gameID=1"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    QCOMPARE(score(g), u"0:0|0:0"_s);
    DO(u"soccer/shot?gameID=1&nomPlayer=1"_s);
    DO(u"soccer/shotongoal?gameID=1&nomPlayer=1"_s);
    DO(u"soccer/cornerkick?gameID=1&nomPlayer=2"_s);
    DO(u"soccer/yellowcard?gameID=1&nomPlayer=2"_s);
    DO(u"soccer/redcard?gameID=1&nomPlayer=1"_s);
    DO(u"soccer/ballout?gameID=1&nomPlayer=1"_s);
    DO(u"soccer/foul?gameID=1&nomPlayer=1"_s);
    DO(u"soccer/posession?gameID=1&nomPlayer=2"_s);
    // The key is also the failure message, since a bare comparison inside the loop would not tell
    // which statistic was wrong.
    for (const char *k : {"Shot1", "ShotOnGoal1", "CornerKick2", "YellowCard2", "RedCard1", "BallOut1"})
        QVERIFY2(num(g, k) == 1, k);
    // The same statistics for the side that was not named must still be 0, so a command booked on
    // the wrong side, or on both, fails here.
    for (const char *k : {"Shot2", "ShotOnGoal2", "CornerKick1", "YellowCard1", "RedCard2", "BallOut2"})
        QVERIFY2(num(g, k) == 0, k);
    // Possession is a state that names a side, not a count. The foul of side 1 shows in the second
    // part of the score text, which the cards and shots leave alone.
    QCOMPARE(num(g, "PossessionSide"), 2);
    QCOMPARE(score(g), u"0:0|1:0"_s);
    DO(u"soccer/goal?gameID=1&nomPlayer=1"_s);
    QCOMPARE(score(g), u"1:0|1:0"_s);
    // Undo takes back the goal alone: the foul entered before it stays in the text.
    UNDO();
    QCOMPARE(score(g), u"0:0|1:0"_s);
    DO(u"soccer/goal?gameID=1&nomPlayer=1"_s);
    QCOMPARE(score(g), u"1:0|1:0"_s);

    // An in-game penalty: only the awarded side's result counts, then play waits for the restart.
    DO(u"soccer/penalty?gameID=1&nomPlayer=2"_s);
    // The awarded penalty gets a state of its own: TeamPenalty names the kicking side, the clock
    // stands, and an ordinary goal is refused until the kick has a result.
    QCOMPARE(num(g, "StatusGame"), 4);
    QCOMPARE(num(g, "TeamPenalty"), 2);
    QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    REFUSED(u"soccer/goal?gameID=1&nomPlayer=1"_s, 4);
    DO(u"soccer/goalbullit?gameID=1&nomPlayer=2&result=1"_s);
    QCOMPARE(score(g), u"1:1|1:0"_s);
    // The result leads to the paused state 2 and not back to play, so the clock stays stopped
    // until resume is sent.
    QCOMPARE(num(g, "StatusGame"), 2);
    QCOMPARE(num(g, "TeamPenalty"), 0);
    DO(u"soccer/resume?gameID=1"_s);
    QVERIFY(g.value("IsPlayTime"_L1).toBool());

    // 70 seconds of play are past the end of the period, so the next goal needs the confirmation.
    d.wait(70'000);
    REFUSED(u"soccer/goal?gameID=1&nomPlayer=1"_s, 101);
    DO(u"soccer/goalconfirm?gameID=1&nomPlayer=1"_s);
    QCOMPARE(score(g), u"2:1|1:0"_s);
    DO(u"soccer/break?gameID=1"_s);
    QCOMPARE(num(g, "StatusGame"), 3);
    DO(u"soccer/resumebreak?gameID=1"_s);
    QCOMPARE(num(g, "Period"), 2);
    // The review stops the clock and blocks goals until varstop, which restarts the clock by
    // itself; no resume is needed here, unlike after the penalty.
    DO(u"soccer/varstart?gameID=1"_s);
    QVERIFY(g.value("IsVARMode"_L1).toBool());
    QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    REFUSED(u"soccer/goal?gameID=1&nomPlayer=2"_s, 4);
    DO(u"soccer/varstop?gameID=1"_s);
    QVERIFY(g.value("IsPlayTime"_L1).toBool());
    d.wait(60'000);
    DO(u"soccer/break?gameID=1"_s);
    DO(u"soccer/periodbullit?gameID=1"_s);
    QCOMPARE(num(g, "StatusPeriod"), 3);
    DO(u"soccer/goalbullit?gameID=1&nomPlayer=1&result=0"_s);
    DO(u"soccer/goalbullit?gameID=1&nomPlayer=2&result=1"_s);
    // One attempt each, home missing and away scoring. The lists record them, 0 for the miss and 1
    // for the hit.
    QCOMPARE(ints(g, "Bullet1"), (QList<int>{0}));
    QCOMPARE(ints(g, "Bullet2"), (QList<int>{1}));
    QVERIFY(d.get(u"games/completegame?gameID=1"_s).isOk());
    g = poll(d, id);
    QCOMPARE(num(g, "Status"), 4);
    // Away won the shoot-out, yet the final text is still 2:1: here the shoot-out is not added to
    // the goals, as it is in hockey.
    QCOMPARE(score(g), u"2:1|1:0"_s);
}

// Uses the minisoccer route for two sports. The first game covers timeouts, timed removals,
// overtime and a shoot-out that is undone; the second, with a driver of its own, covers statistics
// switched off in a game's configuration.
void TestStandinGameScripts::futsal()
{
    GameDriver d(smallSeed());
    const int id = 14;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=14"_s).isOk());
    DO(u"minisoccer/start?gameID=14"_s);
    // The length of the removal is passed in seconds. No time is waited before the goal below, so
    // the timeout and the pause cannot have used any of it.
    DO(u"minisoccer/removeplayer?gameID=14&nomPlayer=1&time=120"_s);
    QCOMPARE(g.value("RemovePlayers"_L1).toArray().first().toObject().value("Counter"_L1).toInt(), 120);
    DO(u"minisoccer/timeout?gameID=14"_s);
    // A timeout (5) and a time pause (6) are different states that both stop play, and the same
    // resume command leaves either of them.
    QCOMPARE(num(g, "StatusGame"), 5);
    QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    DO(u"minisoccer/resume?gameID=14"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"minisoccer/pausetime?gameID=14"_s);
    QCOMPARE(num(g, "StatusGame"), 6);
    DO(u"minisoccer/resume?gameID=14"_s);
    DO(u"minisoccer/goal?gameID=14&nomPlayer=2"_s);
    QCOMPARE(score(g), u"0:1|0:0"_s);
    UNDO();
    QCOMPARE(score(g), u"0:0|0:0"_s);
    // The goal is entered again after the undo so that the goal after time can level the score at
    // 1:1.
    DO(u"minisoccer/goal?gameID=14&nomPlayer=2"_s);
    d.wait(60'000);
    g = poll(d, id);
    QCOMPARE(num(g, "Time"), 60);
    // The removal ran for the 60 seconds of play.
    QCOMPARE(g.value("RemovePlayers"_L1).toArray().first().toObject().value("Counter"_L1).toInt(), 60);
    // The clock stands at exactly 60, the period's length, and that already counts as after time.
    REFUSED(u"minisoccer/goal?gameID=14&nomPlayer=1"_s, 101);
    DO(u"minisoccer/goalconfirm?gameID=14&nomPlayer=1"_s);
    QCOMPARE(score(g), u"1:1|0:0"_s);
    DO(u"minisoccer/break?gameID=14"_s);
    // The shoot-out may follow any break, as the page offers it.
    DO(u"minisoccer/periodbullit?gameID=14"_s);
    QCOMPARE(num(g, "StatusPeriod"), 3);
    // The undone shoot-out leaves the game in the break, so a second regular period can still
    // follow.
    UNDO();
    DO(u"minisoccer/resumebreak?gameID=14"_s);
    // The removal has 60 seconds left when the period starts, just what a full period plays, so it
    // reaches zero even though the clock stops at 60.
    d.wait(61'000);
    // The removal has run out and is gone.
    QVERIFY(poll(d, id).value("RemovePlayers"_L1).toArray().isEmpty());
    DO(u"minisoccer/break?gameID=14"_s);
    DO(u"minisoccer/periodovertime?gameID=14"_s);
    QCOMPARE(num(g, "StatusPeriod"), 2);
    DO(u"minisoccer/goal?gameID=14&nomPlayer=1"_s);
    // Overtime has just begun, so this goal is within time and needs no confirmation.
    QCOMPARE(score(g), u"2:1|0:0"_s);
    QVERIFY(d.get(u"games/completegame?gameID=14"_s).isOk());
    QCOMPARE(num(poll(d, id), "Status"), 4);

    // Handball on the same route, with corner kicks and outs not counted.
    QJsonObject seed = smallSeed();
    // toArray returns a copy, so appending to it does not change the seed. The enlarged array must
    // be inserted under the same key again.
    QJsonArray games = seed.value("liveGames"_L1).toArray();
    games.append(QJsonObject{{u"ID"_s, 8}, {u"Type"_s, 8}, {u"Op1"_s, u"A"_s}, {u"Op2"_s, u"B"_s},
                             {u"Config"_s, QJsonObject{{u"isCornerKickAllowed"_s, false}, {u"isOutAllowed"_s, false}}}});
    seed.insert(u"liveGames"_s, games);
    // A separate driver holds the second game, and its answers are checked directly, not through
    // g.
    GameDriver h(seed);
    QVERIFY(h.get(u"games/managegame?id=8"_s).isOk());
    QVERIFY(h.post(u"minisoccer/start?gameID=8"_s).isOk());
    // The configuration switches off single statistics: both of these are refused with 4, while
    // the shot on the same route is still taken.
    QCOMPARE(h.post(u"minisoccer/cornerkick?gameID=8&nomPlayer=1"_s).code(), 4);
    QCOMPARE(h.post(u"minisoccer/ballout?gameID=8&nomPlayer=1"_s).code(), 4);
    QVERIFY(h.post(u"minisoccer/shot?gameID=8&nomPlayer=1"_s).isOk());
}

// A series on its own, without a clock. TeamPenalty names the side whose kick is due, or is 0 when
// none is: before the first side is chosen and after the series is decided.
void TestStandinGameScripts::penaltySeries()
{
    GameDriver d(smallSeed());
    const int id = 1401;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=1401"_s).isOk());
    DO(u"penalty_ms/start?gameID=1401"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    QCOMPARE(num(g, "TeamPenalty"), 0);
    // No kick counts until teampenalty has named the first side, and after that only the side
    // whose turn it is may enter a result.
    REFUSED(u"penalty_ms/resultpenalty?gameID=1401&nomPlayer=1&result=1"_s, 4);
    DO(u"penalty_ms/teampenalty?gameID=1401&nomPlayer=1"_s);
    QCOMPARE(num(g, "TeamPenalty"), 1);
    REFUSED(u"penalty_ms/resultpenalty?gameID=1401&nomPlayer=2&result=1"_s, 4);
    DO(u"penalty_ms/resultpenalty?gameID=1401&nomPlayer=1&result=1"_s);
    // Recording a result passes the turn to the other side by itself; teampenalty is not sent
    // again between kicks.
    QCOMPARE(num(g, "TeamPenalty"), 2);
    QCOMPARE(score(g), u"1:0"_s);
    // Undo has to restore three things together: the score, the turn and the list of kicks. If the
    // turn stayed with side 2, the repeated kick of side 1 would be refused.
    UNDO();
    QCOMPARE(score(g), u"0:0"_s);
    QCOMPARE(num(g, "TeamPenalty"), 1);
    QVERIFY(ints(g, "Penalty1").isEmpty());
    DO(u"penalty_ms/resultpenalty?gameID=1401&nomPlayer=1&result=1"_s);
    // The first side can be chosen only while no kick has been recorded. Here side 1 already has
    // one.
    REFUSED(u"penalty_ms/teampenalty?gameID=1401&nomPlayer=2"_s, 4);
    DO(u"penalty_ms/resultpenalty?gameID=1401&nomPlayer=2&result=0"_s);
    DO(u"penalty_ms/timeout?gameID=1401"_s);
    QCOMPARE(num(g, "StatusGame"), 5);
    // During a timeout even the side whose turn it is cannot kick. The turn survives the timeout,
    // so the same kick is accepted after resume.
    REFUSED(u"penalty_ms/resultpenalty?gameID=1401&nomPlayer=1&result=1"_s, 4);
    DO(u"penalty_ms/resume?gameID=1401"_s);
    DO(u"penalty_ms/resultpenalty?gameID=1401&nomPlayer=1&result=1"_s);
    // 2:0 with one kick each left: a miss of the away side decides it.
    DO(u"penalty_ms/resultpenalty?gameID=1401&nomPlayer=2&result=0"_s);
    // Home scored both kicks and away missed both. With one kick each left, away could reach 1 at
    // most against 2, so the series ends early.
    QCOMPARE(ints(g, "Penalty1"), (QList<int>{1, 1}));
    QCOMPARE(ints(g, "Penalty2"), (QList<int>{0, 0}));
    QCOMPARE(score(g), u"2:0"_s);
    QCOMPARE(num(g, "TeamPenalty"), 0);
    // The decided series is complete: no further kick, and no first shot chosen again.
    QCOMPARE(num(g, "Status"), 4);
    QVERIFY(!g.value("isEnabledUndo"_L1).toBool());
    // A completed game answers with 6, where the same command out of turn in a running series gave
    // 4.
    REFUSED(u"penalty_ms/resultpenalty?gameID=1401&nomPlayer=1&result=1"_s, 6);
    REFUSED(u"penalty_ms/teampenalty?gameID=1401&nomPlayer=1"_s, 6);
}

// Follows a team foul from the whistle to the last free throw, then the limits on removals,
// periods and overtime. The score text holds the points alone, as fouls have fields of their own.
void TestStandinGameScripts::basketball()
{
    GameDriver d(smallSeed());
    const int id = 3;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=3"_s).isOk());
    DO(u"basketball/start?gameID=3"_s);
    DO(u"basketball/goal?gameID=3&nomPlayer=1&point=3"_s);
    DO(u"basketball/goal?gameID=3&nomPlayer=2&point=2"_s);
    QCOMPARE(score(g), u"3:2"_s);
    QCOMPARE(object(g, "Score1Sets").value("1"_L1).toInt(), 3);
    // This route takes 1, 2 or 3 points here and refuses 4; the ice basketball route below accepts
    // a basket of 4.
    REFUSED(u"basketball/goal?gameID=3&nomPlayer=1&point=4"_s, 4);

    // A foul of the away side, counted as a team foul, two free throws for the home side.
    DO(u"basketball/foulteam?gameID=3&nomPlayer=2"_s);
    // The foul stops the clock and opens the entry of the side that committed it. Foul2 does not
    // count it yet: that takes foulteamresult as a separate step.
    QCOMPARE(num(g, "StatusGame"), 37);
    QVERIFY(object(g, "FoulTeam2").value("Active"_L1).toBool());
    // Not counted yet: the page offers the team foul while "Foul" is not 1.
    QCOMPARE(object(g, "FoulTeam2").value("Foul"_L1).toInt(), 0);
    QVERIFY(!object(g, "FoulTeam1").value("Active"_L1).toBool());
    QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    // Only the fouling side's foul can be counted, so naming the other side is refused.
    REFUSED(u"basketball/foulteamresult?gameID=3&nomPlayer=1"_s, 4);
    DO(u"basketball/foulteamresult?gameID=3&nomPlayer=2"_s);
    QCOMPARE(num(g, "Foul2"), 1);
    QCOMPARE(object(g, "FoulTeam2").value("Foul"_L1).toInt(), 1);
    // One foul is counted once; sending the command again before the foul is closed must not raise
    // Foul2 to 2.
    REFUSED(u"basketball/foulteamresult?gameID=3&nomPlayer=2"_s, 4);
    DO(u"basketball/setfreethrow?gameID=3&nomPlayer=2&count=2"_s);
    QCOMPARE(num(g, "StatusGame"), 35);
    // The throws belong to the side that was fouled, yet their record stays in the entry of the
    // side that fouled. FoulTeam2 therefore holds the throws of side 1.
    QCOMPARE(num(g, "PenaltySide"), 1);
    QCOMPARE(object(g, "FoulTeam2").value("ThrowAppointed"_L1).toInt(), 2);
    QCOMPARE(object(g, "FoulTeam2").value("ThrowNumber"_L1).toInt(), 0);
    // The result must name the throwing side, here 1, not the fouling one.
    REFUSED(u"basketball/freethrowresult?gameID=3&nomPlayer=2&result=1"_s, 4);
    DO(u"basketball/freethrowresult?gameID=3&nomPlayer=1&result=1"_s);
    QCOMPARE(score(g), u"4:2"_s);
    // Taking back a throw returns the point, empties the list of results and goes back to the
    // throwing state, so the same throw can be entered again.
    UNDO();
    QCOMPARE(score(g), u"3:2"_s);
    QCOMPARE(num(g, "StatusGame"), 35);
    QVERIFY(ints(object(g, "FoulTeam2"), "Results").isEmpty());
    DO(u"basketball/freethrowresult?gameID=3&nomPlayer=1&result=1"_s);
    // ThrowNumber is the index of the current throw, counted from 0: it was 0 before the first
    // throw and is 1 before the second.
    QCOMPARE(object(g, "FoulTeam2").value("ThrowNumber"_L1).toInt(), 1);
    DO(u"basketball/freethrowresult?gameID=3&nomPlayer=1&result=0"_s);
    QCOMPARE(num(g, "StatusGame"), 38);
    // After the last throw the index stays on it and is not moved to 2, so it remains below
    // ThrowAppointed. State 38 is what says that the throws are done.
    QCOMPARE(object(g, "FoulTeam2").value("ThrowNumber"_L1).toInt(), 1);
    QCOMPARE(ints(object(g, "FoulTeam2"), "Results"), (QList<int>{1, 0}));
    // Finishing the throws does not restart play. This command closes the foul entry, and the
    // clock runs again only then.
    DO(u"basketball/foulteamcomplete?gameID=3&nomPlayer=2"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    QVERIFY(g.value("IsPlayTime"_L1).toBool());
    QVERIFY(!object(g, "FoulTeam2").value("Active"_L1).toBool());

    DO(u"basketball/removeplayer?gameID=3&nomPlayer=1"_s);
    DO(u"basketball/removeplayer?gameID=3&nomPlayer=1"_s);
    // In this sport the field is a number, not the list of timed removals that hockey and futsal
    // keep. A third removal for the same side is refused.
    QCOMPARE(num(g, "RemovePlayers1"), 2);
    REFUSED(u"basketball/removeplayer?gameID=3&nomPlayer=1"_s, 4);
    DO(u"basketball/timeout?gameID=3&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusGame"), 5);
    DO(u"basketball/resume?gameID=3"_s);
    // The break commands of this route spell the key gameId, the others gameID. A break is state 4
    // here, while hockey and soccer use 3.
    DO(u"basketball/break?gameId=3"_s);
    QCOMPARE(num(g, "StatusGame"), 4);
    // Overtime only once every regular period has been played; the page offers it only then.
    REFUSED(u"basketball/overtime?gameID=3"_s, 4);
    DO(u"basketball/resumebreak?gameId=3"_s);
    QCOMPARE(num(g, "Period"), 2);
    // Points go to the period being played: this one lands under "2" in Score2Sets and makes the
    // total 4:3.
    DO(u"basketball/goal?gameID=3&nomPlayer=2&point=1"_s);
    QCOMPARE(object(g, "Score2Sets").value("2"_L1).toInt(), 1);
    d.wait(61'000);
    // No goal-after-time rule here: a basket at the buzzer counts.
    DO(u"basketball/goal?gameID=3&nomPlayer=2&point=2"_s);
    QCOMPARE(score(g), u"4:5"_s);
    DO(u"basketball/break?gameId=3"_s);
    // After the last regular period the break can only lead to overtime, where hockey allows a
    // further regular period.
    REFUSED(u"basketball/resumebreak?gameId=3"_s, 4);
    DO(u"basketball/overtime?gameID=3"_s);
    QCOMPARE(num(g, "StatusPeriod"), 2);
    QVERIFY(d.get(u"games/completegame?gameID=3"_s).isOk());
    QCOMPARE(num(poll(d, id), "Status"), 4);
}

// Shows where this variant differs from basketball: baskets of 4, no removals and a penalty throw.
// The team foul flow it shares is tested separately.
void TestStandinGameScripts::iceBasketball()
{
    GameDriver d(smallSeed());
    const int id = 3001;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=3001"_s).isOk());
    DO(u"basketballice/start?gameID=3001"_s);
    DO(u"basketballice/goal?gameID=3001&nomPlayer=1&point=4"_s);
    QCOMPARE(score(g), u"4:0"_s);
    UNDO();
    QCOMPARE(score(g), u"0:0"_s);
    DO(u"basketballice/goal?gameID=3001&nomPlayer=1&point=4"_s);
    QVERIFY(!g.contains("RemovePlayers1"_L1));
    // The removal command does not exist on this route, so the HTTP status itself is 404, unlike a
    // refusal, where the answer carries a code.
    QCOMPARE(d.post(u"basketballice/removeplayer?gameID=3001&nomPlayer=1"_s).http, 404);
    // The side named here is the one that throws, not the one at fault. After its single result
    // the game waits in state 2 instead of playing on.
    DO(u"basketballice/penalty?gameID=3001&nomPlayer=2"_s);
    QCOMPARE(num(g, "StatusGame"), 3);
    DO(u"basketballice/freethrowresult?gameID=3001&nomPlayer=2&result=1"_s);
    QCOMPARE(score(g), u"4:1"_s);
    QCOMPARE(num(g, "StatusGame"), 2);
    QVERIFY(d.get(u"games/completegame?gameID=3001"_s).isOk());
    QCOMPARE(num(poll(d, id), "Status"), 4);
}

// The flow the basketball pages drive: a foul puts the side in its foul state with "Foul" not 1;
// counting it as a team foul sets "Foul" 1; free throws or back in game go on from there.
void TestStandinGameScripts::teamFoulFlow_data()
{
    // Both rows run the same steps, since the two routes must agree on every state number and
    // field of the foul flow.
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("id");
    QTest::newRow("basketball") << u"basketball"_s << 3;
    QTest::newRow("ice basketball") << u"basketballice"_s << 3001;
}

// Runs one foul that is counted and thrown, one whose count is undone, and the way back into play
// without counting. Foul1 is the running total, while the Foul inside FoulTeam1 only marks whether
// the current foul has been counted.
void TestStandinGameScripts::teamFoulFlow()
{
    QFETCH(QString, route);
    QFETCH(int, id);
    GameDriver d(smallSeed());
    QJsonObject g;
    // Fills the route and word first, then the id and the arguments: path("foulteam",
    // "&nomPlayer=1") gives basketball/foulteam?gameID=3&nomPlayer=1 for the first row.
    auto path = [&](const char *word, const char *args = "") {
        return u"%1/%2?gameID=%3%4"_s.arg(route, QLatin1String(word)).arg(id).arg(QLatin1String(args));
    };
    QVERIFY(d.get(u"games/managegame?id=%1"_s.arg(id)).isOk());
    DO(path("start"));

    // Counted, then one free throw for the other side, then back in game.
    DO(path("foulteam", "&nomPlayer=1"));
    QCOMPARE(num(g, "StatusGame"), 37);
    QVERIFY(object(g, "FoulTeam1").value("Active"_L1).toBool());
    // The test asks for anything but 1, because that is the condition under which the page offers
    // to count the foul.
    QVERIFY(object(g, "FoulTeam1").value("Foul"_L1).toInt() != 1);
    QCOMPARE(num(g, "Foul1"), 0);
    DO(path("foulteamresult", "&nomPlayer=1"));
    QCOMPARE(object(g, "FoulTeam1").value("Foul"_L1).toInt(), 1);
    QCOMPARE(num(g, "Foul1"), 1);
    // Counting changes the counters only; the game stays in the foul state until throws are set or
    // the foul is closed.
    QCOMPARE(num(g, "StatusGame"), 37);
    REFUSED(path("foulteamresult", "&nomPlayer=1"), 4);
    DO(path("setfreethrow", "&nomPlayer=2&count=1"));
    // Here the command names the throwing side, while the basketball script names the fouling one.
    // Both are accepted, and the throws land in the entry of the foul that is open.
    QCOMPARE(num(g, "StatusGame"), 35);
    QCOMPARE(object(g, "FoulTeam1").value("ThrowNumber"_L1).toInt(), 0);
    QCOMPARE(object(g, "FoulTeam1").value("ThrowAppointed"_L1).toInt(), 1);
    DO(path("freethrowresult", "&nomPlayer=2&result=1"));
    QCOMPARE(num(g, "StatusGame"), 38);
    QCOMPARE(score(g), u"0:1"_s);
    DO(path("foulteamcomplete", "&nomPlayer=1"));
    QCOMPARE(num(g, "StatusGame"), 1);
    // Closing the foul clears the mark but not the total: FoulTeam1 goes back to 0 while Foul1
    // stays 1. Without the cleared mark the next foul could not be counted.
    QVERIFY(!object(g, "FoulTeam1").value("Active"_L1).toBool());
    QCOMPARE(object(g, "FoulTeam1").value("Foul"_L1).toInt(), 0);

    // The next foul can be counted again; undo takes the count back.
    DO(path("foulteam", "&nomPlayer=1"));
    QVERIFY(object(g, "FoulTeam1").value("Foul"_L1).toInt() != 1);
    DO(path("foulteamresult", "&nomPlayer=1"));
    QCOMPARE(num(g, "Foul1"), 2);
    // Undo lowers the total from 2 to 1 and clears the mark, but the foul itself stays open, since
    // only the counting was taken back.
    UNDO();
    QCOMPARE(num(g, "Foul1"), 1);
    QVERIFY(object(g, "FoulTeam1").value("Foul"_L1).toInt() != 1);
    // Not counted: straight back in game.
    DO(path("foulteamcomplete", "&nomPlayer=1"));
    QCOMPARE(num(g, "StatusGame"), 1);
    QCOMPARE(num(g, "Foul1"), 1);
}

// Two clocks run here: Time for the period of 60 seconds and TimeAttack for the raid of 30.
// StatusRulePlay is 0 before the first raid, 1 during one and 3 after one.
void TestStandinGameScripts::kabaddi()
{
    GameDriver d(smallSeed());
    const int id = 6601;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=6601"_s).isOk());
    DO(u"kabaddi/start?gameID=6601"_s);
    QCOMPARE(num(g, "StatusGame"), 20);
    QCOMPARE(num(g, "StatusRulePlay"), 0);
    QCOMPARE(num(g, "CountPlayers1"), 7);
    DO(u"kabaddi/attack?gameID=6601&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusRulePlay"), 1);
    QCOMPARE(num(g, "ServePlayer"), 1);
    d.wait(10'000);
    QCOMPARE(num(poll(d, id), "TimeAttack"), 10);
    DO(u"kabaddi/point?gameID=6601&nomPlayer=1&value=2"_s);
    QCOMPARE(score(g), u"2:0"_s);
    QCOMPARE(num(g, "Points1"), 2);
    // Undoing the points leaves the raid running, so they can be entered again without another
    // attack command.
    UNDO();
    QCOMPARE(score(g), u"0:0"_s);
    QCOMPARE(num(g, "StatusRulePlay"), 1);
    DO(u"kabaddi/point?gameID=6601&nomPlayer=1&value=2"_s);
    DO(u"kabaddi/stopattack?gameID=6601&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusRulePlay"), 3);
    // Raids alternate: the side that has just raided cannot start the next one, and the other side
    // starts with its raid clock at 0.
    REFUSED(u"kabaddi/attack?gameID=6601&nomPlayer=1"_s, 4);
    DO(u"kabaddi/attack?gameID=6601&nomPlayer=2"_s);
    QCOMPARE(num(g, "TimeAttack"), 0);
    // The raid time runs out on the server's clock.
    d.wait(30'000);
    g = poll(d, id);
    // At 30 seconds the raid ends without a command, in the same state as after stopattack, and
    // the raid clock keeps its final value.
    QCOMPARE(num(g, "StatusRulePlay"), 3);
    QCOMPARE(num(g, "TimeAttack"), 30);
    DO(u"kabaddi/removeplayer?gameID=6601&nomPlayer=1"_s);
    QCOMPARE(num(g, "CountPlayers1"), 6);
    // One command changes both sides: side 2 loses a player, 7 to 6, and side 1 gets one back, 6
    // to 7.
    DO(u"kabaddi/removeplayerrest?gameID=6601&nomPlayer=2"_s);
    QCOMPARE(num(g, "CountPlayers2"), 6);
    QCOMPARE(num(g, "CountPlayers1"), 7);
    // Side 1 is at its full 7 again, so there is nobody to restore.
    REFUSED(u"kabaddi/restoreplayer?gameID=6601&nomPlayer=1"_s, 4);
    DO(u"kabaddi/point?gameID=6601&nomPlayer=2&value=1"_s);
    QCOMPARE(score(g), u"2:1"_s);
    d.wait(25'000);
    g = poll(d, id);
    // 10 + 30 + 25 seconds make 65, but the clock is held at the 60 of the period. The state
    // becomes 6 by itself and only a break is left to send.
    QCOMPARE(num(g, "Time"), 60);
    QCOMPARE(num(g, "StatusGame"), 6);
    QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    DO(u"kabaddi/break?gameID=6601"_s);
    QCOMPARE(num(g, "StatusGame"), 22);
    DO(u"kabaddi/resumebreak?gameID=6601"_s);
    QCOMPARE(num(g, "Period"), 2);
    // A new period starts with no raid behind it.
    QCOMPARE(num(g, "StatusRulePlay"), 0);
    DO(u"kabaddi/pausetime?gameID=6601"_s);
    QCOMPARE(num(g, "StatusGame"), 23);
    DO(u"kabaddi/resume?gameID=6601"_s);
    // After the last regular period a further one, as the page offers it in every break, is
    // extra time.
    DO(u"kabaddi/break?gameID=6601"_s);
    DO(u"kabaddi/resumebreak?gameID=6601"_s);
    QCOMPARE(num(g, "Period"), 3);
    // Period 3 is beyond the two regular ones, so the same resumebreak that started period 2 now
    // reports extra time.
    QCOMPARE(num(g, "StatusPeriod"), 2);
    QCOMPARE(num(g, "StatusGame"), 20);
    QCOMPARE(num(g, "StatusRulePlay"), 0);
    QVERIFY(d.get(u"games/completegame?gameID=6601"_s).isOk());
    QCOMPARE(num(poll(d, id), "Status"), 4);
}

// serve and reserve name the bowling side and point the batting side, so side 1 serves while side
// 2 scores. A ball goes from state 1 (waiting) to 20 (in play) and back, and runs are kept per
// ball, per over and per innings.
void TestStandinGameScripts::cricket()
{
    GameDriver d(smallSeed());
    const int id = 66;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=66"_s).isOk());
    DO(u"cricket/start?gameID=66"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"cricket/serve?gameID=66&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusGame"), 20);
    // The bowling side cannot score, even while a ball is in play.
    REFUSED(u"cricket/point?gameID=66&nomPlayer=1&value=4"_s, 4);
    // The batting side may score, but a value of 10 is outside what one delivery can bring.
    REFUSED(u"cricket/point?gameID=66&nomPlayer=2&value=10"_s, 4);
    DO(u"cricket/point?gameID=66&nomPlayer=2&value=4"_s);
    QCOMPARE(num(g, "Points2"), 4);
    UNDO();
    QCOMPARE(num(g, "Points2"), 0);
    // The entry of the over is removed altogether by the undo and not left behind as a 0.
    QVERIFY(object(g, "PointsInOver2").isEmpty());
    DO(u"cricket/point?gameID=66&nomPlayer=2&value=4"_s);
    QCOMPARE(num(g, "PointsBall2"), 4);
    QCOMPARE(num(g, "PointsOver2"), 4);
    QCOMPARE(object(g, "PointsInOver2").value("1"_L1).toInt(), 4);
    DO(u"cricket/reserve?gameID=66&nomPlayer=1"_s);
    // The delivery has to be bowled again: its 4 runs are moved to the reserve list of over 1 and
    // stay in the total, but Ball is still 0.
    QCOMPARE(num(g, "StatusGame"), 1);
    QCOMPARE(object(g, "PointsInReserve2").value("1"_L1).toArray(), (QJsonArray{4}));
    QCOMPARE(num(g, "Ball"), 0);
    DO(u"cricket/serve?gameID=66&nomPlayer=1"_s);
    DO(u"cricket/point?gameID=66&nomPlayer=2&value=1"_s);
    DO(u"cricket/completeball?gameID=66"_s);
    // This delivery counts: Ball goes up and the runs of the ball start from 0 again, while over
    // and innings keep theirs.
    QCOMPARE(num(g, "Ball"), 1);
    QCOMPARE(num(g, "PointsBall2"), 0);
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"cricket/timeout?gameID=66&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusGame"), 3);
    DO(u"cricket/resume?gameID=66"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    // The over is closed by the operator after a single counted ball; nothing forces it to be
    // full. State 6 then waits for nextover.
    DO(u"cricket/completeover?gameID=66"_s);
    QCOMPARE(num(g, "StatusGame"), 6);
    DO(u"cricket/nextover?gameID=66"_s);
    // Overs are numbered from 1. The runs and balls of the over restart, while the innings total
    // of 4 + 1 = 5 is carried on, as the check after the wicket shows.
    QCOMPARE(num(g, "OverIndex2"), 2);
    QCOMPARE(num(g, "PointsOver2"), 0);
    QCOMPARE(num(g, "Ball"), 0);
    DO(u"cricket/serve?gameID=66&nomPlayer=1"_s);
    DO(u"cricket/wicket?gameID=66&nomPlayer=2"_s);
    DO(u"cricket/out?gameID=66&nomPlayer=2"_s);
    QCOMPARE(num(g, "Wicket2"), 1);
    QCOMPARE(num(g, "Out2"), 1);
    QCOMPARE(num(g, "Points2"), 5);

    // Second innings: the sides change.
    // The innings goes on as every ball does, waiting for its delivery, where the page offers it.
    DO(u"cricket/completeInning?gameID=66"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    // Ending the innings swaps the roles: side 2 bowls now, and a serve by side 1 is refused from
    // here on.
    QCOMPARE(num(g, "Period"), 2);
    QCOMPARE(num(g, "ServePlayer"), 2);
    QCOMPARE(num(g, "Ball"), 0);
    REFUSED(u"cricket/serve?gameID=66&nomPlayer=1"_s, 4);
    DO(u"cricket/serve?gameID=66&nomPlayer=2"_s);
    DO(u"cricket/point?gameID=66&nomPlayer=1&value=6"_s);
    QCOMPARE(object(g, "PointsInOver1").value("1"_L1).toInt(), 6);
    // Six runs already beat the five of the first innings, yet the match goes on. It ends when the
    // innings is completed, not when the target is passed.
    DO(u"cricket/completeball?gameID=66"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"cricket/completeover?gameID=66"_s);
    DO(u"cricket/nextover?gameID=66"_s);
    QCOMPARE(num(g, "OverIndex1"), 2);
    DO(u"cricket/serve?gameID=66&nomPlayer=2"_s);
    DO(u"cricket/point?gameID=66&nomPlayer=1&value=1"_s);
    QCOMPARE(num(g, "Points1"), 7);
    // The last part holds the runs, 6 + 1 = 7 against 5. The first part stays 0:0 until the match
    // is decided.
    QCOMPARE(score(g), u"0:0||7:5"_s);
    // The end of the last innings, where the page offers it, ends the match.
    DO(u"cricket/completeball?gameID=66"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"cricket/completeInning?gameID=66"_s);
    QCOMPARE(num(g, "Status"), 4);
    // The side with more runs gets the 1 in the first part only now.
    QCOMPARE(score(g), u"1:0||7:5"_s);
    QVERIFY(!g.value("isEnabledUndo"_L1).toBool());
    REFUSED(u"cricket/serve?gameID=66&nomPlayer=2"_s, 6);
    REFUSED(u"cricket/completeInning?gameID=66"_s, 6);
}

// A round lasts 180 seconds. The score is the sum of the points given, and a knockout ends the
// scoring without completing the game.
void TestStandinGameScripts::boxing()
{
    GameDriver d(smallSeed());
    const int id = 9;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=9"_s).isOk());
    REFUSED(u"boxing/points?gameID=9&nomPlayer=1&value=2"_s, 4);
    DO(u"boxing/start?gameID=9"_s);
    QCOMPARE(num(g, "StatusGame"), 20);
    DO(u"boxing/points?gameID=9&nomPlayer=1&value=2"_s);
    DO(u"boxing/points?gameID=9&nomPlayer=2&value=5"_s);
    QCOMPARE(score(g), u"2:5"_s);
    UNDO();
    // Only the latest entry goes: the 5 of side 2 are removed and the 2 of side 1 stay.
    QCOMPARE(score(g), u"2:0"_s);
    DO(u"boxing/points?gameID=9&nomPlayer=2&value=5"_s);
    DO(u"boxing/timeout?gameID=9"_s);
    QCOMPARE(num(g, "StatusGame"), 3);
    DO(u"boxing/resume?gameID=9"_s);
    d.wait(200'000);
    g = poll(d, id);
    // 200 seconds are waited, but the round clock stops at its 180.
    QCOMPARE(num(g, "Time"), 180);
    QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    DO(u"boxing/break?gameID=9"_s);
    QCOMPARE(num(g, "StatusGame"), 22);
    DO(u"boxing/resumebreak?gameID=9"_s);
    QCOMPARE(num(g, "Period"), 2);
    QCOMPARE(num(g, "Time"), 0);
    DO(u"boxing/knockout?gameID=9&nomPlayer=1"_s);
    // The named side gets state 2 and the other one 4. These fields decide the bout from now on,
    // not the points.
    QCOMPARE(num(g, "StatePlayer1"), 2);
    QCOMPARE(num(g, "StatePlayer2"), 4);
    QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    // Decided: no more scoring, but the round flow the page offers until the bout is completed is
    // taken, and the round clock stays held.
    QCOMPARE(num(g, "Status"), 2);
    REFUSED(u"boxing/points?gameID=9&nomPlayer=2&value=1"_s, 4);
    REFUSED(u"boxing/knockout?gameID=9&nomPlayer=2"_s, 4);
    // The order matters, because each resume answers the pause or timeout before it. In a bout
    // that goes on, resume would start the clock, so the check after every step shows that it
    // stays held.
    for (const QString &word : {u"pause?gameID=9"_s, u"resume?gameID=9"_s, u"timeout?gameID=9"_s, u"resume?gameID=9"_s,
                                u"break?gameID=9"_s}) {
        DO(u"boxing/"_s + word);
        QVERIFY(!g.value("IsPlayTime"_L1).toBool());
    }
    QCOMPARE(num(g, "StatePlayer1"), 2);
    QVERIFY(d.get(u"games/completegame?gameID=9"_s).isOk());
    g = poll(d, id);
    QCOMPARE(num(g, "Status"), 4);
    QCOMPARE(num(g, "StatePlayer1"), 2);
}

// Plays the warm-up, a double fault, a full game, the wait between games and a set that goes to a
// tie-break. The score text holds sets, then games per set, then the points of the current game.
void TestStandinGameScripts::tennis()
{
    GameDriver d(smallSeed());
    const int id = 4;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=4"_s).isOk());
    DO(u"tennis/warmup?gameID=4"_s);
    QCOMPARE(num(g, "StatusGame"), 4);
    QCOMPARE(num(g, "WarmupTime"), 60);
    d.wait(25'000);
    // The warm-up clock counts down: 60 - 25 = 35.
    QCOMPARE(num(poll(d, id), "WarmupTime"), 35);
    DO(u"tennis/start?gameID=4"_s);
    QCOMPARE(num(g, "StatusGame"), 5);
    DO(u"tennis/serve?gameID=4&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"tennis/fault?gameID=4&nomPlayer=1"_s);
    QCOMPARE(num(g, "Fault"), 1);
    // A first fault costs no point, but the same side has to serve again; the other side is
    // refused.
    QCOMPARE(num(g, "StatusGame"), 2);
    REFUSED(u"tennis/serve?gameID=4&nomPlayer=2"_s, 4);
    DO(u"tennis/serve?gameID=4&nomPlayer=1"_s);
    DO(u"tennis/fault?gameID=4&nomPlayer=1"_s);
    // The second fault gives the point to the receiver and clears the fault count.
    QCOMPARE(num(g, "Point2"), 1);
    QCOMPARE(num(g, "Fault"), 0);
    DO(u"tennis/serve?gameID=4&nomPlayer=1"_s);
    DO(u"tennis/ace?gameID=4&nomPlayer=1"_s);
    QCOMPARE(num(g, "Point1"), 1);
    QCOMPARE(score(g), u"0:0|0:0|15:15"_s);
    // Home has 1 point and away 1. Three more for home make 4 against 1, which wins the game with
    // the needed lead of two.
    for (int i = 0; i < 3; ++i) {
        DO(u"tennis/serve?gameID=4&nomPlayer=1"_s);
        DO(u"tennis/point?gameID=4&nomPlayer=1"_s);
    }
    // The game is won: the server waits before the next serve, then the other side serves.
    QCOMPARE(num(g, "StatusGame"), 7);
    QCOMPARE(score(g), u"0:0|1:0|0:0"_s);
    // The new game starts at 0:0 and the serve has moved to side 2, but state 7 does not take a
    // serve until the delay has passed.
    QCOMPARE(num(g, "Point1"), 0);
    QCOMPARE(num(g, "ServePlayer"), 2);
    REFUSED(u"tennis/serve?gameID=4&nomPlayer=2"_s, 4);
    UNDO();
    QCOMPARE(score(g), u"0:0|0:0|40:15"_s);
    QCOMPARE(num(g, "Point1"), 3);
    // Undo goes back into the rally, not before its serve, so the point alone is sent again. A
    // further serve here would not fit the state.
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"tennis/point?gameID=4&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusGame"), 7);
    d.wait(Standin::TennisEngine::NextGameDelayMs);
    QCOMPARE(num(poll(d, id), "StatusGame"), 2);

    // Games alternate to 6:6, then a tie-break decides the set and, with one set to win, the match.
    auto winGame = [&d](int side) {
        // Four straight points win a game from 0:0. The server is polled for each point, so the
        // helper works whichever side is due.
        for (int i = 0; i < 4; ++i) {
            const int server = poll(d, 4).value("ServePlayer"_L1).toInt();
            if (!d.post(u"tennis/serve?gameID=4&nomPlayer=%1"_s.arg(server)).isOk())
                return false;
            if (!d.post(u"tennis/point?gameID=4&nomPlayer=%1"_s.arg(side)).isOk())
                return false;
        }
        // Each game is followed by the delay that refuses serves, so it is waited out here and the
        // next call can begin at once.
        d.wait(Standin::TennisEngine::NextGameDelayMs);
        return true;
    };
    // Levels the set at 1:1. Each of the five rounds below adds a game per side, and since home is
    // never more than one game ahead, the set is not won at 6:5.
    QVERIFY(winGame(2));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(winGame(1));
        QVERIFY(winGame(2));
    }
    g = poll(d, id);
    QCOMPARE(score(g), u"0:0|6:6|0:0"_s);
    QVERIFY(g.value("isTieBreak"_L1).toBool());
    for (int i = 0; i < 7; ++i) {
        // The serve changes hands inside the tie-break, so the server has to be read again before
        // every point.
        const int server = poll(d, id).value("ServePlayer"_L1).toInt();
        DO(u"tennis/serve?gameID=4&nomPlayer=%1"_s.arg(server));
        DO(u"tennis/point?gameID=4&nomPlayer=1"_s);
    }
    // Seven straight points win the tie-break, which counts as one game: 6:6 becomes 7:6. The
    // points part is back at 0:0.
    QCOMPARE(score(g), u"1:0|7:6|0:0"_s);
    QCOMPARE(num(g, "StatusGame"), 10);
    COMPLETED_BY_ITSELF();
}

// The score text ends with the current game's points, where the page and the boards read them;
// before them, one item per set, the running one last (the tie-break sport: its tie-break's points).
void TestStandinGameScripts::tennisScoreText_data()
{
    QTest::addColumn<int>("sport");
    // Each character is one rally, so "1121" runs 15:0, 30:0, 30:15 and ends at 40:15.
    QTest::addColumn<QString>("winners"); // the side of each point, in order
    QTest::addColumn<QString>("expected");

    QTest::newRow("first point") << 4 << u"1"_s << u"0:0|0:0|15:0"_s;
    QTest::newRow("40:15") << 4 << u"1121"_s << u"0:0|0:0|40:15"_s;
    QTest::newRow("deuce") << 4 << u"111222"_s << u"0:0|0:0|40:40"_s;
    // Three points each is 40:40; the seventh point gives the leader AD, the eighth either wins
    // the game or brings back 40:40, as the next two rows show.
    QTest::newRow("advantage away") << 4 << u"1112222"_s << u"0:0|0:0|40:AD"_s;
    QTest::newRow("back to deuce") << 4 << u"11122221"_s << u"0:0|0:0|40:40"_s;
    QTest::newRow("game after deuce") << 4 << u"11122211"_s << u"0:0|1:0|0:0"_s;
    QTest::newRow("touch tennis") << 4002 << u"21"_s << u"0:0|0:0|15:15"_s;
    QTest::newRow("tie-break under way") << 4001 << u"1122"_s << u"0:0|2:2|2:2"_s;
    // After 2:2 home wins eight in a row and reaches 10. The points appear twice, once as the
    // finished set and once as the final running score.
    QTest::newRow("tie-break won 10:2") << 4001 << u"112211111111"_s << u"1:0|10:2|10:2"_s;
}

// Creates a game of the row's sport and plays its points one by one. One set to win keeps the
// matches short, and the text is compared only after the last point.
void TestStandinGameScripts::tennisScoreText()
{
    QFETCH(int, sport);
    QFETCH(QString, winners);
    QFETCH(QString, expected);

    GameDriver d(smallSeed());
    const GameAnswer created = d.post(u"games/creategame"_s, QByteArray(R"({"Type":)") + QByteArray::number(sport)
                                                                + R"(,"Op1":"A","Op2":"B","Config":{"WinSet":1}})");
    QVERIFY2(created.isOk(), created.describe());
    // The server gives the new game its id, so it has to be taken from the answer; the sport
    // number is not usable as one.
    const int id = created.data().value("ID"_L1).toInt();
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=%1"_s.arg(id)).isOk());
    DO(u"tennis/start?gameID=%1"_s.arg(id));
    int server = 1;
    for (const QChar side : winners) {
        // A serve is sent only when the game waits for one, before the first point (5) or between
        // points (2). In any other state the point is sent directly.
        const int status = num(poll(d, id), "StatusGame");
        if (status == 5 || status == 2)
            DO(u"tennis/serve?gameID=%1&nomPlayer=%2"_s.arg(id).arg(server));
        DO(u"tennis/point?gameID=%1&nomPlayer=%2"_s.arg(id).arg(side));
        // The side due next comes from the answer to the point, so changes of serve within a
        // tie-break are followed.
        server = num(g, "ServePlayer");
    }
    QCOMPARE(score(g), expected);
}

// Each set has to be started by its own command after the game is started. PeriodStatus is 11
// before a set, 12 while it is played and 13 once it is over for good.
void TestStandinGameScripts::tableTennis()
{
    GameDriver d(smallSeed());
    const int id = 10;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=10"_s).isOk());
    QCOMPARE(num(poll(d, id), "PeriodStatus"), 0);
    // A serve before the start is refused, although the game has already been opened.
    REFUSED(u"tennistable/serve?gameID=10&nomPlayer=1"_s, 4);
    DO(u"tennistable/start?gameId=10"_s);
    QCOMPARE(num(g, "PeriodStatus"), 11);
    DO(u"tennistable/startset?gameId=10"_s);
    QCOMPARE(num(g, "PeriodStatus"), 12);
    QCOMPARE(num(g, "Period"), 1);
    QCOMPARE(num(g, "StatusGame"), 0);
    DO(u"tennistable/serve?gameID=10&nomPlayer=1"_s);
    DO(u"tennistable/point?gameID=10&nomPlayer=1"_s);
    QCOMPARE(score(g), u"0:0||1:0"_s);
    UNDO();
    QCOMPARE(score(g), u"0:0||0:0"_s);
    // After the undo the rally is still on, so the point is repeated without another serve.
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"tennistable/point?gameID=10&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusGame"), 2);
    // The first rally leaves the serve with side 1 even though it scored; after the second it
    // passes to side 2, which is the rule of two serves each.
    QCOMPARE(num(g, "ServePlayer"), 1);
    DO(u"tennistable/serve?gameID=10&nomPlayer=1"_s);
    DO(u"tennistable/point?gameID=10&nomPlayer=2"_s);
    // Two serves each.
    QCOMPARE(num(g, "ServePlayer"), 2);
    DO(u"tennistable/timeout?gameId=10&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusGame"), 3);
    DO(u"tennistable/resume?gameId=10"_s);
    QCOMPARE(num(g, "StatusGame"), 2);
    // The score stands at 1:1, so ten rallies for home bring it to 11. The server is polled
    // because the serve keeps changing every two points.
    for (int i = 0; i < 10; ++i) {
        const int server = poll(d, id).value("ServePlayer"_L1).toInt();
        DO(u"tennistable/serve?gameID=10&nomPlayer=%1"_s.arg(server));
        DO(u"tennistable/point?gameID=10&nomPlayer=1"_s);
    }
    // The won set is listed in the middle part, and its points are also kept in the last part, as
    // no new set follows.
    QCOMPARE(score(g), u"1:0|11:1|11:1"_s);
    QCOMPARE(num(g, "PeriodStatus"), 13);
    QCOMPARE(num(g, "StatusGame"), 10);
    COMPLETED_BY_ITSELF();
}

void TestStandinGameScripts::tableTennisManualSets_data()
{
    QTest::addColumn<int>("sport");
    // The points that win a set in that sport, used both to play the sets and to build the
    // expected texts.
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("manual");
    QTest::newRow("table tennis") << 10 << 11 << true;
    QTest::newRow("teqball") << 1027 << 12 << true;
    // Without manual sets a set closes by itself at its winning score.
    QTest::newRow("table tennis, sets that close by themselves") << 10 << 11 << false;
    QTest::newRow("teqball, sets that close by themselves") << 1027 << 12 << false;
}

// The features every game created from the client's form carries: a set won on points stands
// complete on its score until the operator ends it, and the match ends with the configuration's
// sets.
void TestStandinGameScripts::tableTennisManualSets()
{
    QFETCH(int, sport);
    QFETCH(int, target);
    QFETCH(bool, manual);
    const int id = 500;
    // The switch travels inside the game's configuration, under Features, and is written in both
    // cases, as true or as false.
    const QJsonObject features{{u"TableTennisManualSets"_s, manual}};
    const QJsonObject seed{
        {u"liveGames"_s, QJsonArray{QJsonObject{{u"ID"_s, id}, {u"Type"_s, sport}, {u"Title"_s, u"Friendly"_s},
                                                {u"Op1"_s, u"Reds"_s}, {u"Op2"_s, u"Blues"_s},
                                                {u"Config"_s, QJsonObject{{u"WinSet"_s, 2}, {u"Features"_s, features}}}}}},
        {u"operators"_s, QJsonArray{QJsonObject{{u"ID"_s, 1}, {u"Login"_s, u"demo"_s}}}}};
    GameDriver d(seed);
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=%1"_s.arg(id)).isOk());
    DO(u"tennistable/start?gameId=%1"_s.arg(id));
    // Home wins a set to four; each rally is served by the side the answer names.
    auto set = [&](int opponentPoints) {
        // Away's points come first, so its four are in before home starts its run, and home then
        // wins the set with its last point, for example at 11:4.
        for (int i = 0; i < opponentPoints; ++i) {
            // ServePlayer is 0 while no side is due yet, as at the start of a set; side 1 serves
            // then.
            const int server = num(poll(d, id), "ServePlayer");
            if (!d.post(u"tennistable/serve?gameID=%1&nomPlayer=%2"_s.arg(id).arg(server == 0 ? 1 : server)).isOk()
                || !d.post(u"tennistable/point?gameID=%1&nomPlayer=2"_s.arg(id)).isOk())
                return false;
        }
        for (int i = 0; i < target; ++i) {
            const int server = num(poll(d, id), "ServePlayer");
            if (!d.post(u"tennistable/serve?gameID=%1&nomPlayer=%2"_s.arg(id).arg(server == 0 ? 1 : server)).isOk()
                || !d.post(u"tennistable/point?gameID=%1&nomPlayer=1"_s.arg(id)).isOk())
                return false;
        }
        // The lambda reports success to its caller, because a failed QVERIFY inside it would leave
        // the lambda alone and let the test go on.
        return true;
    };

    DO(u"tennistable/startset?gameId=%1"_s.arg(id));
    // Gives 11:4 or 12:4, a lead large enough to end the set at the target in both sports.
    QVERIFY(set(4));
    g = poll(d, id);
    if (manual) {
        // Won on points: the set stands complete, its score held, the set not yet counted.
        QCOMPARE(num(g, "PeriodStatus"), 13);
        QCOMPARE(score(g), u"0:0||%1:4"_s.arg(target));
        QCOMPARE(num(g, "Status"), 2);
        // A set that stands complete takes no serve, no point and no new set. Without these
        // refusals its held score could still change.
        REFUSED(u"tennistable/serve?gameID=%1&nomPlayer=1"_s.arg(id), 4);
        REFUSED(u"tennistable/point?gameID=%1&nomPlayer=1"_s.arg(id), 4);
        REFUSED(u"tennistable/startset?gameId=%1"_s.arg(id), 4);
        // The operator's end of the set counts it; the next set is started by the operator.
        DO(u"tennistable/endset?gameId=%1"_s.arg(id));
        QCOMPARE(score(g), u"1:0|%1:4|0:0"_s.arg(target));
        QCOMPARE(num(g, "PeriodStatus"), 11);
        // Undone, the set stands complete again on its points.
        UNDO();
        QCOMPARE(num(g, "PeriodStatus"), 13);
        QCOMPARE(score(g), u"0:0||%1:4"_s.arg(target));
        DO(u"tennistable/endset?gameId=%1"_s.arg(id));
    } else {
        QCOMPARE(score(g), u"1:0|%1:4|0:0"_s.arg(target));
        // The set has been counted and closed without endset, and the game waits for the next
        // startset, the same place the other branch reaches after it.
        QCOMPARE(num(g, "PeriodStatus"), 11);
    }

    DO(u"tennistable/startset?gameId=%1"_s.arg(id));
    QCOMPARE(num(g, "Period"), 2);
    QVERIFY(set(0));
    g = poll(d, id);
    // After the second set both branches stand at 13: with manual sets because endset is still
    // due, otherwise because the match is over.
    QCOMPARE(num(g, "PeriodStatus"), 13);
    if (manual) {
        QCOMPARE(num(g, "Status"), 2);
        // Two sets won: ending the second ends the match.
        DO(u"tennistable/endset?gameId=%1"_s.arg(id));
    }
    // Both ways must end in the same text. One arg call replaces every %1, so table tennis expects
    // 2:0|11:4;11:0|11:0.
    QCOMPARE(score(g), u"2:0|%1:4;%1:0|%1:0"_s.arg(target));
    QCOMPARE(num(g, "StatusGame"), 10);
    COMPLETED_BY_ITSELF();
}

// Plays one set past 24 all. The side that wins a rally serves next, so the script reads the
// server again before each serve.
void TestStandinGameScripts::volleyball()
{
    GameDriver d(smallSeed());
    const int id = 6;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=6"_s).isOk());
    REFUSED(u"vb/serve?gameId=6&nomPlayer=1"_s, 4);
    DO(u"vb/start?gameId=6"_s);
    QCOMPARE(num(g, "StatusGame"), 4);
    DO(u"vb/serve?gameId=6&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"vb/point?gameID=6&nomPlayer=2"_s);
    QCOMPARE(score(g), u"0:0||0:1"_s);
    UNDO();
    QCOMPARE(score(g), u"0:0||0:0"_s);
    // The undo returns the serve to side 1 as well as the score; the repeated point then moves it
    // to side 2 again.
    QCOMPARE(num(g, "ServePlayer"), 1);
    DO(u"vb/point?gameID=6&nomPlayer=2"_s);
    QCOMPARE(num(g, "ServePlayer"), 2);
    QCOMPARE(num(g, "StatusGame"), 2);
    // Side 2 won the rally, so a serve by side 1 is refused, and the timeout that follows does not
    // change whose serve it is.
    REFUSED(u"vb/serve?gameId=6&nomPlayer=1"_s, 4);
    DO(u"vb/timeout?gameID=6&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusGame"), 5);
    DO(u"vb/resume?gameID=6"_s);
    QCOMPARE(num(g, "StatusGame"), 2);
    // To 24:24, then two points ahead wins the set and (one set to win) the match.
    for (int i = 0; i < 47; ++i) {
        // Away already has one point. Of the 47 rallies home wins the 24 with an even index and
        // away the other 23, which makes 24:24.
        const int side = i % 2 == 0 ? 1 : 2;
        const int server = poll(d, id).value("ServePlayer"_L1).toInt();
        DO(u"vb/serve?gameId=6&nomPlayer=%1"_s.arg(server));
        DO(u"vb/point?gameID=6&nomPlayer=%1"_s.arg(side));
    }
    QCOMPARE(score(g), u"0:0||24:24"_s);
    // 25:24 reaches the 25 points but leads by one only, so a second rally is needed and the set
    // ends at 26:24.
    for (int i = 0; i < 2; ++i) {
        const int server = poll(d, id).value("ServePlayer"_L1).toInt();
        DO(u"vb/serve?gameId=6&nomPlayer=%1"_s.arg(server));
        DO(u"vb/point?gameID=6&nomPlayer=1"_s);
    }
    QCOMPARE(score(g), u"1:0|26:24|26:24"_s);
    COMPLETED_BY_ITSELF();
}

// The game has no start command: the first serve starts it and opens period 1.
void TestStandinGameScripts::badminton()
{
    GameDriver d(smallSeed());
    const int id = 16;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=16"_s).isOk());
    QCOMPARE(num(poll(d, id), "StatusGame"), 0);
    DO(u"badminton/serve?gameId=16&nomPlayer=2"_s);
    QCOMPARE(num(g, "Status"), 2);
    QCOMPARE(num(g, "Period"), 1);
    // 29 all, then the 30th point wins without a two-point lead.
    for (int i = 0; i < 58; ++i) {
        // The first serve was already sent above, so the loop serves only from its second rally
        // on, with the side the state names.
        const int server = poll(d, id).value("ServePlayer"_L1).toInt();
        if (i > 0)
            DO(u"badminton/serve?gameId=16&nomPlayer=%1"_s.arg(server));
        // Home scores first and away levels each time, so no side is ever two ahead and the set
        // runs on past 21.
        DO(u"badminton/point?gameID=16&nomPlayer=%1"_s.arg(i % 2 == 0 ? 1 : 2));
    }
    QCOMPARE(score(g), u"0:0||29:29"_s);
    DO(u"badminton/serve?gameId=16&nomPlayer=2"_s);
    // Away won the last rally of the loop and therefore serves. Its point makes 29:30, and the set
    // ends with a lead of one.
    DO(u"badminton/point?gameID=16&nomPlayer=2"_s);
    QCOMPARE(score(g), u"0:1|29:30|29:30"_s);
    COMPLETED_BY_ITSELF();
}

void TestStandinGameScripts::pointsPerSet_data()
{
    QTest::addColumn<int>("sport");
    // chosen is what the configuration carries, with 0 for no choice, and points is where the set
    // must then end.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("points");
    // The creation form sends its points per set as "MaxPointWin"; none chosen keeps the sport's.
    QTest::newRow("volleyball of 15") << 6 << 15 << u"vb"_s << 15;
    QTest::newRow("volleyball of 25") << 6 << 25 << u"vb"_s << 25;
    QTest::newRow("volleyball, none chosen") << 6 << 0 << u"vb"_s << 25;
    QTest::newRow("beach volleyball, none chosen") << 29 << 0 << u"vb"_s << 21;
    QTest::newRow("badminton of 11") << 16 << 11 << u"badminton"_s << 11;
    QTest::newRow("badminton, none chosen") << 16 << 0 << u"badminton"_s << 21;
}

// Lets home win every rally and watches that the set ends exactly at the expected number of
// points.
void TestStandinGameScripts::pointsPerSet()
{
    QFETCH(int, sport);
    QFETCH(int, chosen);
    QFETCH(QString, route);
    QFETCH(int, points);
    QJsonObject seed = smallSeed();
    // Replaces the whole list of live games, so the seed holds this single game. The sport number
    // serves as its id too.
    seed.insert(u"liveGames"_s,
                QJsonArray{QJsonObject{{u"ID"_s, sport},
                                       {u"Type"_s, sport},
                                       {u"Title"_s, u"Test"_s},
                                       {u"Op1"_s, u"Home"_s},
                                       {u"Op2"_s, u"Away"_s},
                                       {u"Config"_s, QJsonObject{{u"WinSet"_s, 2}, {u"MaxPointWin"_s, chosen}}}}});
    GameDriver d(seed);
    const int id = sport;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=%1"_s.arg(id)).isOk());
    // Only the volleyball route needs a start; on the badminton route the first serve does that.
    if (route == u"vb"_s)
        DO(u"vb/start?gameId=%1"_s.arg(id));
    // The home side wins every rally: the set is its at the set's points, not one earlier.
    for (int i = 0; i < points; ++i) {
        // Checked before every rally, up to 14:0 for a set of 15. A set that closed too early
        // would already show 1:0 in the first part.
        QCOMPARE(score(poll(d, id)), u"0:0||%1:0"_s.arg(i));
        DO(u"%1/serve?gameId=%2&nomPlayer=1"_s.arg(route).arg(id));
        DO(u"%1/point?gameID=%2&nomPlayer=1"_s.arg(route).arg(id));
    }
    // Two sets are needed to win, so the game goes on and the last part shows the new set at 0:0.
    QCOMPARE(score(g), u"1:0|%1:0|0:0"_s.arg(points));
}

// A game without a start command, as the first serve begins it. Scoring keeps the turn and a miss
// passes it on.
void TestStandinGameScripts::billiard()
{
    GameDriver d(smallSeed());
    const int id = 12;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=12"_s).isOk());
    DO(u"billiard/serve?gameID=12&nomPlayer=1"_s);
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"billiard/point?gameID=12&nomPlayer=1"_s);
    QCOMPARE(score(g), u"0:0||1:0"_s);
    UNDO();
    QCOMPARE(score(g), u"0:0||0:0"_s);
    // The undone shot leaves its serve in force, so the point is sent again directly.
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"billiard/point?gameID=12&nomPlayer=1"_s);
    QCOMPARE(num(g, "ServePlayer"), 1);
    DO(u"billiard/serve?gameID=12&nomPlayer=1"_s);
    DO(u"billiard/miss?gameID=12&nomPlayer=1"_s);
    QCOMPARE(num(g, "ServePlayer"), 2);
    // The turn has passed with the miss, and side 1 cannot serve until it comes back.
    REFUSED(u"billiard/serve?gameID=12&nomPlayer=1"_s, 4);
    DO(u"billiard/serve?gameID=12&nomPlayer=2"_s);
    DO(u"billiard/point?gameID=12&nomPlayer=2"_s);
    DO(u"billiard/serve?gameID=12&nomPlayer=2"_s);
    DO(u"billiard/point?gameID=12&nomPlayer=2"_s);
    // Home has one point, and the frame ends at away's second, which also ends this match.
    QCOMPARE(score(g), u"0:1|1:2|1:2"_s);
    COMPLETED_BY_ITSELF();
}

// Plays one leg of 501. Points1 and Points2 count up from 0, while the score text shows what is
// left. A turn is opened with serve and passes on after three darts or a bust.
void TestStandinGameScripts::darts()
{
    GameDriver d(smallSeed());
    const int id = 21;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=21"_s).isOk());
    auto turn = [&d](int side, const QList<QPair<int, int>> &darts) {
        if (!d.post(u"darts/serve?gameID=21&nomPlayer=%1"_s.arg(side)).isOk())
            return false;
        // Each pair is the field and its multiplier, so {20, 3} adds 60. The list must end where
        // the turn ends, because a dart thrown after a bust would belong to the other side.
        for (const auto &[points, multiplier] : darts)
            if (!d.post(u"darts/point?gameID=21&nomPlayer=%1&points=%2&multiplier=%3"_s.arg(side).arg(points).arg(multiplier)).isOk())
                return false;
        return true;
    };
    REFUSED(u"darts/point?gameID=21&nomPlayer=1&points=21&multiplier=1"_s, 4);
    QVERIFY(turn(1, {{20, 3}, {20, 3}, {20, 3}}));
    g = poll(d, id);
    QCOMPARE(num(g, "Points1"), 180);
    QCOMPARE(num(g, "CountThrow1"), 3);
    QCOMPARE(num(g, "StatusGame"), 2);
    QCOMPARE(num(g, "ServePlayer"), 2);
    // The third dart has passed the turn, so side 1 cannot open another one.
    REFUSED(u"darts/serve?gameID=21&nomPlayer=1"_s, 4);
    QVERIFY(turn(2, {{0, 1}, {0, 1}, {0, 1}}));
    QVERIFY(turn(1, {{20, 3}, {20, 3}, {20, 3}}));
    QVERIFY(turn(2, {{25, 2}, {1, 1}, {0, 1}}));
    // 25 * 2 + 1 + 0 = 51: a miss adds nothing but is still a dart of the turn.
    QCOMPARE(num(poll(d, id), "Points2"), 51);
    UNDO();
    // The undone dart was the miss, so the points stay at 51. What comes back is the open turn
    // with two darts thrown, which then takes the third dart without a new serve.
    QCOMPARE(num(g, "Points2"), 51);
    QCOMPARE(num(g, "CountThrow2"), 2);
    QCOMPARE(num(g, "StatusGame"), 1);
    DO(u"darts/point?gameID=21&nomPlayer=2&points=0&multiplier=1"_s);
    QCOMPARE(num(g, "ServePlayer"), 1);
    QVERIFY(turn(1, {{20, 3}, {19, 3}, {4, 1}}));
    // 180 + 180 + (60 + 57 + 4) = 481, which leaves 20.
    QCOMPARE(num(poll(d, id), "Points1"), 481);
    QVERIFY(turn(2, {{0, 1}, {0, 1}, {0, 1}}));
    // 20 left: a single 20 would end the leg without a double, so the turn is a bust.
    QVERIFY(turn(1, {{20, 1}}));
    g = poll(d, id);
    QCOMPARE(num(g, "Points1"), 481);
    // The bust ends the turn at its first dart and the points stay where they were.
    QCOMPARE(num(g, "ServePlayer"), 2);
    QVERIFY(turn(2, {{20, 3}, {20, 3}, {20, 3}}));
    QCOMPARE(num(poll(d, id), "Points2"), 231);
    // More than is left is a bust as well.
    QVERIFY(turn(1, {{1, 1}, {20, 1}}));
    // The first dart made 482 with 19 left and the second was worth 20. The bust takes back the
    // whole turn, so the points return to 481 and not to 482.
    QCOMPARE(num(poll(d, id), "Points1"), 481);
    QVERIFY(turn(2, {{0, 1}, {0, 1}, {0, 1}}));
    QVERIFY(turn(1, {{10, 2}}));
    g = poll(d, id);
    // A double 10 takes exactly the 20 that are left and wins the leg. Away has 501 - 231 = 270
    // left.
    QCOMPARE(score(g), u"1:0|0:270|0:270"_s);
    QCOMPARE(num(g, "Points1"), 501);
    COMPLETED_BY_ITSELF();
}

// "CountThrow" is the darts of the side's current turn, which the page and the board show as the
// darts left: it restarts with each turn, also after a bust, not only with the leg.
void TestStandinGameScripts::dartsLegsAndSets_data()
{
    // These become WinSet and WinRounds. How the first part of the score text counts depends on
    // them: it shows the legs won in the current set.
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("legs");
    // The legs the home side wins in a row before the match is its; the score text after each.
    QTest::addColumn<QStringList>("scores");
    // As the creation form sends its defaults, one set and seven legs: four legs win.
    QTest::newRow("one set of four legs") << 1 << 4 << QStringList{u"1:0"_s, u"2:0"_s, u"3:0"_s, u"4:0"_s};
    // Sets of one leg, two to win: a set won starts the next from no legs.
    QTest::newRow("two sets of one leg") << 2 << 1 << QStringList{u"0:0"_s, u"1:0"_s};
    // A game created without legs plays legs alone.
    QTest::newRow("two legs, no sets") << 2 << 0 << QStringList{u"1:0"_s, u"2:0"_s};
}

// Repeats the same leg until the expected scores are used up. The match must be complete after the
// last one and not before.
void TestStandinGameScripts::dartsLegsAndSets()
{
    QFETCH(int, sets);
    QFETCH(int, legs);
    QFETCH(QStringList, scores);
    QJsonObject seed = smallSeed();
    seed.insert(u"liveGames"_s,
                QJsonArray{QJsonObject{{u"ID"_s, 21},
                                       {u"Type"_s, 21},
                                       {u"Title"_s, u"Test"_s},
                                       {u"Op1"_s, u"Home"_s},
                                       {u"Op2"_s, u"Away"_s},
                                       {u"Config"_s, QJsonObject{{u"WinSet"_s, sets}, {u"WinRounds"_s, legs}, {u"DeciderType"_s, 1}}}}});
    GameDriver d(seed);
    const int id = 21;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=21"_s).isOk());
    auto turn = [&d](int side, const QList<QPair<int, int>> &darts) {
        // Home opens every leg in this script, and the serve is accepted each time.
        if (!d.post(u"darts/serve?gameID=21&nomPlayer=%1"_s.arg(side)).isOk())
            return false;
        for (const auto &[points, multiplier] : darts)
            if (!d.post(u"darts/point?gameID=21&nomPlayer=%1&points=%2&multiplier=%3"_s.arg(side).arg(points).arg(multiplier)).isOk())
                return false;
        return true;
    };
    for (qsizetype leg = 0; leg < scores.size(); ++leg) {
        // Nine darts out for the home side, misses for the away side.
        QVERIFY(turn(1, {{20, 3}, {20, 3}, {20, 3}}));
        QVERIFY(turn(2, {{0, 1}, {0, 1}, {0, 1}}));
        QVERIFY(turn(1, {{20, 3}, {20, 3}, {20, 3}}));
        QVERIFY(turn(2, {{0, 1}, {0, 1}, {0, 1}}));
        // 360 from the first two turns and 60 + 57 + 24 here make 501, with the last dart on a
        // double as the leg requires.
        QVERIFY(turn(1, {{20, 3}, {19, 3}, {12, 2}}));
        g = poll(d, id);
        // Only the part before the first bar is compared, since the rest holds points that do not
        // matter here.
        QCOMPARE(score(g).section(u'|', 0, 0), scores.at(leg));
        const bool last = leg == scores.size() - 1;
        QCOMPARE(num(g, "Status"), last ? 4 : 2);
        // Period counts the legs from 1 and goes on across sets: after the leg with index 0 the
        // game is in period 2, even where that leg won a set.
        if (!last)
            QCOMPARE(num(g, "Period"), int(leg) + 2);
    }
}

// Follows both dart counters through whole turns. A counter keeps its value after its side's turn
// and goes back to 0 when the turn returns to that side.
void TestStandinGameScripts::dartsOfTheTurn()
{
    GameDriver d(smallSeed());
    const int id = 21;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=21"_s).isOk());
    const auto dart = [](int side, int points, int multiplier) {
        return u"darts/point?gameID=21&nomPlayer=%1&points=%2&multiplier=%3"_s.arg(side).arg(points).arg(multiplier);
    };
    // Reads g at the moment of the call, since it is captured by reference, so it shows the
    // counters of the latest answer.
    const auto counts = [&g] { return QList<int>{num(g, "CountThrow1"), num(g, "CountThrow2")}; };
    // Three turns of home, each of three darts, with away's turns between them.
    for (int turn = 1; turn <= 3; ++turn) {
        DO(u"darts/serve?gameID=21&nomPlayer=1"_s);
        // Away keeps the darts of its last turn spent.
        QCOMPARE(counts(), (QList<int>{0, turn == 1 ? 0 : 3}));
        // Three singles of 20 give 60 a turn, which leaves home at 180 after the three turns.
        for (int thrown = 1; thrown <= 3; ++thrown) {
            DO(dart(1, 20, 1));
            QCOMPARE(num(g, "CountThrow1"), thrown);
        }
        // The turn has passed: home has no dart left, away all three of its coming turn.
        QCOMPARE(num(g, "ServePlayer"), 2);
        QCOMPARE(counts(), (QList<int>{3, 0}));
        DO(u"darts/serve?gameID=21&nomPlayer=2"_s);
        DO(dart(2, 0, 1));
        QCOMPARE(counts(), (QList<int>{3, 1}));
        DO(dart(2, 0, 1));
        DO(dart(2, 0, 1));
        // Back to home, with its three darts.
        QCOMPARE(counts(), (QList<int>{0, 3}));
        // A fresh poll must agree with the answer of the last command, so the reset is in the
        // stored state.
        QCOMPARE(num(poll(d, id), "CountThrow1"), 0);
    }
    QCOMPARE(num(g, "Points1"), 180);
    // Home to 20 left, away missing; then a single 20 is a bust (the leg ends on a double only):
    // the turn ends at its first dart, and its darts go with it.
    const QList<QList<QPair<int, int>>> homeTurns{{{20, 3}, {20, 3}, {20, 3}}, {{20, 3}, {20, 3}, {1, 1}}};
    // Adds 180 and then 60 + 60 + 1 = 121 to the 180 already scored, which makes 481.
    for (const auto &darts : homeTurns) {
        DO(u"darts/serve?gameID=21&nomPlayer=1"_s);
        for (const auto &[points, multiplier] : darts)
            DO(dart(1, points, multiplier));
        DO(u"darts/serve?gameID=21&nomPlayer=2"_s);
        for (int i = 0; i < 3; ++i)
            DO(dart(2, 0, 1));
    }
    QCOMPARE(num(g, "Points1"), 481);
    DO(u"darts/serve?gameID=21&nomPlayer=1"_s);
    DO(dart(1, 20, 1));
    QCOMPARE(num(g, "Points1"), 481);
    QCOMPARE(num(g, "ServePlayer"), 2);
    QCOMPARE(num(g, "StatusGame"), 2);
    // A turn that ends with its third dart leaves {3, 0}. After the bust both are 0, as the thrown
    // dart is dropped together with its points.
    QCOMPARE(counts(), (QList<int>{0, 0}));
}

// The score text gives the rounds won, then the number of the current round, then the result of
// each round played, separated by semicolons.
void TestStandinGameScripts::rounds()
{
    GameDriver d(smallSeed());
    const int id = 609;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=609"_s).isOk());
    DO(u"rounds/start?gameID=609"_s);
    QCOMPARE(num(g, "StatusGame"), 20);
    QCOMPARE(score(g), u"0:0|1"_s);
    DO(u"rounds/point?gameID=609&nomPlayer=1"_s);
    // Round 1 is won by home, so the counter moves to 2 and 1:0 is listed as its result.
    QCOMPARE(score(g), u"1:0|2;1:0"_s);
    DO(u"rounds/timeout?gameID=609&nomPlayer=2"_s);
    QCOMPARE(num(g, "StatusGame"), 3);
    // During a timeout no round can be decided, neither won nor drawn.
    REFUSED(u"rounds/draw?gameID=609"_s, 4);
    DO(u"rounds/resume?gameID=609"_s);
    DO(u"rounds/draw?gameID=609"_s);
    // A draw uses up a round without giving it to a side: the counter rises to 3, and 0:0 is
    // listed while the total stays 1:0.
    QCOMPARE(score(g), u"1:0|3;1:0;0:0"_s);
    UNDO();
    QCOMPARE(score(g), u"1:0|2;1:0"_s);
    DO(u"rounds/draw?gameID=609"_s);
    // With two rounds to win the game lasts three rounds at most.
    DO(u"rounds/point?gameID=609&nomPlayer=2"_s);
    // Neither side has two wins, yet the match is complete, because the third round was the last
    // one. The counter stays at 3.
    QCOMPARE(score(g), u"1:1|3;1:0;0:0;0:1"_s);
    COMPLETED_BY_ITSELF();
}

// Sends three commands that can be undone, start, goal and card, with a ticker message after them,
// and then undoes until nothing is left.
void TestStandinGameScripts::undoWalksBackToTheStart()
{
    GameDriver d(smallSeed());
    const int id = 1;
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=1"_s).isOk());
    const QJsonObject fresh = poll(d, id);
    // Opening the game with managegame is not an event, so there is nothing to undo yet.
    QVERIFY(!fresh.value("isEnabledUndo"_L1).toBool());
    DO(u"soccer/start?gameID=1"_s);
    DO(u"soccer/goal?gameID=1&nomPlayer=2"_s);
    DO(u"soccer/yellowcard?gameID=1&nomPlayer=1"_s);
    QVERIFY(d.post(u"games/ticker"_s, R"({"GameID":1,"Msg":"kept"})").isOk());
    d.wait(5'000);

    auto undo = [&d]() { return d.get(u"games/undolastevent?gameID=1"_s); };
    GameAnswer a = undo();
    QVERIFY(a.isOk());
    // The first undo takes back the card and not the ticker, although the ticker was sent later.
    QCOMPARE(num(a.data(), "YellowCard1"), 0);
    QCOMPARE(score(a.data()), u"0:1|0:0"_s);
    // The clock keeps what it counted, and the ticker is not a game event.
    QCOMPARE(num(a.data(), "Time"), 5);
    QCOMPARE(a.data().value("Ticker"_L1).toString(), u"kept"_s);
    QVERIFY(a.data().value("isEnabledUndo"_L1).toBool());
    a = undo();
    QCOMPARE(score(a.data()), u"0:0|0:0"_s);
    a = undo();
    QVERIFY(a.isOk());
    // The third undo takes back the start itself: the status returns from 2 to 1 and the clock no
    // longer runs.
    QCOMPARE(num(a.data(), "StatusGame"), 0);
    QCOMPARE(num(a.data(), "Status"), 1);
    QVERIFY(!a.data().value("IsPlayTime"_L1).toBool());
    QVERIFY(!a.data().value("isEnabledUndo"_L1).toBool());
    // With no event left a further undo is refused with 4 and not silently accepted.
    QCOMPARE(undo().code(), 4);
}

// The line under the clock pairs the two maps period by period: a period where one side did not
// score still needs its 0 there.
void TestStandinGameScripts::scoreByPeriodHasBothSides_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("breakKey");  // the game-id key of break and resumebreak
    QTest::addColumn<QString>("scoreWord"); // scores for the side in "nomPlayer"
    QTest::addColumn<QString>("scoreArgs");
    // What one scoring command adds on that route, for instance 3 for a basket sent with point=3.
    QTest::addColumn<int>("points");

    QTest::newRow("hockey") << u"hockey"_s << 2 << u"gameID"_s << u"goal"_s << QString() << 1;
    QTest::newRow("soccer") << u"soccer"_s << 1 << u"gameID"_s << u"goal"_s << QString() << 1;
    QTest::newRow("futsal") << u"minisoccer"_s << 14 << u"gameID"_s << u"goal"_s << QString() << 1;
    QTest::newRow("basketball") << u"basketball"_s << 3 << u"gameId"_s << u"goal"_s << u"&point=3"_s << 3;
    QTest::newRow("ice basketball") << u"basketballice"_s << 3001 << u"gameId"_s << u"goal"_s << u"&point=2"_s << 2;
    QTest::newRow("kabaddi") << u"kabaddi"_s << 6601 << u"gameID"_s << u"point"_s << u"&value=2"_s << 2;
    QTest::newRow("boxing") << u"boxing"_s << 9 << u"gameID"_s << u"points"_s << u"&value=3"_s << 3;
}

// Scores for home in the first period and for away in the second, so that each side has one period
// without a score of its own.
void TestStandinGameScripts::scoreByPeriodHasBothSides()
{
    QFETCH(QString, route);
    QFETCH(int, id);
    QFETCH(QString, breakKey);
    QFETCH(QString, scoreWord);
    QFETCH(QString, scoreArgs);
    QFETCH(int, points);

    GameDriver d(smallSeed());
    QJsonObject g;
    // The key is a parameter because two routes spell it gameId for their break commands. With
    // "goal", "gameID" and "&nomPlayer=1" it builds hockey/goal?gameID=2&nomPlayer=1.
    auto path = [&](const QString &word, const QString &key, const QString &args = QString()) {
        return u"%1/%2?%3=%4%5"_s.arg(route, word, key).arg(id).arg(args);
    };
    auto periods = [&g](const char *map) {
        // Copies the JSON object into a map that can be compared whole, so a missing or an extra
        // period fails as well. A value that is not a number becomes -1 and cannot pass for a real
        // 0.
        QMap<QString, int> out;
        const QJsonObject o = object(g, map);
        for (auto it = o.begin(); it != o.end(); ++it)
            out.insert(it.key(), it->toInt(-1));
        return out;
    };
    const QMap<QString, int> nothingYet;
    QVERIFY(d.get(u"games/managegame?id=%1"_s.arg(id)).isOk());
    g = poll(d, id);
    // Before the start there is no period, so the map must be empty rather than hold a 0.
    QCOMPARE(periods("Score1Sets"), nothingYet);
    DO(path(u"start"_s, u"gameID"_s));
    // The start alone creates the entry of period 1 for both sides, before either has scored.
    QCOMPARE(periods("Score1Sets"), (QMap<QString, int>{{u"1"_s, 0}}));
    QCOMPARE(periods("Score2Sets"), (QMap<QString, int>{{u"1"_s, 0}}));
    DO(path(scoreWord, u"gameID"_s, u"&nomPlayer=1"_s + scoreArgs));
    QCOMPARE(periods("Score1Sets"), (QMap<QString, int>{{u"1"_s, points}}));
    QCOMPARE(periods("Score2Sets"), (QMap<QString, int>{{u"1"_s, 0}}));
    DO(path(u"break"_s, breakKey));
    DO(path(u"resumebreak"_s, breakKey));
    DO(path(scoreWord, u"gameID"_s, u"&nomPlayer=2"_s + scoreArgs));
    // Opening period 2 adds its entry for both sides: home keeps a 0 there although only away
    // scored.
    QCOMPARE(periods("Score1Sets"), (QMap<QString, int>{{u"1"_s, points}, {u"2"_s, 0}}));
    QCOMPARE(periods("Score2Sets"), (QMap<QString, int>{{u"1"_s, 0}, {u"2"_s, points}}));
    UNDO();
    // Undo takes back the points but not the period, so its entry stays with a 0.
    QCOMPARE(periods("Score2Sets"), (QMap<QString, int>{{u"1"_s, 0}, {u"2"_s, 0}}));
}

// What a complete game's score text holds: a match won on its last set, leg or frame keeps that
// set's final points in the running part (the page's big score), and a game the operator completes
// keeps the score as it stood. Steps are command paths ("{id}" the game), "rally:ROUTE:SIDE:N"
// (N rallies won by the side, served by whoever serves), "clock:MS" (the server's clock moves on),
// "complete" (the operator completes the game) and "leg" (a nine-dart leg of the home side against
// three misses a turn).
void TestStandinGameScripts::finalScore_data()
{
    QTest::addColumn<int>("sport");
    QTest::addColumn<QString>("config");
    // The steps run in order and have to leave the game complete, either through the last rally or
    // through "complete".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    // Further members of the complete game, by name.
    QTest::addColumn<QVariantMap>("members");

    // Two sets of 15 rallies each, all for home. The second set appears twice, in the list of sets
    // and as the final running score.
    QTest::newRow("volleyball 2:0") << 6 << uR"({"WinSet":2,"MaxPointWin":15})"_s
                                    << QStringList{u"vb/start?gameId={id}"_s, u"rally:vb:1:15"_s, u"rally:vb:1:15"_s}
                                    << u"2:0|15:0;15:0|15:0"_s << QVariantMap{};
    // The sets end at 25 but the third one at 15, although the configuration says 25: with 3
    // points for away it closes at 15:3.
    QTest::newRow("volleyball on the short deciding set")
        << 6 << uR"({"WinSet":2,"MaxPointWin":25})"_s
        << QStringList{u"vb/start?gameId={id}"_s, u"rally:vb:1:25"_s, u"rally:vb:2:25"_s, u"rally:vb:2:3"_s, u"rally:vb:1:15"_s}
        << u"2:1|25:0;0:25;15:3|15:3"_s << QVariantMap{};
    QTest::newRow("beach volleyball") << 29 << uR"({"WinSet":1})"_s
                                      << QStringList{u"vb/start?gameId={id}"_s, u"rally:vb:2:21"_s}
                                      << u"0:1|0:21|0:21"_s << QVariantMap{};
    QTest::newRow("badminton") << 16 << uR"({"WinSet":1,"MaxPointWin":11})"_s << QStringList{u"rally:badminton:1:11"_s}
                               << u"1:0|11:0|11:0"_s << QVariantMap{};
    QTest::newRow("table tennis") << 10 << uR"({"WinSet":1})"_s
                                  << QStringList{u"tennistable/start?gameId={id}"_s, u"tennistable/startset?gameId={id}"_s,
                                                 u"rally:tennistable:1:11"_s}
                                  << u"1:0|11:0|11:0"_s << QVariantMap{{u"PeriodStatus"_s, 13}};
    QTest::newRow("billiard") << 12 << uR"({"WinSet":1,"MaxPointWin":8})"_s << QStringList{u"rally:billiard:2:8"_s}
                              << u"0:1|0:8|0:8"_s << QVariantMap{};
    // The text shows what is left, so the winner has 0 and away, which only missed, 501. Points1
    // and Points2 count the other way.
    QTest::newRow("darts") << 21 << uR"({"WinSet":1})"_s << QStringList{u"leg"_s} << u"1:0|0:501|0:501"_s
                           << QVariantMap{{u"Points1"_s, 501}, {u"Points2"_s, 0}};
    QTest::newRow("tie-break tennis") << 4001 << uR"({"WinSet":1})"_s
                                      << QStringList{u"tennis/start?gameID={id}"_s, u"rally:tennis:1:10"_s}
                                      << u"1:0|10:0|10:0"_s << QVariantMap{};
    // Tennis counts its big score in the game's points: the deciding set's games stay in the
    // history, and no game runs after the last.
    QTest::newRow("tennis, the last game") << 4 << uR"({"WinSet":1})"_s
                                           << QStringList{u"tennis/start?gameID={id}"_s, u"rally:tennis:1:24"_s}
                                           << u"1:0|6:0|0:0"_s << QVariantMap{};
    // Five rallies are one game of four points and one point of the next, so the text stops at 1:0
    // in games and 15:0 in points, with no set won.
    QTest::newRow("tennis completed in a set") << 4 << uR"({"WinSet":1})"_s
                                               << QStringList{u"tennis/start?gameID={id}"_s, u"rally:tennis:1:5"_s,
                                                              u"complete"_s}
                                               << u"0:0|1:0|15:0"_s << QVariantMap{{u"StatusGame"_s, 10}};
    // Nothing has been played, so the middle part is empty and the other two are 0:0.
    QTest::newRow("tennis completed before the start") << 4 << uR"({"WinSet":1})"_s
                                                       << QStringList{u"complete"_s}
                                                       << u"0:0||0:0"_s << QVariantMap{};
    // The set was not finished and is not counted: 3:1 stays in the running part, and the list of
    // sets is empty.
    QTest::newRow("volleyball completed in a set") << 6 << uR"({"WinSet":2})"_s
                                                   << QStringList{u"vb/start?gameId={id}"_s, u"rally:vb:1:3"_s,
                                                                  u"rally:vb:2:1"_s, u"complete"_s}
                                                   << u"0:0||3:1"_s << QVariantMap{};
    // A raid under way ends with the game: no raid clock and no raiding side are left.
    QTest::newRow("kabaddi completed in a raid")
        << 6601 << u"{}"_s
        << QStringList{u"kabaddi/start?gameID={id}"_s, u"kabaddi/attack?gameID={id}&nomPlayer=1"_s,
                       u"kabaddi/point?gameID={id}&nomPlayer=1&value=2"_s, u"kabaddi/stopattack?gameID={id}&nomPlayer=1"_s,
                       u"kabaddi/attack?gameID={id}&nomPlayer=2"_s, u"clock:7000"_s, u"complete"_s}
        << u"2:0"_s << QVariantMap{{u"StatusRulePlay"_s, 3}, {u"ServePlayer"_s, 0}, {u"TimeAttack"_s, 0}};
}

// Interprets the steps of a row against a newly created game. Each kind of step has to leave the
// final state in g or be followed by one that does, because the checks after the loop read g
// first.
void TestStandinGameScripts::finalScore()
{
    QFETCH(int, sport);
    QFETCH(QString, config);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(QVariantMap, members);

    GameDriver d(smallSeed());
    const GameAnswer created = d.post(u"games/creategame"_s, (uR"({"Type":%1,"Op1":"A","Op2":"B","Config":%2})"_s)
                                                                 .arg(sport)
                                                                 .arg(config)
                                                                 .toUtf8());
    QVERIFY2(created.isOk(), created.describe());
    // The steps cannot know this id in advance, which is why they carry the placeholder.
    const int id = created.data().value("ID"_L1).toInt();
    QJsonObject g;
    QVERIFY(d.get(u"games/managegame?id=%1"_s.arg(id)).isOk());
    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(u"rally:"_s)) {
            const QStringList parts = step.split(u':');
            const QString route = parts.at(1);
            const int side = parts.at(2).toInt();
            for (int i = 0; i < parts.at(3).toInt(); ++i) {
                // The side due to serve serves (any side where none is due yet); a sport that
                // takes no serve now refuses it, and the point is played all the same.
                QJsonObject now = poll(d, id);
                // Tennis moves on to the next game on its own clock.
                if (route == u"tennis"_s && (num(now, "StatusGame") == 6 || num(now, "StatusGame") == 7)) {
                    d.wait(5000);
                    now = poll(d, id);
                }
                // ServePlayer is 0 where no side is due yet, and the side that is to win the rally
                // then serves.
                const int server = num(now, "ServePlayer");
                // The serve command of these two routes spells the key gameId, while point takes
                // gameID on every route used here.
                const QString key = route == u"vb"_s || route == u"badminton"_s ? u"gameId"_s : u"gameID"_s;
                (void)d.post(u"%1/serve?%2=%3&nomPlayer=%4"_s.arg(route, key).arg(id).arg(server > 0 ? server : side));
                DO(u"%1/point?gameID=%2&nomPlayer=%3"_s.arg(route).arg(id).arg(side));
            }
        } else if (step.startsWith(u"clock:"_s)) {
            // Skips the six characters of "clock:" and passes on the milliseconds.
            d.wait(step.mid(6).toInt());
        } else if (step == u"complete"_s) {
            const GameAnswer done = d.get(u"games/completegame?gameID=%1"_s.arg(id));
            QVERIFY2(done.isOk(), done.describe());
            // The answer to the completion is kept, since no later command would bring the final
            // state into g.
            g = done.data();
        } else if (step == u"leg"_s) {
            const QList<QPair<int, int>> darts{{20, 3}, {20, 3}, {20, 3}, {0, 1}, {0, 1}, {0, 1}, {20, 3}, {20, 3},
                                               {20, 3}, {0, 1}, {0, 1}, {0, 1}, {20, 3}, {19, 3}, {12, 2}};
            for (int i = 0; i < darts.size(); ++i) {
                // Every three darts the side changes: indexes 0 to 2 are home, 3 to 5 away, and 12
                // to 14 home again with 60 + 57 + 24 on top of 360, which is 501.
                const int side = (i / 3) % 2 == 0 ? 1 : 2;
                if (i % 3 == 0)
                    DO(u"darts/serve?gameID=%1&nomPlayer=%2"_s.arg(id).arg(side));
                DO(u"darts/point?gameID=%1&nomPlayer=%2&points=%3&multiplier=%4"_s.arg(id).arg(side).arg(darts[i].first).arg(
                    darts[i].second));
            }
        } else {
            // Works on a copy, because replace changes the string and the steps are read as
            // constants.
            QString path = step;
            DO(path.replace(u"{id}"_s, QString::number(id)));
        }
    }
    QCOMPARE(num(g, "Status"), 4);
    QCOMPARE(score(g), expected);
    // The clock going on changes nothing in a complete game.
    d.wait(5000);
    g = poll(d, id);
    // Checked a second time after the wait, so a clock still running in the completed game would
    // show as a changed text.
    QCOMPARE(score(g), expected);
    for (auto it = members.cbegin(); it != members.cend(); ++it)
        QCOMPARE(g.value(it.key()).toInt(-999), it.value().toInt());
}

// Runs the slots with a core application and an event loop but without a GUI. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStandinGameScripts)
#include "test_standin_game_scripts.moc"
