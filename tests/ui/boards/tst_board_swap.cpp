// The side order of the boards belongs to the managed game. Over games of the league stand-in
// taken over by the games model, as the operator takes them from the live list: a board opened
// after the boards were swapped shows the order of the open ones while the same game is managed,
// and every board of a game taken over afterwards, the new ones and those left open, starts it
// unswapped, as the management page does.
#include "../../support/StandinSession.h"

#include "client/composition/QmlTypes.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/viewmodels/scoreboard/AppModelScoreboardSession.h"
#include "client/viewmodels/scoreboard/BaseScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"

#include <QPointer>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Client::Model::GameModel;
using namespace Kelvane::Client::ViewModels::Scoreboard;

class TestBoardSwap : public QObject, protected StandinSession
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void swapBelongsToTheManagedGame_data();
    void swapBelongsToTheManagedGame();

private:
    // Takes the live game over as the list does; false when the stand-in has no such game.
    bool Manage(int id);
    // A board of the page type, shown, once its copy of the managed game has arrived.
    ScoreboardWindow *Open(const QString &board, int game);

    std::unique_ptr<AppModelScoreboardSession> m_boards;
    std::vector<std::unique_ptr<ScoreboardWindow>> m_windows;
};

void TestBoardSwap::initTestCase()
{
    QVERIFY(StartStandin());
    QQuickStyle::setStyle(QLatin1String(Kelvane::Client::Helpers::QmlTypes::ControlStyle));
    m_boards = std::make_unique<AppModelScoreboardSession>(m_app.get());
    ScoreboardWindows::Install(m_engine.get(), m_boards.get());
}

void TestBoardSwap::cleanupTestCase()
{
    ScoreboardWindows::Install(nullptr, nullptr);
    m_boards.reset();
    StopStandin();
}

bool TestBoardSwap::Manage(int id)
{
    GameModel *games = m_app->Games();
    QSignalSpy listed(games, &GameModel::GamesListUpdated);
    games->UpdateGames();
    if (!listed.wait(5000))
        return false;
    for (const GameModel::GamePtr &candidate : games->Games()) {
        if (candidate->ID() == id) {
            // The league's agreement makes it the active game.
            QSignalSpy managed(games, &GameModel::ManageSuccess);
            games->ManageGame(candidate, true);
            return (managed.count() > 0 || managed.wait(5000)) && games->ActiveGame() == candidate;
        }
    }
    return false;
}

ScoreboardWindow *TestBoardSwap::Open(const QString &board, int game)
{
    m_windows.emplace_back(ScoreboardWindows::Open(board));
    ScoreboardWindow *window = m_windows.back().get();
    if (!window || !window->rootObject())
        return nullptr;
    const bool copied = QTest::qWaitFor([window, game] {
        return window->ViewModel()->Game()->property("ID").toInt() == game;
    }, 5000);
    return copied ? window : nullptr;
}

void TestBoardSwap::swapBelongsToTheManagedGame_data()
{
    QTest::addColumn<QString>("firstBoard");
    QTest::addColumn<int>("firstGame");
    QTest::addColumn<QString>("secondBoard");
    QTest::addColumn<int>("secondGame");
    // The futsal board serves soccer too, the basketball board ice basketball.
    QTest::newRow("soccer, then futsal") << "FutsalScoreboardView" << 101 << "FutsalScoreboardView" << 115;
    QTest::newRow("basketball, then ice basketball") << "Basketball.ScaledScoreboardView" << 103
                                                     << "Basketball.ScaledScoreboardView" << 124;
    QTest::newRow("volleyball, then badminton") << "Volleyball.ScaledScoreboardView" << 107
                                                << "Badminton.BadmintonScoreboardView" << 116;
}

void TestBoardSwap::swapBelongsToTheManagedGame()
{
    QFETCH(QString, firstBoard);
    QFETCH(int, firstGame);
    QFETCH(QString, secondBoard);
    QFETCH(int, secondGame);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|\\.qml|TypeError|ReferenceError|[Bb]inding loop")));
    m_windows.clear();
    if (m_app->IsScoreboardRotated())
        m_app->CallRotateScoreboard();

    QVERIFY(Manage(firstGame));
    QPointer<ScoreboardWindow> first = Open(firstBoard, firstGame);
    QVERIFY(first);
    QCOMPARE(first->ViewModel()->LeftPlayer(), OpponentSide::Home);
    m_app->CallRotateScoreboard(); // the top bar's swap of the boards
    QTRY_COMPARE(first->ViewModel()->LeftPlayer(), OpponentSide::Away);

    // The same game: a board opened now follows the open ones, also after the list was read again.
    QVERIFY(Manage(firstGame));
    ScoreboardWindow *again = Open(firstBoard, firstGame);
    QVERIFY(again);
    QCOMPARE(again->ViewModel()->LeftPlayer(), OpponentSide::Away);
    QVERIFY(m_app->IsScoreboardRotated());

    // Another game taken over: its boards start unswapped, and so does the page's mark.
    QVERIFY(Manage(secondGame));
    ScoreboardWindow *second = Open(secondBoard, secondGame);
    QVERIFY(second);
    // With KELVANE_SCREENSHOTS_DIR set, the first row keeps the new board as a picture.
    const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
    if (!folder.isEmpty() && QTest::currentDataTag() == QLatin1String("soccer, then futsal")) {
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QTest::qWait(300);
        QVERIFY(second->grabWindow().save(folder + QStringLiteral("/board-second-game.png")));
    }
    QVERIFY(!m_app->IsScoreboardRotated());
    QCOMPARE(second->ViewModel()->LeftPlayer(), OpponentSide::Home);
    const QObject *home = second->ViewModel()->Game()->property("TeamHome").value<QObject *>();
    QVERIFY(home);
    QCOMPARE(second->ViewModel()->LeftPlayerName(), home->property("ShortName").toString());
    // A board left open that follows the new game shows it unswapped as well.
    for (const auto &window : m_windows) {
        QTRY_VERIFY(window->ViewModel()->Game()->property("ID").toInt() == secondGame
                    || window->ViewModel()->Game()->property("ID").toInt() == firstGame);
        if (window->ViewModel()->Game()->property("ID").toInt() == secondGame)
            QCOMPARE(window->ViewModel()->LeftPlayer(), OpponentSide::Home);
    }

    // The swap of the new game reaches all the boards that show it.
    m_app->CallRotateScoreboard();
    QTRY_COMPARE(second->ViewModel()->LeftPlayer(), OpponentSide::Away);
    QVERIFY(m_app->IsScoreboardRotated());
    m_windows.clear();
}

QTEST_MAIN(TestBoardSwap)
#include "tst_board_swap.moc"
