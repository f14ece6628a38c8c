/*
 * Checks the penalty scoreboard's status line, names and scores, read from a board created on a
 * small fake session. The session hands out a managed record, and the board is expected to show a
 * copy of it, which arrives with some delay, so the tests poll or wait before comparing. Rotating
 * the session must exchange the sides but not the text, and a record of another class must leave
 * the board empty.
 */
#include "../../support/GameManageFakes.h"

#include "client/model/data/FutsalGame.h"
#include "client/resources/Scoreboard.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/PenaltyScoreboardViewModel.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using Kelvane::Client::Model::Data::FutsalGame;
using Kelvane::Client::ViewModels::Scoreboard::PenaltyScoreboardViewModel;
using Texts = Kelvane::Client::Resources::Scoreboard;

namespace {

// Stands in for the session and just returns the record a test has put into it. The pointer does
// not own the record, so the tests declare the record first and the board last; the board is then
// destroyed before both.
class ManagedGameSession : public Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession
{
public:
    Kelvane::Client::Model::BaseDataModel *Game = nullptr;
    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *ActiveGame() const override { return Game; }
};

// Counts the entries equal to the number 1, so {1, 0} gives one goal from two attempts.
int Goals(const QJsonArray &kicks)
{
    return static_cast<int>(std::count(kicks.begin(), kicks.end(), QJsonValue(1)));
}

// The score is worked out from the kicks, so the two cannot disagree: {1, 1} against {0} becomes
// "2:0".
QJsonObject Series(int sport, int status, const QJsonArray &home, const QJsonArray &away)
{
    return QJsonObject{{"ID", 4711}, {"Type", sport}, {"Status", status}, {"StatusGame", 1},
                       {"Penalty1", home}, {"Penalty2", away},
                       {"Score", QStringLiteral("%1:%2").arg(Goals(home)).arg(Goals(away))}};
}

} // namespace

// The penalty board on its own copy of a managed futsal record.
class TestPenaltyBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusLineNamesTheSeries_data();
    void statusLineNamesTheSeries();
    void swapExchangesNamesAndScores();
    void anotherRecordClassIsNotCopied();
};

// The record is a FutsalGame in every row; the Type number alone selects the text, and status 4
// overrides it.
void TestPenaltyBoard::statusLineNamesTheSeries_data()
{
    QTest::addColumn<int>("sport");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("futsal penalties") << 1401 << 2 << Texts::Info_Penalty();
    QTest::newRow("hockey shoot-out") << 201 << 2 << Texts::Info_Bullit();
    QTest::newRow("basketball shoot-out") << 301 << 2 << Texts::Info_FreeThrow();
    QTest::newRow("complete, any sport") << 201 << 4 << Texts::MatchComplete();
    QTest::newRow("another sport") << 1 << 2 << QString();
}

void TestPenaltyBoard::statusLineNamesTheSeries()
{
    QFETCH(int, sport);
    QFETCH(int, status);
    QFETCH(QString, text);
    auto game = FixtureRecord<FutsalGame>(QStringLiteral("futsal.json"),
                                          Series(sport, status, QJsonArray{1, 0}, QJsonArray{1}));
    ManagedGameSession session;
    session.Game = game.get();
    std::unique_ptr<Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardViewModel> board(
        PenaltyScoreboardViewModel::Create(&session));
    auto *penalty = qobject_cast<PenaltyScoreboardViewModel *>(board.get());
    QVERIFY(penalty);
    // Polls while events are processed, because the text need not be there right after Create.
    QTRY_COMPARE(penalty->GameStatusText(), text);
    QVERIFY(board->Game() != game.get());
    // The attempt under way, as the record counts it: the home side has shot twice, the away side once.
    if (!text.isEmpty())
        QCOMPARE(board->Game()->property("CurrentKick").toString(), QStringLiteral("2"));
    // Called while session and record still exist; the unique_ptr deletes the board afterwards.
    board->Destroy();
}

void TestPenaltyBoard::swapExchangesNamesAndScores()
{
    auto game = FixtureRecord<FutsalGame>(QStringLiteral("futsal.json"),
                                          Series(1401, 2, QJsonArray{1, 1}, QJsonArray{0}));
    ManagedGameSession session;
    session.Game = game.get();
    std::unique_ptr<Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardViewModel> board(
        PenaltyScoreboardViewModel::Create(&session));
    // Waiting for the score ensures that the record has reached the board before the names are
    // read.
    QTRY_COMPARE(board->LeftPlayerScore(), QStringLiteral("2"));
    const QString home = board->LeftPlayerName();
    const QString away = board->RightPlayerName();
    // With empty or equal names the comparison after the rotation would prove nothing.
    QVERIFY(!home.isEmpty() && home != away);
    const QString line = qobject_cast<PenaltyScoreboardViewModel *>(board.get())->GameStatusText();
    Q_EMIT session.RotateScoreboard();
    QTRY_COMPARE(board->LeftPlayerName(), away);
    QCOMPARE(board->RightPlayerName(), home);
    QCOMPARE(board->LeftPlayerScore(), QStringLiteral("0"));
    QCOMPARE(board->RightPlayerScore(), QStringLiteral("2"));
    QCOMPARE(qobject_cast<PenaltyScoreboardViewModel *>(board.get())->GameStatusText(), line);
    board->Destroy();
}

void TestPenaltyBoard::anotherRecordClassIsNotCopied()
{
    Kelvane::Client::Model::BaseDataModel other;
    ManagedGameSession session;
    session.Game = &other;
    std::unique_ptr<Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardViewModel> board(
        PenaltyScoreboardViewModel::Create(&session));
    // There is no change to poll for when nothing should happen, so events get a fixed 20
    // milliseconds to show an unwanted copy.
    QTest::qWait(20);
    QCOMPARE(qobject_cast<PenaltyScoreboardViewModel *>(board.get())->GameStatusText(), QString());
    QCOMPARE(board->LeftPlayerName(), QString());
    board->Destroy();
}

QTEST_GUILESS_MAIN(TestPenaltyBoard)
#include "tst_penaltyboard.moc"
