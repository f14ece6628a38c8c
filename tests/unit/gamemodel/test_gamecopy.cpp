/*
 * Exercises the copying of one game record into another, as when a scoreboard shows the record
 * being managed. Follow only requests a copy, which runs later from the event loop and is
 * announced by Copied; CopyRecord copies at once and tells whether both records are of the same
 * class. The tests fill a source record from a service answer, request copies at awkward moments
 * and then let the loop run.
 */
#include "client/model/data/GameCopy.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/RemovedPlayer.h"
#include "client/model/data/TennisGame.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Kelvane::Client::Model::Data;
namespace Response = Kelvane::Api::DataContract::Response;
namespace Enums = Kelvane::Api::Enums;

namespace {

// Builds an answer with a single removed home player. The ID stays the same between calls, so
// successive answers describe the same removal with a different time.
Response::HockeyGameContract Answer(const QString &score, Enums::HockeyGameStatus status, int removalTime)
{
    Response::HockeyGameContract contract;
    contract.ID = 12;
    contract.Score = score;
    contract.GameStatus = status;
    Response::RemovedPlayerContract removal;
    removal.ID = 1;
    removal.Team = Enums::OpponentSide::Home;
    removal.Time = removalTime;
    contract.RemovedPlayers = QList{removal};
    return contract;
}

} // namespace

class GameCopyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Objects handed to deleteLater are destroyed here, between tests, instead of waiting for an
    // event loop to get to them.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void copyIsMadeOnlyAfterTheUpdateHasEnded()
    {
        HockeyGame managed;
        HockeyGame board;
        GameCopy copy(&board);
        QSignalSpy copied(&copy, &GameCopy::Copied);
        // A follower that reacts while the managed record is still being written.
        connect(&managed, &HockeyGame::PropertyChanged, &copy, [&](const QString &name) {
            // At this point the new score is set but the status is still the old one, so copying
            // at once would give the board a mixed state.
            if (name == QLatin1String("ScoreHome"))
                copy.Follow(&managed);
        });
        // This second request comes from the same update; the two together must still give one
        // copy. With copy as context object, both connections end when it is destroyed.
        connect(&managed, &HockeyGame::Updated, &copy, [&] { copy.Follow(&managed); });

        const auto answer = Answer(QStringLiteral("3:1"), Enums::HockeyGameStatus::Break, 50);
        managed.Update(&answer);
        // The event loop has not run since the update, so the board still has its initial score.
        QCOMPARE(board.ScoreHome(), QStringLiteral("0"));
        QCOMPARE(copied.count(), 0);

        QTRY_COMPARE(copied.count(), 1);
        // The board saw the whole answer: the status comes after the score in the update.
        QCOMPARE(board.ScoreHome(), QStringLiteral("3"));
        QCOMPARE(board.GameStatus(), Enums::HockeyGameStatus::Break);
        QCOMPARE(board.RemovedPlayersHome()->Size(), 1);
        QCOMPARE(board.RemovedPlayersHome()->At(0)->Time(), 50);
    }

    void updatesBeforeTheCopyRunsGiveOneCopyOfTheLatest()
    {
        HockeyGame managed;
        HockeyGame board;
        GameCopy copy(&board);
        QSignalSpy copied(&copy, &GameCopy::Copied);
        // The loop never returns to the event loop, so three requests are pending together. The
        // last round gives score 3:0 and removal time 60 - 3 = 57, the values expected below.
        for (int i = 1; i <= 3; ++i) {
            const auto answer = Answer(QStringLiteral("%1:0").arg(i), Enums::HockeyGameStatus::Playing, 60 - i);
            managed.Update(&answer);
            copy.Follow(&managed);
        }
        QTRY_COMPARE(copied.count(), 1);
        QTest::qWait(20);
        QCOMPARE(copied.count(), 1);
        QCOMPARE(board.ScoreHome(), QStringLiteral("3"));
        QCOMPARE(board.RemovedPlayersHome()->At(0)->Time(), 57);
    }

    void sourceGoneBeforeTheCopyRuns()
    {
        HockeyGame board;
        GameCopy copy(&board);
        QSignalSpy copied(&copy, &GameCopy::Copied);
        {
            // The source dies at the end of this block with a copy still pending; that copy must
            // be dropped without touching the board.
            HockeyGame managed;
            const auto answer = Answer(QStringLiteral("1:0"), Enums::HockeyGameStatus::Playing, 5);
            managed.Update(&answer);
            copy.Follow(&managed);
        }
        QTest::qWait(20);
        QCOMPARE(copied.count(), 0);
        QCOMPARE(board.ScoreHome(), QStringLiteral("0"));
    }

    void recordsOfDifferentClassesShareOnlyTheCommonFields()
    {
        HockeyGame managed;
        const auto answer = Answer(QStringLiteral("2:2"), Enums::HockeyGameStatus::Playing, 5);
        managed.Update(&answer);
        TennisGame board;
        // The result is false for differing classes, yet the shared fields, such as ID and score,
        // are still copied.
        QVERIFY(!GameCopy::CopyRecord(&board, &managed));
        QCOMPARE(board.ID(), 12);
        QCOMPARE(board.ScoreHome(), QStringLiteral("2"));
        HockeyGame same;
        // With equal classes the hockey-only data, here the removed player, comes along too.
        QVERIFY(GameCopy::CopyRecord(&same, &managed));
        QCOMPARE(same.RemovedPlayersHome()->Size(), 1);
    }
};

QTEST_GUILESS_MAIN(GameCopyTest)
#include "test_gamecopy.moc"
