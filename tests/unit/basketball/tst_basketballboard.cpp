/*
 * Checks what a basketball scoreboard view model shows, without opening a window. A stub session
 * hands the board a game record built from a fixture, and the board fills a BasketballGame of its
 * own from it, also when the source is an ice basketball game. Tests drive it in three ways: they
 * change the record before the board is created, emit the session's signals by hand, or raise
 * PropertyChanged on the board's own game. Since the board may fill after its creation, the helper
 * that creates it waits for a player name, and most results are polled with QTRY_COMPARE.
 */
#include "../../support/GameManageFakes.h"

#include "client/model/data/BasketballGame.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/resources/Scoreboard.h"
#include "client/resources/StringService.h"
#include "client/viewmodels/scoreboard/BasketballScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kelvane::Api::Enums::BasketballGameStatus;
using Kelvane::Api::Enums::GameStatus;
using Kelvane::Api::Enums::IceBasketballGameStatus;
using Kelvane::Api::Enums::PeriodType;
using Kelvane::Client::Model::Data::BasketballGame;
using Kelvane::Client::Model::Data::HockeyGame;
using Kelvane::Client::Model::Data::IceBasketballGame;
using Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardViewModel;
using Kelvane::Client::ViewModels::Scoreboard::BasketballScoreboardViewModel;
using Texts = Kelvane::Client::Resources::Scoreboard;

namespace {

// Setting Active emits nothing. A test that swaps or edits the game has to emit ActiveGameUpdated
// itself before an open board takes notice. The pointer does not own the game.
class Session : public Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession
{
public:
    Kelvane::Client::Model::BaseDataModel *Active = nullptr;
    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *ActiveGame() const override { return Active; }
};

// Both sports' records take these same values over their fixtures, so their boards can be compared
// text by text. Left and right differ in names, score and fouls (41 and 38, 2 and 4), which makes
// an exchange of sides visible, and Period 3 is the number the status line is expected to name.
QJsonObject Play()
{
    return QJsonObject{{"Op1", "Rovers"}, {"Op2", "United"}, {"Score", "41:38"}, {"Status", 2},
                       {"StatusGame", 1}, {"StatusPeriod", 1}, {"Period", 3},     {"Foul1", 2},
                       {"Foul2", 4},      {"Time", 125}};
}

// The order is relied on by index: names at 0 and 1, scores at 2 and 3, fouls at 4 and 5, status
// line at 6. The swap test exchanges neighbours, and mid(2, 4) cuts out scores and fouls.
QStringList Shown(const BasketballScoreboardViewModel &board)
{
    return {board.LeftPlayerName(),  board.RightPlayerName(),  board.LeftPlayerScore(),
            board.RightPlayerScore(), board.LeftPlayerFouls(), board.RightPlayerFouls(),
            board.GameStatusText()};
}

} // namespace

class TestBasketballBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void statusLine_data();
    void statusLine();
    void iceBasketballFillsTheBoardLikeBasketball();
    void copyChangesAreForwarded_data();
    void copyChangesAreForwarded();
    void swapExchangesTheSidesOnly();
    void anotherSportLeavesTheBoardAsItWas();
    void languageSwitchRereadsTheStatusLine();

private:
    std::unique_ptr<BasketballScoreboardViewModel> NewBoard();
    // Gives the board's own game, not the session's. It is null if the board holds something other
    // than a BasketballGame.
    [[nodiscard]] BasketballGame *Copy(const BasketballScoreboardViewModel &board) const
    {
        return qobject_cast<BasketballGame *>(board.Game());
    }

    std::unique_ptr<BasketballGame> m_basketball;
    std::unique_ptr<IceBasketballGame> m_ice;
    std::unique_ptr<Session> m_session;
};

// Qt Test runs this before each data row too, so a status set by one row does not reach the next.
void TestBasketballBoard::init()
{
    m_basketball = FixtureRecord<BasketballGame>(QStringLiteral("basketball.json"), Play());
    m_ice = FixtureRecord<IceBasketballGame>(QStringLiteral("basketballice.json"), Play());
    m_session = std::make_unique<Session>();
    m_session->Active = m_basketball.get();
}

void TestBasketballBoard::cleanup()
{
    m_session.reset();
    m_ice.reset();
    m_basketball.reset();
}

std::unique_ptr<BasketballScoreboardViewModel> TestBasketballBoard::NewBoard()
{
    // The result is null when Create returns another kind of board, which is why some tests verify
    // it first.
    std::unique_ptr<BasketballScoreboardViewModel> board(
        qobject_cast<BasketballScoreboardViewModel *>(BasketballScoreboardViewModel::Create(m_session.get())));
    // The outcome of the wait is ignored: a board whose name stays empty is still returned, and
    // the test's own comparison then fails.
    if (board)
        QTest::qWaitFor([&board] { return !board->LeftPlayerName().isEmpty(); });
    return board;
}

void TestBasketballBoard::statusLine_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<BasketballGameStatus>("status");
    QTest::addColumn<PeriodType>("periodType");
    QTest::addColumn<QString>("text");

    using S = BasketballGameStatus;
    // The period text carries a {0} placeholder; with Period 3 from the fixture it becomes the
    // text for the third period.
    const QString third = Texts::Info_BasketPeriod().replace(QStringLiteral("{0}"), QStringLiteral("3"));
    // The rows fix the precedence: a complete game hides a timeout or pause, and a timeout hides
    // overtime. Foul and throw-in have no text of their own here and fall back to the period.
    QTest::newRow("complete during a timeout") << true << S::TimeOut << PeriodType::Common << Texts::MatchComplete();
    QTest::newRow("complete while paused") << true << S::Paused << PeriodType::Common << Texts::MatchComplete();
    QTest::newRow("timeout") << false << S::TimeOut << PeriodType::Common << Texts::Timeout();
    QTest::newRow("timeout in overtime") << false << S::TimeOut << PeriodType::Overtime << Texts::Timeout();
    QTest::newRow("paused") << false << S::Paused << PeriodType::Common << Texts::MatchPaused();
    QTest::newRow("paused without block") << false << S::PausedWithoutBlock << PeriodType::Common << Texts::MatchPaused();
    QTest::newRow("free throw") << false << S::FreeThrow << PeriodType::Common << Texts::FreeThrow();
    QTest::newRow("overtime in play") << false << S::Playing << PeriodType::Overtime << Texts::Overtime();
    QTest::newRow("foul in regular time") << false << S::Foul << PeriodType::Common << third;
    QTest::newRow("throw-in in regular time") << false << S::WaitingThrowIn << PeriodType::Common << third;
    QTest::newRow("playing") << false << S::Playing << PeriodType::Common << third;
}

void TestBasketballBoard::statusLine()
{
    QFETCH(bool, complete);
    QFETCH(BasketballGameStatus, status);
    QFETCH(PeriodType, periodType);
    QFETCH(QString, text);

    // Set before the board exists, so its first fill reads them and no update signal is needed.
    m_basketball->setGameStatus(status);
    m_basketball->setPeriodType(periodType);
    m_basketball->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    auto board = NewBoard();
    QVERIFY(board);
    QTRY_COMPARE(board->GameStatusText(), text);
}

void TestBasketballBoard::iceBasketballFillsTheBoardLikeBasketball()
{
    auto fromBasketball = NewBoard();
    // The first board stays open on what it has already read, because no update is emitted between
    // the two.
    m_session->Active = m_ice.get();
    auto fromIce = NewBoard();
    QCOMPARE(Shown(*fromIce), Shown(*fromBasketball));
    // Fixed values as well as the comparison above, since two boards that were equally empty would
    // match each other.
    QCOMPARE(Shown(*fromIce).mid(2, 4), (QStringList{"41", "38", "2", "4"}));
    QVERIFY(!fromIce->LeftPlayerName().isEmpty());
    QCOMPARE(Copy(*fromIce)->GameTime(), m_ice->GameTime());

    // The ice game's status reaches the copy with basketball's value.
    m_ice->setGameStatus(IceBasketballGameStatus::FreeThrow);
    Q_EMIT m_session->ActiveGameUpdated();
    QTRY_COMPARE(fromIce->GameStatusText(), Texts::FreeThrow());
    QCOMPARE(Copy(*fromIce)->GameStatus(), BasketballGameStatus::FreeThrow);
}

void TestBasketballBoard::copyChangesAreForwarded_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("raised");

    // A foul change on one side is expected to raise both names, as either side can stand on the
    // left.
    const QStringList fouls = {"LeftPlayerFouls", "RightPlayerFouls"};
    for (const char *name : {"Period", "IsPaused", "IsTimeout", "IsComplete", "IsOvertime"})
        QTest::newRow(name) << QString::fromLatin1(name) << QStringList{"GameStatusText"};
    QTest::newRow("FoulsHome") << "FoulsHome" << fouls;
    QTest::newRow("FoulsAway") << "FoulsAway" << fouls;
}

void TestBasketballBoard::copyChangesAreForwarded()
{
    QFETCH(QString, change);
    QFETCH(QStringList, raised);

    auto board = NewBoard();
    QSignalSpy spy(board.get(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // Raises the signal by name without changing a value, so only the forwarding is tested. The
    // names are read straight afterwards, with no wait.
    QMetaObject::invokeMethod(board->Game(), "PropertyChanged", Q_ARG(QString, change));
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    for (const QString &name : raised)
        QVERIFY2(names.contains(name), qPrintable(name));
    // Works both ways: for "Period" no name containing Fouls may be raised, while for "FoulsHome"
    // at least one must be.
    QCOMPARE(names.filter(QStringLiteral("Fouls")).isEmpty(), !raised.contains(QStringLiteral("LeftPlayerFouls")));
}

void TestBasketballBoard::swapExchangesTheSidesOnly()
{
    auto board = NewBoard();
    const QStringList before = Shown(*board);
    Q_EMIT m_session->RotateScoreboard();
    // Scores and fouls 41, 38, 2, 4 become 38, 41, 4, 2, and the status line at index 6 stays in
    // place.
    QTRY_COMPARE(Shown(*board),
                 (QStringList{before[1], before[0], before[3], before[2], before[5], before[4], before[6]}));
    Q_EMIT m_session->RotateScoreboard();
    QTRY_COMPARE(Shown(*board), before);
}

void TestBasketballBoard::anotherSportLeavesTheBoardAsItWas()
{
    auto board = NewBoard();
    const QStringList before = Shown(*board);
    auto hockey = FixtureRecord<HockeyGame>(QStringLiteral("hockey.json"));
    m_session->Active = hockey.get();
    Q_EMIT m_session->ActiveGameUpdated();
    // A fixed wait, because a polling comparison would pass at once, before a wrong change had
    // time to arrive.
    QTest::qWait(50);
    QCOMPARE(Shown(*board), before);

    // Taking over another basketball game: the open board follows it from its next update on.
    auto other = FixtureRecord<BasketballGame>(QStringLiteral("basketball.json"),
                                               QJsonObject{{"Score", "10:12"}});
    m_session->Active = other.get();
    Q_EMIT m_session->ActiveGameUpdated();
    QTRY_COMPARE(board->LeftPlayerScore(), QStringLiteral("10"));
    QCOMPARE(board->RightPlayerScore(), QStringLiteral("12"));
}

// A board left open while the operator switches the language shows its status line in the new one.
void TestBasketballBoard::languageSwitchRereadsTheStatusLine()
{
    using Kelvane::Client::Services::StringService;
    // The language is a setting: switched in a file of this test's own.
    const Kelvane::Platform::ScopedLocalSettingsFile settings;
    QVERIFY(settings.IsValid());
    StringService::SetLanguageCode(QStringLiteral("en"));
    m_basketball->setGameStatus(BasketballGameStatus::TimeOut);
    auto board = NewBoard();
    QVERIFY(board);
    QTRY_COMPARE(board->GameStatusText(), Texts::Timeout());
    const QString english = board->GameStatusText();
    QSignalSpy spy(board.get(), &BasketballScoreboardViewModel::GameStatusTextChanged);
    StringService::SetLanguageCode(QStringLiteral("ru"));
    const QString russian = board->GameStatusText();
    const QString expected = Texts::Timeout();
    // English is restored before the comparisons: a failing QCOMPARE leaves the function, and
    // later tests would otherwise run in Russian.
    StringService::SetLanguageCode(QStringLiteral("en"));
    QCOMPARE(russian, expected);
    // Guards against a text that is the same in both languages, which would let the comparison
    // above pass without a switch.
    QVERIFY(russian != english);
    QVERIFY(spy.count() >= 1);
}

QTEST_GUILESS_MAIN(TestBasketballBoard)
#include "tst_basketballboard.moc"
