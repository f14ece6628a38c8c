/*
 * Checks the helpers that bring a record's lists in line with a service answer and that turn set
 * scores into maps and back into text. The list tests fill a RecordList, run one helper and then
 * look at identity as well as content: an entry that did not change has to stay the same object,
 * since others may hold on to it. Most helpers are also called with null arguments, where a
 * missing source and an empty one can mean different things.
 */
#include "client/model/data/GameServiceHelper.h"
#include "client/model/data/PenaltyResult.h"
#include "client/model/data/RemovedPlayer.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Enums::PenaltyShootResult;
using Kelvane::Client::Model::Data::GameServiceHelper;
using Kelvane::Client::Model::Data::PenaltyResult;
using Kelvane::Client::Model::Data::RecordList;
using Kelvane::Client::Model::Data::RecordListModel;
using Kelvane::Client::Model::Data::RemovedPlayer;
using Results = QList<PenaltyShootResult>;
using ScoreMap = QMap<int, int>;

namespace {

constexpr auto U = PenaltyShootResult::Unknown;
constexpr auto M = PenaltyShootResult::Miss;
constexpr auto G = PenaltyShootResult::Goal;

void Fill(RecordList<PenaltyResult> &list, const Results &results)
{
    for (int i = 0; i < results.size(); ++i) {
        auto *entry = new PenaltyResult();
        // The ID is the index, a rule the helper has to keep for the entries it creates; ResultsOf
        // checks it afterwards.
        entry->setID(i);
        entry->setResult(results.at(i));
        list.Append(entry);
    }
}

// A wrong ID gives an empty result. As every expected series in these tests has entries, the
// comparison in the caller then fails.
Results ResultsOf(const RecordList<PenaltyResult> &list)
{
    Results results;
    for (int i = 0; i < list.Size(); ++i) {
        // Every entry sits at the place its ID names.
        if (list.At(i)->ID() != i)
            return {};
        results.append(list.At(i)->Result());
    }
    return results;
}

RemovedPlayer *Removal(int id, OpponentSide team, int time)
{
    auto *entry = new RemovedPlayer();
    entry->setID(id);
    entry->setTeam(team);
    entry->setTime(time);
    return entry;
}

// The answer's counterpart of Removal, with the same three fields, so a test can set a listed
// entry against a received one.
Kelvane::Api::DataContract::Response::RemovedPlayerContract Contract(int id, OpponentSide team, int time)
{
    Kelvane::Api::DataContract::Response::RemovedPlayerContract contract;
    contract.ID = id;
    contract.Team = team;
    contract.Time = time;
    return contract;
}

} // namespace

class GameServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Objects given to deleteLater wait for an event loop, and these tests run none. Sending the
    // deferred deletions after each row frees them before the next.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void updateBullits_data()
    {
        QTest::addColumn<Results>("before");
        QTest::addColumn<Results>("source");
        QTest::addColumn<Results>("after");
        // Positions whose entry must be the very same object afterwards.
        QTest::addColumn<QList<int>>("kept");

        // Equal lengths are compared place by place: position 1 turns from a miss into a goal and
        // gets a new entry, the other four keep theirs.
        QTest::newRow("same length, one differs") << Results{G, M, U, U, U} << Results{G, G, U, U, U}
                                                  << Results{G, G, U, U, U} << QList<int>{0, 2, 3, 4};
        // A source shorter than the list is filled up to five with Unknown. The filled places get
        // new entries even where the old ones were Unknown too, so nothing is kept here.
        QTest::newRow("first kick into five empty places") << Results{U, U, U, U, U} << Results{G}
                                                           << Results{G, U, U, U, U} << QList<int>{};
        QTest::newRow("two kicks into five empty places") << Results{U, U, U, U, U} << Results{G, M}
                                                          << Results{G, M, U, U, U} << QList<int>{};
        QTest::newRow("sixth kick appended") << Results{G, M, G, M, G} << Results{G, M, G, M, G, M}
                                             << Results{G, M, G, M, G, M} << QList<int>{0, 1, 2, 3, 4};
        // Four results remain, position 4 is filled with a new Unknown and position 5 is dropped,
        // which brings the series back to five places.
        QTest::newRow("undo from six to four") << Results{G, M, G, M, G, M} << Results{G, M, G, M}
                                               << Results{G, M, G, M, U} << QList<int>{0, 1, 2, 3};
        QTest::newRow("six to three") << Results{G, M, G, M, G, M} << Results{G, M, G}
                                      << Results{G, M, G, U, U} << QList<int>{0, 1, 2};
        // Six results are already more than five, so the last entry goes and nothing is filled in.
        QTest::newRow("seven to six") << Results{G, M, G, M, G, M, G} << Results{G, M, G, M, G, M}
                                      << Results{G, M, G, M, G, M} << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("eight to seven") << Results{G, M, G, M, G, M, G, M} << Results{G, M, G, M, G, M, G}
                                        << Results{G, M, G, M, G, M, G} << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("empty series empties the places") << Results{G, M, U, U, U} << Results{}
                                                         << Results{U, U, U, U, U} << QList<int>{};
        QTest::newRow("short list completed, not overrun") << Results{G, M} << Results{G}
                                                           << Results{G, U, U, U, U} << QList<int>{0};
        // An empty list takes the source as it is, with two entries and no filling up to five.
        QTest::newRow("empty list filled") << Results{} << Results{M, G}
                                           << Results{M, G} << QList<int>{};
    }

    void updateBullits()
    {
        QFETCH(Results, before);
        QFETCH(Results, source);
        QFETCH(Results, after);
        QFETCH(QList<int>, kept);

        RecordList<PenaltyResult> list;
        Fill(list, before);
        // A QPointer turns null when its object is deleted, so a new entry that happens to get the
        // same address cannot pass for the old one.
        QList<QPointer<PenaltyResult>> old;
        for (int i = 0; i < list.Size(); ++i)
            old.append(list.At(i));

        GameServiceHelper::UpdateBullits(&list, &source);

        QCOMPARE(ResultsOf(list), after);
        // Works in both directions: a position listed in kept must hold the old object, and one
        // not listed must hold another. Appended or dropped positions have no partner and are left
        // to the comparison above.
        for (int i = 0; i < list.Size() && i < old.size(); ++i)
            QCOMPARE(list.At(i) == old.at(i).data(), kept.contains(i));
    }

    void updateBullitsAnnouncesReplacedRowsOnly()
    {
        RecordList<PenaltyResult> list;
        Fill(list, {U, U, U, U, U});
        // Attached after Fill, so the rows inserted there do not count.
        QSignalSpy changed(&list, &RecordListModel::dataChanged);
        QSignalSpy inserted(&list, &RecordListModel::rowsInserted);
        const Results source{U, G, U, U, U};

        GameServiceHelper::UpdateBullits(&list, &source);

        QCOMPARE(changed.count(), 1);
        // The first argument of dataChanged is the top left index, here row 1. With no row
        // inserted, the entry was replaced in its place, so a view keeps its other rows.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(inserted.count(), 0);
    }

    void updateBullitsWithoutListOrSource()
    {
        RecordList<PenaltyResult> list;
        Fill(list, {G, M, U, U, U});
        // A null source means no news and leaves the series alone, whereas an empty one resets all
        // places to Unknown.
        GameServiceHelper::UpdateBullits(&list, nullptr);
        QCOMPARE(ResultsOf(list), (Results{G, M, U, U, U}));
        const Results source{G};
        GameServiceHelper::UpdateBullits(nullptr, &source);
    }

    // Entry 1 is not in the answer and goes. Entry 2 stays the same object, moves up to index 0
    // and has its time set from 30 to 20. Entry 3 is new and is added at the end.
    void updateRemovedPlayersKeepsIdentityAndOrder()
    {
        RecordList<RemovedPlayer> list;
        list.Append(Removal(1, OpponentSide::Home, 90));
        QPointer<RemovedPlayer> b = Removal(2, OpponentSide::Away, 30);
        list.Append(b);
        const QList<Kelvane::Api::DataContract::Response::RemovedPlayerContract> source{
            Contract(2, OpponentSide::Away, 20), Contract(3, OpponentSide::Home, 120)};

        GameServiceHelper::UpdateRemovedPlayers(&list, &source);

        QCOMPARE(list.Size(), 2);
        QCOMPARE(list.At(0), b.data());
        QCOMPARE(list.At(0)->Time(), 20);
        QCOMPARE(list.At(1)->ID(), 3);
        QCOMPARE(list.At(1)->Team(), OpponentSide::Home);
        QCOMPARE(list.At(1)->Time(), 120);
    }

    // ID and side together identify a removal when it is updated, so the Away answer does not
    // touch the Home entry with the same ID 5 and is added as a second one. The Home entry stays,
    // since its ID still occurs in the answer.
    void updateRemovedPlayersSameIdOtherSide()
    {
        RecordList<RemovedPlayer> list;
        QPointer<RemovedPlayer> old = Removal(5, OpponentSide::Home, 40);
        list.Append(old);
        const QList<Kelvane::Api::DataContract::Response::RemovedPlayerContract> source{
            Contract(5, OpponentSide::Away, 60)};

        GameServiceHelper::UpdateRemovedPlayers(&list, &source);

        QCOMPARE(list.Size(), 2);
        QCOMPARE(list.At(0), old.data());
        QCOMPARE(list.At(0)->Team(), OpponentSide::Home);
        QCOMPARE(list.At(0)->Time(), 40);
        QCOMPARE(list.At(1)->Team(), OpponentSide::Away);
        QCOMPARE(list.At(1)->Time(), 60);
    }

    void updateRemovedPlayersEmptySourceEmptiesList()
    {
        RecordList<RemovedPlayer> list;
        list.Append(Removal(1, OpponentSide::Home, 10));
        const QList<Kelvane::Api::DataContract::Response::RemovedPlayerContract> none;
        GameServiceHelper::UpdateRemovedPlayers(&list, &none);
        QCOMPARE(list.Size(), 0);
        // The cast gives the null the same pointer type as the call above.
        GameServiceHelper::UpdateRemovedPlayers(&list, static_cast<decltype(&none)>(nullptr));
        QCOMPARE(list.Size(), 0);
    }

    void removeCompletedPlayersTimers_data()
    {
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QList<int>>("left");
        QTest::newRow("zero goes, others stay") << QList<int>{0, 5, 0, 1} << QList<int>{5, 1};
        // Just a time of exactly 0 counts as finished; negative times stay, and the order of the
        // rest is kept.
        QTest::newRow("negative times stay") << QList<int>{-1, 0, -30} << QList<int>{-1, -30};
        QTest::newRow("nothing finished") << QList<int>{3, 2} << QList<int>{3, 2};
    }

    void removeCompletedPlayersTimers()
    {
        QFETCH(QList<int>, times);
        QFETCH(QList<int>, left);
        RecordList<RemovedPlayer> list;
        for (int i = 0; i < times.size(); ++i)
            list.Append(Removal(i, OpponentSide::Home, times.at(i)));
        GameServiceHelper::RemoveCompletedPlayersTimers(&list);
        QList<int> remaining;
        for (auto *entry : list.Items())
            remaining.append(entry->Time());
        QCOMPARE(remaining, left);
        GameServiceHelper::RemoveCompletedPlayersTimers(nullptr);
    }

    void parseScoreHistory_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<ScoreMap>("home");
        QTest::addColumn<ScoreMap>("away");
        QTest::newRow("sets in order") << QStringList{"25:20", "23:25", "25:18"} << ScoreMap{{0, 25}, {1, 23}, {2, 25}}
                                       << ScoreMap{{0, 20}, {1, 25}, {2, 18}};
        // A side that is not a number is left out alone: "x:3" still gives the away map 3 for set
        // 1. "7" has no second part and gives nothing.
        QTest::newRow("odd items") << QStringList{"6:4", "x:3", "7"} << ScoreMap{{0, 6}} << ScoreMap{{0, 4}, {1, 3}};
        // The key is the item's position in the list, skipped items included, so "4:" is stored
        // under 1 and not 0.
        QTest::newRow("three pieces skipped") << QStringList{"1:2:3", "4:"} << ScoreMap{{1, 4}} << ScoreMap{};
        QTest::newRow("one empty item") << QStringList{""} << ScoreMap{} << ScoreMap{};
    }

    void parseScoreHistory()
    {
        QFETCH(QStringList, items);
        QFETCH(ScoreMap, home);
        QFETCH(ScoreMap, away);
        // The old entry under 9 must be gone afterwards, which proves that the maps are cleared
        // and not added to. The call returns true even when no item could be read.
        ScoreMap parsedHome{{9, 9}};
        ScoreMap parsedAway{{9, 9}};
        QVERIFY(GameServiceHelper::ParseScoreHistory(&items, parsedHome, parsedAway));
        QCOMPARE(parsedHome, home);
        QCOMPARE(parsedAway, away);
    }

    void parseScoreHistoryWithoutItems()
    {
        ScoreMap home{{1, 1}};
        ScoreMap away{{1, 1}};
        // Without items the result is false, but the maps are emptied all the same, so a caller
        // never goes on with old scores.
        QVERIFY(!GameServiceHelper::ParseScoreHistory(nullptr, home, away));
        QVERIFY(home.isEmpty());
        QVERIFY(away.isEmpty());
    }

    void buildScoreHistory_data()
    {
        QTest::addColumn<ScoreMap>("home");
        QTest::addColumn<ScoreMap>("away");
        QTest::addColumn<QString>("text");
        QTest::newRow("three sets") << ScoreMap{{0, 25}, {1, 18}, {2, 15}} << ScoreMap{{0, 20}, {1, 25}, {2, 10}}
                                    << "25:20 18:25 15:10";
        // Set 2 has a home score but no away score and is skipped; set 1 gives "25:20".
        QTest::newRow("set of one side skipped") << ScoreMap{{1, 25}, {2, 18}} << ScoreMap{{1, 20}} << "25:20";
        // A QMap is ordered by key, so the sets come out as 0, 1, 2 although they were put in
        // differently.
        QTest::newRow("sets print in order whatever the insertion")
            << ScoreMap{{2, 3}, {0, 1}, {1, 2}} << ScoreMap{{1, 5}, {2, 6}, {0, 4}} << "1:4 2:5 3:6";
        QTest::newRow("nothing") << ScoreMap{} << ScoreMap{} << "";
    }

    void buildScoreHistory()
    {
        QFETCH(ScoreMap, home);
        QFETCH(ScoreMap, away);
        QFETCH(QString, text);
        QCOMPARE(GameServiceHelper::BuildScoreHistory(&home, &away), text);
    }

    void buildScoreHistoryWithoutMaps()
    {
        const ScoreMap home{{0, 1}};
        // With either map missing there is no pair to print, and the text is empty.
        QVERIFY(GameServiceHelper::BuildScoreHistory(&home, nullptr).isEmpty());
        QVERIFY(GameServiceHelper::BuildScoreHistory(nullptr, &home).isEmpty());
    }
};

// The helpers need no windows, so a plain core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(GameServiceTest)
#include "test_gameservice.moc"
