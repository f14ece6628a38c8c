/*
 * Drives the sport records with fixture answers and hand-built contracts, and checks both the
 * values they show and the order in which they announce changes. ApplyFixture reads an answer,
 * lets Game::FromContract build the record, then refreshes it twice through the sport's own Update
 * while a NameLog collects the names. The first list shows what the sport's contract adds to a
 * record already built from the common fields; the second shows how quiet an identical answer is.
 * Hand-built contracts cover the edge cases: countdowns, merging of list entries, copies between
 * records, and null input. Slots ending in _data supply the rows for the test of the same name.
 */
#include "RecordTestSupport.h"

#include "client/model/data/BadmintonGame.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/BilliardGame.h"
#include "client/model/data/BoxingGame.h"
#include "client/model/data/Championship.h"
#include "client/model/data/CommonGame.h"
#include "client/model/data/CricketGame.h"
#include "client/model/data/DartsGame.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/model/data/KabaddiGame.h"
#include "client/model/data/PenaltyResult.h"
#include "client/model/data/RemovedPlayer.h"
#include "client/model/data/RoundsGame.h"
#include "client/model/data/SoccerGame.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/data/TennisGame.h"
#include "client/model/data/VolleyballGame.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace Kelvane::Client::Model::Data;
using namespace std::chrono_literals;
namespace Response = Kelvane::Api::DataContract::Response;
namespace Enums = Kelvane::Api::Enums;
using RecordTest::NameLog;
using ScoreMap = QMap<int, int>;
using Results = QList<Enums::PenaltyShootResult>;

namespace {

// A fixture answer copied into the record that Game::FromContract builds for it: the names that
// the sport's refresh announces, and those of a second, identical refresh.
template <class Record, class Contract> struct Applied
{
    // Owns the record. The typed pointer below refers to the same object and stays valid when the
    // struct is moved, because only the ownership changes hands and the object stays in place.
    std::unique_ptr<Game> game;
    Record *record = nullptr;
    Contract data;
    QStringList first;
    QStringList second;
};

// Gives no value when the fixture cannot be read or when FromContract builds a class other than
// Record, so the caller must check the result before using it.
template <class Record, class Contract> std::optional<Applied<Record, Contract>> ApplyFixture(const QString &file)
{
    auto data = RecordTest::ReadFixture<Contract>(file);
    if (!data)
        return std::nullopt;
    Applied<Record, Contract> applied;
    applied.data = *data;
    applied.game = Game::FromContract(&applied.data);
    applied.record = qobject_cast<Record *>(applied.game.get());
    if (!applied.record)
        return std::nullopt;
    // The log starts only after the record is built, so whatever FromContract set from the common
    // fields is not in the first list.
    NameLog log(applied.record);
    applied.record->Update(&applied.data);
    // Take() hands over the names collected so far and starts afresh, which keeps the two
    // refreshes apart.
    applied.first = log.Take();
    applied.record->Update(&applied.data);
    applied.second = log.Take();
    return applied;
}

// What a second identical answer may announce: the histories (always raised) and the refresh.
QStringList WithoutHistories(QStringList names)
{
    // The list came in by value, so the caller's own list keeps its history names.
    names.removeAll(QStringLiteral("ScoreHistoryHome"));
    names.removeAll(QStringLiteral("ScoreHistoryAway"));
    return names;
}

// Flattens the list into plain values, so that one comparison covers the length, the order and the
// results of a whole series.
Results ResultsOf(const RecordList<PenaltyResult> *list)
{
    Results results;
    for (auto *entry : list->Items())
        results.append(entry->Result());
    return results;
}

// Gives the remaining times in list order, so a comparison shows which entries are left as well as
// how far they have run.
QList<int> TimesOf(const RecordList<RemovedPlayer> *list)
{
    QList<int> times;
    for (auto *entry : list->Items())
        times.append(entry->Time());
    return times;
}

// The time is in seconds: an entry of 70 has 68 left after two ticks and is shown as 01:08.
Response::RemovedPlayerContract Removal(int id, Enums::OpponentSide team, int time)
{
    Response::RemovedPlayerContract removal;
    removal.ID = id;
    removal.Team = team;
    removal.Time = time;
    return removal;
}

// The two names in the order in which they are announced. The expected lists splice them in where
// the sport raises them: first for tennis, after the status fields for hockey.
const QStringList History{QStringLiteral("ScoreHistoryHome"), QStringLiteral("ScoreHistoryAway")};

} // namespace

class SportRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each row and deletes what was released with deleteLater(), as no test enters an
    // event loop that would do it.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void recordClassBySport_data()
    {
        QTest::addColumn<int>("sport");
        QTest::addColumn<QString>("className");
        // Several numbers share one class: 6, 29 and 601 all give a VolleyballGame. The last three
        // rows, 0, 1025 and 5, fall back to CommonGame.
        const QList<std::pair<int, const char *>> table{
            {1, "SoccerGame"},          {2, "HockeyGame"},      {3, "BasketballGame"},    {4, "TennisGame"},
            {4001, "TennisGame"},       {4002, "TennisGame"},   {6, "VolleyballGame"},    {29, "VolleyballGame"},
            {601, "VolleyballGame"},    {8, "FutsalGame"},      {14, "FutsalGame"},       {201, "FutsalGame"},
            {301, "FutsalGame"},        {1401, "FutsalGame"},   {9, "BoxingGame"},        {10, "TableTennisGame"},
            {1027, "TableTennisGame"},  {12, "BilliardGame"},   {16, "BadmintonGame"},    {21, "DartsGame"},
            {66, "CricketGame"},        {661, "CricketGame"},   {609, "RoundsGame"},      {3001, "IceBasketballGame"},
            {6601, "KabaddiGame"},      {0, "CommonGame"},      {1025, "CommonGame"},     {5, "CommonGame"}};
        // The row is named after the sport number, so a failure tells which sport got the wrong
        // class.
        for (const auto &[sport, name] : table)
            QTest::addRow("%d", sport) << sport << QString::fromLatin1(name);
    }

    void recordClassBySport()
    {
        QFETCH(int, sport);
        QFETCH(QString, className);
        Response::GameContract contract;
        contract.ID = 31;
        contract.Sport = static_cast<Enums::Sport>(sport);
        contract.OpponentHome = QStringLiteral("North");
        const auto game = Game::FromContract(&contract);
        // className() gives the name with its namespaces, so only the section after the last "::"
        // is compared. The check relies on Q_OBJECT in each record class: without it the meta
        // object, and so the name, would be that of the base class.
        QCOMPARE(QString::fromLatin1(game->metaObject()->className()).section(QStringLiteral("::"), -1), className);
        QCOMPARE(game->ID(), 31);
        QCOMPARE(game->OpponentHome(), QStringLiteral("North"));
    }

    void recordWithoutContractIsResetCommonGame()
    {
        // A null contract is expected to give a CommonGame in its start state, with "0" as the
        // score, and not a null pointer.
        const auto game = Game::FromContract(nullptr);
        QVERIFY(qobject_cast<CommonGame *>(game.get()));
        QCOMPARE(game->ScoreHome(), QStringLiteral("0"));
        QCOMPARE(game->PeriodStatus(), Enums::PeriodStatus::Unknown);
        QCOMPARE(game->Sport(), GameSportUnknown());
    }

    void sharedRecordClassKeepsEachSport()
    {
        Response::GameContract tennis;
        tennis.Sport = Enums::Sport::Tennis;
        Response::GameContract touch;
        touch.Sport = Enums::Sport::TouchTennis;
        const auto first = Game::FromContract(&tennis);
        const auto second = Game::FromContract(&touch);
        // Both records have the same class, so the sport has to be stored in each record; if it
        // were derived from the class, the next check would fail.
        QCOMPARE(first->metaObject(), second->metaObject());
        QVERIFY(first->Sport() != second->Sport());
    }

    void commonFieldsFromContract()
    {
        Response::GameContract contract;
        contract.Sport = Enums::Sport::Futsal;
        contract.OpponentHome = QStringLiteral("Rovers");
        contract.Status = Enums::GameStatus::Complete;
        contract.ChatID = -3;
        contract.ChampionshipName = QStringLiteral("Cup");
        // The record is built directly as a CommonGame although the contract says futsal: the
        // class does not limit which sport the record holds.
        CommonGame record;
        NameLog log(&record);
        record.Update(&contract);
        // Without a team object the team record is named after the side.
        QCOMPARE(record.TeamHome()->Name(), QStringLiteral("Rovers"));
        QCOMPARE(record.TeamHome()->ShortName(), QStringLiteral("Rovers"));
        QCOMPARE(record.TeamHome()->Sport(), record.Sport());
        QCOMPARE(record.Championship()->Name(), QStringLiteral("Cup"));
        QCOMPARE(record.ChatID(), qint64(-3));
        const QStringList names = log.Take();
        // IsComplete depends on Status and has to be announced right after it. If both names were
        // missing, the check would read -1 == 0 and still fail.
        QVERIFY(names.indexOf(QStringLiteral("IsComplete")) == names.indexOf(QStringLiteral("Status")) + 1);
        // Updated comes last and only once, so a listener that waits for it finds all values of
        // the answer in place.
        QCOMPARE(names.last(), QStringLiteral("Updated"));
        QCOMPARE(names.count(QStringLiteral("Updated")), 1);

        // The same answer changes nothing, so only the refresh itself is announced.
        record.Update(&contract);
        QCOMPARE(log.Take(), QStringList{QStringLiteral("Updated")});
    }

    void hockeyFromFixture()
    {
        auto a = ApplyFixture<HockeyGame, Response::HockeyGameContract>(QStringLiteral("hockey.json"));
        QVERIFY(a);
        // The order of the names is part of the check. Only the away side has a removed player, so
        // the home count stays at 4 and neither it nor MinRemovedPlayerHome is announced.
        QCOMPARE(a->first, (QStringList{"GameStatus", "IsStarted", "IsPaused", "IsBreak", "IsPlaying", "IsTimeout",
                                        "PossessionSide", "PlayersCountAway", "MinRemovedPlayerAway"}
                            + History + QStringList{"Updated"}));
        QCOMPARE(WithoutHistories(a->second), QStringList{"Updated"});
        HockeyGame &r = *a->record;
        QCOMPARE(r.GameStatus(), Enums::HockeyGameStatus::Penalty);
        QVERIFY(r.IsStarted() && !r.IsPaused() && !r.IsPlaying());
        // These lengths differ from the 15 and 5 minutes that a record without a config shows, so
        // they can only come from the fixture's config.
        QCOMPARE(r.PeriodDuration(), std::chrono::seconds(45min));
        QCOMPARE(r.OvertimeDuration(), std::chrono::seconds(15min));
        QCOMPARE(r.PlayersCountHome(), 4);
        QCOMPARE(r.PlayersCountAway(), 3);
        // A side without removed players shows an empty text, not "00:00", which is what an entry
        // in its last moment shows.
        QCOMPARE(r.MinRemovedPlayerHome(), QString(""));
        QCOMPARE(r.MinRemovedPlayerAway(), QStringLiteral("01:58"));
        using enum Enums::PenaltyShootResult;
        // Each series has five places; those without a shot yet hold Unknown. Home has taken three
        // shots here and away two.
        QCOMPARE(ResultsOf(r.BullitsHome()), (Results{Goal, Miss, Goal, Unknown, Unknown}));
        QCOMPARE(ResultsOf(r.BullitsAway()), (Results{Miss, Miss, Unknown, Unknown, Unknown}));
        // The keys start at 1 here, unlike the histories read from a tennis score text, which
        // start at 0.
        QCOMPARE(r.ScoreHistoryHome(), (ScoreMap{{1, 1}, {2, 1}}));
        QCOMPARE(r.ScoreHistoryAway(), (ScoreMap{{1, 0}, {2, 1}}));
        QCOMPARE(r.FoulsHome(), QStringLiteral("1"));
        QCOMPARE(r.FoulsAway(), QStringLiteral("0"));
    }

    void hockeyWithoutConfigTakesUsualLengths()
    {
        HockeyGame record;
        Response::HockeyGameContract contract;
        // The contract has no config, so a new hockey record must fall back to 15 and 5 minutes
        // and not to a length of zero.
        record.Update(&contract);
        QCOMPARE(record.PeriodDuration(), std::chrono::seconds(15min));
        QCOMPARE(record.OvertimeDuration(), std::chrono::seconds(5min));
    }

    void hockeyRemovalCountdown()
    {
        HockeyGame record;
        Response::HockeyGameContract contract;
        // The three entries cover the cases of the countdown: one about to run out, one that goes
        // on, and one already below zero.
        contract.RemovedPlayers = QList{Removal(1, Enums::OpponentSide::Home, 1), Removal(2, Enums::OpponentSide::Home, 70),
                                        Removal(3, Enums::OpponentSide::Away, -4)};
        record.Update(&contract);
        // Remembers the entry at index 1, to check later that the same object moves up when the
        // one before it goes.
        QPointer<RemovedPlayer> second = record.RemovedPlayersHome()->At(1);
        // Two of the four players are out. The shown time is that of the entry that ends first, 1
        // second and not 70.
        QCOMPARE(record.PlayersCountHome(), 2);
        QCOMPARE(record.MinRemovedPlayerHome(), QStringLiteral("00:01"));
        NameLog log(&record);

        record.TickGameTimer();
        // The entry that reaches 0 stays in the list for this tick and is removed by the next one.
        QCOMPARE(TimesOf(record.RemovedPlayersHome()), (QList<int>{0, 69}));
        QCOMPARE(record.MinRemovedPlayerHome(), QStringLiteral("00:00"));
        // An entry sent below zero is not removed; it just goes on counting, from -4 to -5.
        QCOMPARE(TimesOf(record.RemovedPlayersAway()), QList<int>{-5});
        // PlayersCountHome is not announced yet, because the entry at 0 still counts as a removed
        // player.
        QCOMPARE(log.Take(), (QStringList{"Time", "GameTime", "MinRemovedPlayerHome", "MinRemovedPlayerAway", "Updated"}));

        record.TickGameTimer();
        // This tick finds the first entry at 0 and takes it out, while the other goes from 69 to
        // 68.
        QCOMPARE(TimesOf(record.RemovedPlayersHome()), QList<int>{68});
        // The remaining entry is the same object at a new index, so whoever holds a pointer to it
        // can go on using it.
        QCOMPARE(record.RemovedPlayersHome()->At(0), second.data());
        QCOMPARE(record.MinRemovedPlayerHome(), QStringLiteral("01:08"));
        // With one entry left the count rises from 2 to 3, and so PlayersCountHome appears among
        // the names this time.
        QCOMPARE(record.PlayersCountHome(), 3);
        QCOMPARE(log.Take(),
                 (QStringList{"Time", "GameTime", "PlayersCountHome", "MinRemovedPlayerHome",
                              "MinRemovedPlayerAway", "Updated"}));

        // An answer without removals empties both lists.
        Response::HockeyGameContract none;
        record.Update(&none);
        QCOMPARE(record.RemovedPlayersHome()->Size(), 0);
        QCOMPARE(record.RemovedPlayersAway()->Size(), 0);
        QCOMPARE(record.MinRemovedPlayerHome(), QString(""));
        // With the list empty the side is back at its full count of 4, although its last entry
        // never ran out.
        QCOMPARE(record.PlayersCountAway(), 4);
    }

    void removalSentAtZeroGoesOnNextTick()
    {
        SoccerGame record;
        Response::SoccerGameContract contract;
        contract.RemovedPlayers = QList{Removal(9, Enums::OpponentSide::Away, 0)};
        record.Update(&contract);
        // An entry that arrives with 0 is listed all the same; it is the tick that removes it, not
        // the answer.
        QCOMPARE(record.RemovedPlayersAway()->Size(), 1);
        record.TickGameTimer();
        QCOMPARE(record.RemovedPlayersAway()->Size(), 0);
    }

    void hockeyCopyForBoard()
    {
        auto a = ApplyFixture<HockeyGame, Response::HockeyGameContract>(QStringLiteral("hockey.json"));
        QVERIFY(a);
        HockeyGame board;
        // This Update takes another record, not a contract, and must bring over the sport's own
        // state as well as the common fields.
        board.Update(a->record);
        QCOMPARE(board.GameStatus(), Enums::HockeyGameStatus::Penalty);
        QCOMPARE(board.MinRemovedPlayerAway(), QStringLiteral("01:58"));
        QCOMPARE(TimesOf(board.RemovedPlayersAway()), QList<int>{118});
        // The copy has its own entries, so ticking one record does not change the times in the
        // other.
        QVERIFY(board.RemovedPlayersAway()->At(0) != a->record->RemovedPlayersAway()->At(0));
        QCOMPARE(board.PeriodDuration(), std::chrono::seconds(45min));
        QCOMPARE(board.ScoreHistoryHome(), a->record->ScoreHistoryHome());
        QCOMPARE(board.TeamHome()->Name(), QStringLiteral("Rovers"));
        // Held across the second copy, to check that the entry is updated in place and not
        // replaced.
        QPointer<RemovedPlayer> kept = board.RemovedPlayersAway()->At(0);
        // Only the source ticks, from 118 to 117 seconds. The board must still hold 118 until it
        // is updated again.
        a->record->TickGameTimer();
        NameLog log(&board);
        board.Update(a->record);
        QCOMPARE(board.RemovedPlayersAway()->At(0), kept.data());
        QCOMPARE(kept->Time(), 117);
        QCOMPARE(log.Take().last(), QStringLiteral("Updated"));
    }

    void soccerFromFixture()
    {
        auto a = ApplyFixture<SoccerGame, Response::SoccerGameContract>(QStringLiteral("soccer.json"));
        QVERIFY(a);
        // RedCardsAway is missing from the names because its value stays at "0". A field that a
        // new answer leaves as it was is not announced.
        QCOMPARE(a->first,
                 (QStringList{"PenaltySide", "GameStatus", "IsStarted", "IsPaused", "IsBreak", "IsPenalty",
                              "IsPlaying", "IsVAR", "YellowCardsHome", "YellowCardsAway", "RedCardsHome",
                              "ShotsHome", "ShotsAway", "ShotsOnTargetHome", "ShotsOnTargetAway", "CornerKicksHome",
                              "CornerKicksAway", "OutHome", "OutAway", "PossessionSide", "CurrentKick"}
                  + History + QStringList{"Updated"}));
        QCOMPARE(WithoutHistories(a->second), QStringList{"Updated"});
        SoccerGame &r = *a->record;
        QVERIFY(r.IsStarted() && r.IsPlaying() && !r.IsPaused());
        QCOMPARE(r.CornerKicksHome(), QStringLiteral("4"));
        QCOMPARE(r.RedCardsAway(), QStringLiteral("0"));
        // Two shots have been taken in the home series, so the third kick is the next one.
        QCOMPARE(r.CurrentKick(), QStringLiteral("3"));
        QCOMPARE(r.PenaltySide(), Enums::OpponentSide::Away);
        using enum Enums::PenaltyShootResult;
        // Penalties and bullits are separate series, filled independently: home has two penalties
        // here, while the away bullits hold a miss and a goal.
        QCOMPARE(ResultsOf(r.PenaltyHome()), (Results{Goal, Goal, Unknown, Unknown, Unknown}));
        QCOMPARE(ResultsOf(r.BullitsAway()), (Results{Miss, Goal, Unknown, Unknown, Unknown}));
        QCOMPARE(TimesOf(r.RemovedPlayersHome()), QList<int>{95});
        QCOMPARE(TimesOf(r.RemovedPlayersAway()), QList<int>{40});
        QCOMPARE(r.PeriodDuration(), std::chrono::seconds(45min));
        QCOMPARE(r.FoulsHome(), QStringLiteral("1"));
        QCOMPARE(r.FoulsAway(), QStringLiteral("0"));
    }

    void futsalFromFixture()
    {
        auto a = ApplyFixture<FutsalGame, Response::FutsalGameContract>(QStringLiteral("futsal.json"));
        QVERIFY(a);
        // The names match those of soccer except for IsTimeout, which comes between IsPenalty and
        // IsPlaying. A property announced at another place breaks this list even when its value is
        // right.
        QCOMPARE(a->first,
                 (QStringList{"PenaltySide", "GameStatus", "IsStarted", "IsPaused", "IsBreak", "IsPenalty",
                              "IsTimeout", "IsPlaying", "IsVAR", "YellowCardsHome", "YellowCardsAway",
                              "RedCardsHome", "ShotsHome", "ShotsAway", "ShotsOnTargetHome", "ShotsOnTargetAway",
                              "CornerKicksHome", "CornerKicksAway", "OutHome", "OutAway", "PossessionSide",
                              "CurrentKick"}
                  + History + QStringList{"Updated"}));
        QCOMPARE(WithoutHistories(a->second), QStringList{"Updated"});
        QVERIFY(a->record->IsTimeout());
        QCOMPARE(a->record->FoulsHome(), QStringLiteral("2"));
    }

    void currentKick_data()
    {
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<QString>("kick");
        // The kick is the smaller number of shots plus one: 3 and 3 gives 4, and 4 and 3 still
        // gives 4, because the away side has yet to take its fourth.
        QTest::newRow("3 and 3") << 3 << 3 << "4";
        QTest::newRow("4 and 3") << 4 << 3 << "4";
        QTest::newRow("2 and 3") << 2 << 3 << "3";
        QTest::newRow("0 and 0") << 0 << 0 << "1";
        // The value -1 means that the away series is not set in the contract. That differs from an
        // empty series, which gives kick 1 in the row above: here the start value "0" stays.
        QTest::newRow("one side only keeps the kick") << 2 << -1 << "0";
    }

    void currentKick()
    {
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(QString, kick);
        FutsalGame record;
        Response::FutsalGameContract contract;
        // All goals on one side and all misses on the other show that the kick depends on how many
        // shots were taken, not on how they ended.
        contract.PenaltyHome = Results(home, Enums::PenaltyShootResult::Goal);
        if (away >= 0)
            contract.PenaltyAway = Results(away, Enums::PenaltyShootResult::Miss);
        record.Update(&contract);
        QCOMPARE(record.CurrentKick(), kick);
    }

    void soccerAndFutsalStartStates()
    {
        SoccerGame soccer;
        FutsalGame futsal;
        // The two classes start differently: soccer at status 0, which reads as not started, and
        // futsal at -1, which reads as started. IsStarted() therefore says nothing about a futsal
        // record before its first answer.
        QCOMPARE(int(soccer.GameStatus()), 0);
        QVERIFY(!soccer.IsStarted());
        QCOMPARE(int(futsal.GameStatus()), -1);
        QVERIFY(futsal.IsStarted());
        // The series have their five places before any answer arrives.
        QCOMPARE(soccer.BullitsHome()->Size(), 5);
        QCOMPARE(futsal.PenaltyAway()->Size(), 5);
    }

    void configDerivedValuesKeptWithoutConfig()
    {
        auto a = ApplyFixture<SoccerGame, Response::SoccerGameContract>(QStringLiteral("soccer.json"));
        QVERIFY(a);
        Response::SoccerGameContract bare;
        // The second answer has no config. The lengths from the first one must stay, since falling
        // back to defaults would make the clock jump in the middle of a game.
        a->record->Update(&bare);
        QCOMPARE(a->record->PeriodDuration(), std::chrono::seconds(45min));
        QCOMPARE(a->record->OvertimeDuration(), std::chrono::seconds(15min));

        auto b = ApplyFixture<BasketballGame, Response::BasketballGameContract>(QStringLiteral("basketball.json"));
        QVERIFY(b);
        Response::BasketballGameContract bareBasket;
        b->record->Update(&bareBasket);
        QCOMPARE(b->record->PeriodDuration(), std::chrono::seconds(45min));

        auto c = ApplyFixture<RoundsGame, Response::RoundsGameContract>(QStringLiteral("rounds.json"));
        QVERIFY(c);
        Response::RoundsGameContract bareRounds;
        c->record->Update(&bareRounds);
        // The number of rounds follows the same rule as the period lengths: an answer without a
        // config leaves it at 5.
        QCOMPARE(c->record->TotalRounds(), 5);
    }

    void basketballFromFixture()
    {
        auto a = ApplyFixture<BasketballGame, Response::BasketballGameContract>(QStringLiteral("basketball.json"));
        QVERIFY(a);
        // Fouls and removals come after the histories, and each availability flag follows the
        // count it depends on, so a listener to the flag already sees the new count.
        QCOMPARE(a->first, (QStringList{"GameStatus", "IsStarted", "IsPaused", "IsFreeThrow", "IsFoul", "IsBreak",
                                        "IsTimeout", "IsPlaying", "IsWaitingThrowIn", "PossessionSide", "PenaltySide"}
                            + History
                            + QStringList{"FoulsHome", "FoulsAway", "RemovedPlayersHome",
                                          "IsRemovePlayerAvailableHome", "RemovedPlayersAway",
                                          "IsRemovePlayerAvailableAway", "Updated"}));
        QCOMPARE(WithoutHistories(a->second), QStringList{"Updated"});
        BasketballGame &r = *a->record;
        QVERIFY(r.IsFreeThrow());
        QCOMPARE(r.FoulsHome(), QStringLiteral("4"));
        QCOMPARE(r.FoulsAway(), QStringLiteral("6"));
        QCOMPARE(r.ScoreHistoryHome(), (ScoreMap{{1, 20}, {2, 18}}));
        // The two sides keep separate foul records. Only the second has a foul, with two results
        // so far out of three throws.
        QVERIFY(!r.Team1FoulInfo()->HasFoul());
        QVERIFY(r.Team2FoulInfo()->HasFoul());
        QVERIFY(r.Team2FoulInfo()->IsActive());
        QCOMPARE(r.Team2FoulInfo()->TotalThrows(), 3);
        QCOMPARE(r.Team2FoulInfo()->CurrentThrow(), 2);
        QCOMPARE(r.Team2FoulInfo()->Results(), (QList<int>{1, 0}));
        QVERIFY(r.IsRemovePlayerAllowed());
        QVERIFY(r.IsRemovePlayerAvailableAway());
        QCOMPARE(r.PeriodDuration(), std::chrono::seconds(45min));
    }

    void basketballRemovalAvailability()
    {
        BasketballGame record;
        Response::BasketballGameContract contract;
        // Before any config arrives there is no limit on removals, and the record then reports
        // them as neither allowed nor available.
        QVERIFY(!record.IsRemovePlayerAllowed());
        QVERIFY(!record.IsRemovePlayerAvailableHome());
        Kelvane::Api::DataContract::Request::GameConfigContract config;
        config.MaxRemovedPlayers = 2;
        contract.Config = config;
        // The limit is 2 for each side. Home has used both and can remove no one else; away has
        // used one and has one left.
        contract.RemovedPlayersHome = 2;
        contract.RemovedPlayersAway = 1;
        record.Update(&contract);
        QVERIFY(record.IsRemovePlayerAllowed());
        QVERIFY(!record.IsRemovePlayerAvailableHome());
        QVERIFY(record.IsRemovePlayerAvailableAway());
    }

    void foulResultsRefilled()
    {
        BasketballFoulInfo info;
        Response::BasketballFoulInfoContract contract;
        contract.Results = {1};
        info.Update(&contract);
        // The spies are created after the first Update, so they count only the signals of the
        // second.
        QSignalSpy reset(&info, &BasketballFoulInfo::ResultsReset);
        QSignalSpy added(&info, &BasketballFoulInfo::ResultAdded);
        contract.Results = {1, 0, 1};
        info.Update(&contract);
        QCOMPARE(info.Results(), (QList<int>{1, 0, 1}));
        // The results are not compared one by one: the list is reset once and all three are added
        // again, including the first, which did not change. A listener must clear its own list on
        // the reset or it will show results twice.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(added.count(), 3);
    }

    void iceBasketballFromFixture()
    {
        auto a = ApplyFixture<IceBasketballGame, Response::IceBasketballGameContract>(
            QStringLiteral("basketballice.json"));
        QVERIFY(a);
        // The names are those of basketball without the removal counts and their availability
        // flags, which this record does not announce.
        QCOMPARE(a->first, (QStringList{"GameStatus", "IsStarted", "IsPaused", "IsFreeThrow", "IsFoul", "IsBreak",
                                        "IsTimeout", "IsPlaying", "IsWaitingThrowIn", "PossessionSide", "PenaltySide"}
                            + History + QStringList{"FoulsHome", "FoulsAway", "Updated"}));
        QCOMPARE(WithoutHistories(a->second), QStringList{"Updated"});
        QCOMPARE(a->record->Team2FoulInfo()->Results(), (QList<int>{1, 0}));
    }

    void tennisFromFixture()
    {
        auto a = ApplyFixture<TennisGame, Response::TennisGameContract>(QStringLiteral("tennis.json"));
        QVERIFY(a);
        // In tennis the histories come first, before the fields of the sport. The score and the
        // match score are missing from the names, as the record already had them when it was
        // built.
        QCOMPARE(a->first, (History + QStringList{"ServePlayer", "IsTieBreak", "Fault", "IsFault", "GameStatus",
                                                  "IsWarmUp", "IsTimeout", "IsWaitingForNextGame", "IsGameComplete",
                                                  "Point1", "Point2", "WarmUpTime", "Updated"}));
        QCOMPARE(WithoutHistories(a->second), QStringList{"Updated"});
        TennisGame &r = *a->record;
        QCOMPARE(r.MatchScoreHome(), QStringLiteral("1"));
        QCOMPARE(r.MatchScoreAway(), QStringLiteral("0"));
        QCOMPARE(r.ScoreHome(), QStringLiteral("3"));
        QCOMPARE(r.ScoreAway(), QStringLiteral("2"));
        // One finished set, 6:4, is stored under key 0; the 3:2 of the running set is the score
        // and does not enter the history.
        QCOMPARE(r.ScoreHistoryHome(), (ScoreMap{{0, 6}}));
        QCOMPARE(r.ScoreHistoryAway(), (ScoreMap{{0, 4}}));
        QVERIFY(r.IsFault());
        QCOMPARE(r.WarmUpTime(), 180);
    }

    void tennisWarmUpCountdown()
    {
        TennisGame record;
        Response::TennisGameContract contract;
        contract.WarmUpTime = 2;
        // With the status SubPeriodEnd the record must report that it is waiting for the next
        // game.
        contract.GameStatus = Enums::TennisGameStatus::SubPeriodEnd;
        record.Update(&contract);
        QVERIFY(record.IsWaitingForNextGame());
        QList<int> seen;
        for (int i = 0; i < 3; ++i) {
            record.TickGameTimer();
            seen.append(record.WarmUpTime());
        }
        // The warm-up time falls by one on each tick and does not stop at zero, so it ends at -1
        // after three ticks from 2.
        QCOMPARE(seen, (QList<int>{1, 0, -1}));
        // The ticks lower only the warm-up time: the match time stays at 0.
        QCOMPARE(record.Time(), 0);
    }

    void setSportsFromFixtures()
    {
        auto volley = ApplyFixture<VolleyballGame, Response::VolleyballGameContract>(QStringLiteral("volleyball.json"));
        QVERIFY(volley);
        // Volleyball and badminton announce the same names in the same order, so they share this
        // list. Table tennis has no IsTieBreak and needs its own.
        const QStringList served = History + QStringList{"ServePlayer", "IsTieBreak", "GameStatus", "IsTimeout", "Updated"};
        QCOMPARE(volley->first, served);
        QCOMPARE(WithoutHistories(volley->second), QStringList{"Updated"});
        QCOMPARE(volley->record->ScoreHome(), QStringLiteral("23"));
        QCOMPARE(volley->record->MatchScoreHome(), QStringLiteral("2"));
        // The history holds only the finished set, while 23, the home points of the running one,
        // is the score.
        QCOMPARE(volley->record->ScoreHistoryAway(), (ScoreMap{{0, 20}}));
        QVERIFY(volley->record->IsTieBreak());

        auto badminton = ApplyFixture<BadmintonGame, Response::BadmintonGameContract>(QStringLiteral("badminton.json"));
        QVERIFY(badminton);
        QCOMPARE(badminton->first, served);
        QCOMPARE(badminton->record->ScoreAway(), QStringLiteral("21"));

        auto table = ApplyFixture<TableTennisGame, Response::TableTennisGameContract>(QStringLiteral("tennistable.json"));
        QVERIFY(table);
        QCOMPARE(table->first, (History + QStringList{"ServePlayer", "GameStatus", "IsTimeout", "Updated"}));
        QCOMPARE(table->record->ServePlayer(), Enums::OpponentSide::Home);
        QCOMPARE(table->record->ScoreHome(), QStringLiteral("8"));

        VolleyballGame reset;
        // The start status is -1, and a record that has had no answer must not report a timeout.
        QCOMPARE(int(reset.GameStatus()), -1);
        QVERIFY(!reset.IsTimeout());
    }

    void billiardFromFixture()
    {
        auto a = ApplyFixture<BilliardGame, Response::BilliardGameContract>(QStringLiteral("billiard.json"));
        QVERIFY(a);
        // Billiard adds only the serving player and the status to the names that follow the
        // histories.
        QCOMPARE(a->first, (History + QStringList{"ServePlayer", "GameStatus", "Updated"}));
        QCOMPARE(WithoutHistories(a->second), QStringList{"Updated"});
        // The frame part is missing: the running score stays as it was.
        QCOMPARE(a->record->ScoreHome(), QStringLiteral("0"));
        QCOMPARE(a->record->GameStatus(), Enums::BilliardGameStatus::Timeout);
    }

    void boxingFromFixture()
    {
        auto a = ApplyFixture<BoxingGame, Response::BoxingGameContract>(QStringLiteral("boxing.json"));
        QVERIFY(a);
        // Each win flag is announced together with its win state. IsPlayer2Win is in the list
        // although it is false at the end.
        QCOMPARE(a->first, (QStringList{"GameStatus", "IsStarted", "IsPause", "IsBreak", "IsTimeout", "IsPlaying",
                                        "WinState1", "IsPlayer1Win", "WinState2", "IsPlayer2Win", "Updated"}));
        // Boxing announces no histories, so the second list is compared as it is, without
        // filtering.
        QCOMPARE(a->second, QStringList{"Updated"});
        BoxingGame &r = *a->record;
        QCOMPARE(r.ScoreHome(), QStringLiteral("29"));
        QVERIFY(r.IsPause() && !r.IsPlaying());
        QVERIFY(r.IsPlayer1Win());
        QVERIFY(!r.IsPlayer2Win());
    }

    void boxingStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("gameStatus");
        QTest::addColumn<int>("win");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("winner");
        QTest::newRow("playing") << 20 << 2 << 1 << true << true;
        // The boxing status is 20 as in the row above, but the game status 4 is enough to make
        // IsPlaying() false: both values have to agree.
        QTest::newRow("playing, game complete") << 20 << 4 << 2 << false << true;
        QTest::newRow("technical") << 20 << 2 << 3 << true << true;
        // The values 1, 2 and 3 count as a win of the first player; 4 and 0 do not. The win state
        // does not depend on whether the bout is still being played.
        QTest::newRow("lost by knock-out") << 22 << 2 << 4 << false << false;
        QTest::newRow("open") << 0 << 2 << 0 << false << false;
    }

    void boxingStates()
    {
        QFETCH(int, status);
        QFETCH(int, gameStatus);
        QFETCH(int, win);
        QFETCH(bool, playing);
        QFETCH(bool, winner);
        BoxingGame record;
        Response::BoxingGameContract contract;
        contract.GameStatus = static_cast<Enums::BoxingGameStatus>(status);
        contract.Status = static_cast<Enums::GameStatus>(gameStatus);
        contract.WinState1 = static_cast<Enums::BoxingWinType>(win);
        record.Update(&contract);
        QCOMPARE(record.IsPlaying(), playing);
        QCOMPARE(record.IsPlayer1Win(), winner);
    }

    void dartsFromFixture()
    {
        auto a = ApplyFixture<DartsGame, Response::DartsGameContract>(QStringLiteral("darts.json"));
        QVERIFY(a);
        // The scores are announced here, unlike in tennis: the record built from the common
        // contract showed something else until the sport's own points came in.
        QCOMPARE(a->first, (History + QStringList{"ScoreHome", "ScoreAway", "ServePlayer", "GameStatus",
                                                  "IsWaitingForFirstThrow", "IsWaitingForThrow", "IsThrowing",
                                                  "ThrowCountHome", "ThrowCountAway", "Updated"}));
        QCOMPARE(WithoutHistories(a->second), QStringList{"Updated"});
        DartsGame &r = *a->record;
        QCOMPARE(r.ScoreHome(), QStringLiteral("200"));
        QCOMPARE(r.ScoreAway(), QStringLiteral("256"));
        QVERIFY(r.IsWaitingForThrow());
        QCOMPARE(r.ScoreHistoryHome(), (ScoreMap{{0, 301}}));

        DartsGame board;
        // Udpate copies one darts record into another. The score and the throw counts have to come
        // along, since the board gets no contract of its own.
        board.Udpate(&r);
        QCOMPARE(board.ScoreHome(), QStringLiteral("200"));
        QCOMPARE(board.ThrowCountAway(), 11);
    }

    void dartsPointsLeft_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("left");
        // The record shows the points left from 501: 501 - 140 = 361. With 501 points nothing is
        // left, and with none the full 501 is shown.
        QTest::newRow("140") << 140 << "361";
        QTest::newRow("all") << 501 << "0";
        QTest::newRow("none") << 0 << "501";
    }

    void dartsPointsLeft()
    {
        QFETCH(int, points);
        QFETCH(QString, left);
        DartsGame record;
        Response::DartsGameContract contract;
        contract.PointsHome = points;
        record.Update(&contract);
        QCOMPARE(record.ScoreHome(), left);
    }

    void cricketFromFixture()
    {
        auto a = ApplyFixture<CricketGame, Response::CricketGameContract>(QStringLiteral("cricket.json"));
        QVERIFY(a);
        // RunResultsHome appears twice and RunResultsAway once, matching the two home runs and the
        // one away run in the record afterwards.
        QCOMPARE(a->first,
                 (QStringList{"ScoreHome", "ScoreAway", "ServePlayer", "GameStatus", "IsWaitingForStart",
                              "IsWaitingForBall", "IsPlaying", "IsTimeout", "IsOverComplete", "Ball", "PointsHome",
                              "PointsAway", "BallPointsHome", "BallPointsAway", "OverPointsHome", "OverPointsAway",
                              "WicketHome", "WicketAway", "OverIndexHome", "OverIndexAway", "OutHome", "OutAway",
                              "RunResultsHome", "RunResultsHome", "RunResultsAway"}
                  + History + QStringList{"Updated"}));
        QCOMPARE(WithoutHistories(a->second), QStringList{"Updated"});
        CricketGame &r = *a->record;
        QCOMPARE(r.ScoreHome(), QStringLiteral("145"));
        // The match score keeps the whole text "145/3", while the score is the number 145 alone.
        QCOMPARE(r.MatchScoreHome(), QStringLiteral("145/3"));
        QCOMPARE(r.RunResultsHome()->Size(), 2);
        QCOMPARE(r.RunResultsHome()->At(1)->Score(), 12);
        QCOMPARE(r.RunResultsHome()->At(1)->Rethrows()->Size(), 2);
        QCOMPARE(r.RunResultsHome()->At(1)->Rethrows()->At(1)->Score(), 4);
        QCOMPARE(r.RunResultsAway()->Size(), 1);
        // A run without rethrows has an empty list, not a null one, so its size can be read
        // directly.
        QCOMPARE(r.RunResultsAway()->At(0)->Rethrows()->Size(), 0);
        // The history and the runs agree: key 2 holds 12, which is also the score of the second
        // run.
        QCOMPARE(r.ScoreHistoryHome(), (ScoreMap{{1, 7}, {2, 12}}));
    }

    void cricketRunsMergeKeepsObjects()
    {
        CricketGame record;
        Response::CricketGameContract contract;
        // The keys are over numbers. Over 2 has two rethrows with 1 and 0 points; over 1 has none.
        contract.OverPointsHistoryHome = QMap<qint32, qint32>{{1, 6}, {2, 4}};
        contract.RethrowPointsHistoryHome = QMap<qint32, QList<qint32>>{{2, {1, 0}}};
        record.Update(&contract);
        QCOMPARE(record.RunResultsHome()->Size(), 2);
        QPointer<CricketRunResult> second = record.RunResultsHome()->At(1);
        QPointer<CricketRethrowResult> ball = second->Rethrows()->At(0);
        // A rethrow takes its position in the list as its ID, counted from 0, so the second has ID
        // 1.
        QCOMPARE(second->Rethrows()->At(1)->ID(), 1);
        QCOMPARE(second->Rethrows()->At(1)->Score(), 0);

        // Over 1 is gone, over 2 has a new score and over 3 is new. The runs are matched by over
        // number, so the object of over 2 must move from index 1 to 0 and take the score 5.
        contract.OverPointsHistoryHome = QMap<qint32, qint32>{{2, 5}, {3, 1}};
        contract.RethrowPointsHistoryHome = QMap<qint32, QList<qint32>>{{2, {2}}};
        record.Update(&contract);
        QCOMPARE(record.RunResultsHome()->Size(), 2);
        QCOMPARE(record.RunResultsHome()->At(0), second.data());
        QCOMPARE(second->Score(), 5);
        // The rethrows shrink from two to one: the first object stays and takes the new value 2,
        // and the second is dropped.
        QCOMPARE(second->Rethrows()->Size(), 1);
        QCOMPARE(second->Rethrows()->At(0), ball.data());
        QCOMPARE(ball->Score(), 2);
        QCOMPARE(record.RunResultsHome()->At(1)->ID(), 3);
    }

    void cricketBuildRunResults()
    {
        const QMap<int, int> overs{{1, 6}, {2, 4}};
        // Over 7 has rethrows but no entry among the overs, so it gives no run. Over 1 has no
        // rethrows and gets an empty list.
        const QMap<int, QList<int>> rethrows{{2, {1, 0}}, {7, {3}}};
        const auto runs = CricketGame::BuildRunResults(&overs, &rethrows);
        QCOMPARE(int(runs.size()), 2);
        QCOMPARE(runs[0]->ID(), 1);
        QCOMPARE(runs[0]->Rethrows()->Size(), 0);
        QCOMPARE(runs[1]->Rethrows()->Size(), 2);
        // The overs decide which runs exist: without them the result is empty, whatever the
        // rethrows say. Without the rethrows both runs are still built.
        QVERIFY(CricketGame::BuildRunResults(nullptr, &rethrows).empty());
        QCOMPARE(int(CricketGame::BuildRunResults(&overs, nullptr).size()), 2);
    }

    void kabaddiFromFixture()
    {
        auto a = ApplyFixture<KabaddiGame, Response::KabaddiGameContract>(QStringLiteral("kabaddi.json"));
        QVERIFY(a);
        // The record built from the answer as a list would build it already shows the points of the
        // score text ("32:28"): the sport answer that repeats them announces no score.
        QCOMPARE(a->first, (QStringList{"GameTimeFormated", "AttackPlayer", "GameStatus",
                                        "IsWaitingForStart",
                                        "IsPlaying", "IsTimeout", "IsPaused", "IsPeriodBreak", "State",
                                        "IsWaitingForAttackComplete", "IsWaitingForResult", "IsWaitingForFirstAttack",
                                        "PointsHome", "PointsAway", "AttackTime", "AttackTimeFormatted",
                                        "PlayersCountHome", "PlayersCountAway", "Updated"}));
        // Kabaddi announces no histories, so an identical answer leaves the refresh alone without
        // any filtering.
        QCOMPARE(a->second, QStringList{"Updated"});
        KabaddiGame &r = *a->record;
        QCOMPARE(r.ScoreHome(), QStringLiteral("32"));
        QVERIFY(r.IsPaused());
        QCOMPARE(r.AttackTimeFormatted(), QStringLiteral("00:13"));
        QCOMPARE(r.GameTimeFormated(), QStringLiteral("12:34"));
        QCOMPARE(r.PeriodDuration(), std::chrono::seconds(45min));
    }

    void kabaddiClock_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("attackTime");
        QTest::addColumn<int>("attackAfter");
        QTest::addColumn<QString>("attackShown");
        // The attack lasts 30 seconds and the tick takes it from 12 to 13, so 30 - 13 = 17 is
        // shown.
        QTest::newRow("attack runs") << 1 << 12 << 13 << "00:17";
        // Past its length the attack time itself still counts on, to 36, but the shown text stops
        // at 00:00 and does not go negative.
        QTest::newRow("attack over its length") << 1 << 35 << 36 << "00:00";
        // In state 2 the attack clock stands still while the game clock runs: the time stays at 12
        // and 30 - 12 = 18 is shown.
        QTest::newRow("no attack") << 2 << 12 << 12 << "00:18";
    }

    void kabaddiClock()
    {
        QFETCH(int, state);
        QFETCH(int, attackTime);
        QFETCH(int, attackAfter);
        QFETCH(QString, attackShown);
        KabaddiGame record;
        Response::KabaddiGameContract contract;
        Kelvane::Api::DataContract::Request::GameConfigContract config;
        config.PeriodDuration = 20;
        config.AttackDuration = 30;
        config.TimeDirection = Enums::TimeDirection::Straight;
        contract.Config = config;
        // Well past the period of 20 * 60 = 1200 seconds, so that the tick also tests the limit of
        // the shown game time.
        contract.Time = 1499;
        contract.State = static_cast<Enums::KabaddiState>(state);
        contract.AttackTime = attackTime;
        record.Update(&contract);
        NameLog log(&record);
        record.TickGameTimer();
        QCOMPARE(record.Time(), 1500);
        QCOMPARE(record.AttackTime(), attackAfter);
        QCOMPARE(record.AttackTimeFormatted(), attackShown);
        // The shown game time stops at the length of the period: 1500 seconds would otherwise read
        // 25:00.
        QCOMPARE(record.GameTimeFormated(), QStringLiteral("20:00"));
        const QStringList names = log.Take();
        // The formatted text follows the two values it depends on, so a listener never reads it
        // before they have changed.
        QCOMPARE(names.mid(0, 3), (QStringList{"Time", "GameTime", "GameTimeFormated"}));
        // The attack text is announced only in the rows where the attack clock moved.
        QCOMPARE(names.contains(QStringLiteral("AttackTimeFormatted")), attackAfter != attackTime);
        QCOMPARE(names.last(), QStringLiteral("Updated"));
    }

    void kabaddiResetRaisesNoUpdated()
    {
        KabaddiGame record;
        // The spy is attached after construction, so only the signals raised by Reset() are
        // counted.
        QSignalSpy updated(&record, &Game::Updated);
        record.Reset();
        QCOMPARE(updated.count(), 0);
        HockeyGame hockey;
        QSignalSpy hockeyUpdated(&hockey, &Game::Updated);
        // Hockey does raise Updated on a reset, so code that waits for that signal cannot treat
        // all sports alike.
        hockey.Reset();
        QCOMPARE(hockeyUpdated.count(), 1);
    }

    void roundsFromFixture()
    {
        auto a = ApplyFixture<RoundsGame, Response::RoundsGameContract>(QStringLiteral("rounds.json"));
        QVERIFY(a);
        // TotalRounds is announced before the status and its flags, and so is known by the time
        // they change.
        QCOMPARE(a->first, (History + QStringList{"TotalRounds", "GameStatus", "IsTimeout", "IsWaitingForStart", "Updated"}));
        QCOMPARE(WithoutHistories(a->second), QStringList{"Updated"});
        QCOMPARE(a->record->TotalRounds(), 5);
    }

    // Each answer carries the championship's teams: the same team at the same place keeps its object,
    // from an answer as from another record (the board's copy).
    void championshipTeamsMergeKeepsObjects()
    {
        auto team = [](int id, const char *name) {
            Response::TeamContract contract;
            contract.ID = id;
            contract.Name = QLatin1String(name);
            return contract;
        };
        Response::ChampionshipContract contract;
        contract.ID = 7;
        contract.Teams = QList<Response::TeamContract>{team(1, "Avangard"), team(2, "Barys"), team(3, "Sibir")};
        Championship record;
        record.Update(&contract);
        // A copy of the pointers, not of the teams: comparing it later checks that the objects are
        // the same, which equal names would not show.
        const QList<Team *> first = record.Teams()->Items();
        QCOMPARE(first.size(), 3);

        // The spies watch the model a view would use. An identical answer must raise no row
        // signal, or the view would rebuild its rows for nothing.
        QSignalSpy removed(record.TeamsModel(), &RecordListModel::rowsRemoved);
        QSignalSpy changed(record.TeamsModel(), &RecordListModel::dataChanged);
        QSignalSpy inserted(record.TeamsModel(), &RecordListModel::rowsInserted);
        record.Update(&contract);
        QCOMPARE(record.Teams()->Items(), first);
        QCOMPARE(removed.count() + changed.count() + inserted.count(), 0);

        // Team 1 has a new name but the same ID and place, so its object is kept and renamed. Team
        // 2 is gone and team 3 moves up to index 1, leaving one row less.
        contract.Teams = QList<Response::TeamContract>{team(1, "Avangard Omsk"), team(3, "Sibir")};
        record.Update(&contract);
        QCOMPARE(record.Teams()->Size(), 2);
        QCOMPARE(record.Teams()->At(0), first.at(0));
        QCOMPARE(record.Teams()->At(0)->Name(), QStringLiteral("Avangard Omsk"));
        QCOMPARE(record.Teams()->At(1)->ID(), 3);
        QCOMPARE(removed.count(), 1);

        Championship copy;
        copy.Update(&record);
        const QList<Team *> copied = copy.Teams()->Items();
        // The copy has its own team objects, and a second copy from the same record must reuse
        // them just as a repeated answer does.
        copy.Update(&record);
        QCOMPARE(copy.Teams()->Items(), copied);
        QCOMPARE(copy.Teams()->At(0)->Name(), QStringLiteral("Avangard Omsk"));
        QVERIFY(copy.Teams()->At(0) != record.Teams()->At(0));
    }

    void nullInputsChangeNothing()
    {
        HockeyGame hockey;
        NameLog log(&hockey);
        // The cast selects the overload: a bare nullptr would fit both the contract and the record
        // version of Update.
        hockey.Update(static_cast<const Response::HockeyGameContract *>(nullptr));
        hockey.Update(static_cast<const HockeyGame *>(nullptr));
        CommonGame common;
        NameLog commonLog(&common);
        common.Update(static_cast<const Response::GameContract *>(nullptr));
        common.Update(static_cast<const Game *>(nullptr));
        // Not even Updated may be raised, since a listener would take it as a sign that an answer
        // had arrived.
        QVERIFY(log.Take().isEmpty());
        QVERIFY(commonLog.Take().isEmpty());
    }
};

// A QCoreApplication without a GUI is enough here and is needed for the posted deletions in
// cleanup(). The moc output is included below because the test class is defined in this .cpp.
QTEST_GUILESS_MAIN(SportRecordsTest)
#include "test_sports.moc"
