// The darts page run against the league stand-in: the throw buttons and the score pad send their
// side and values, also after a side swap, a leg is won through the page, and the darts board
// shows the new score after the answer.
#include "../../support/StandinPage.h"

#include "client/model/AppModel.h"
#include "client/model/data/DartsGame.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/DartsGameManageViewModel.h"
#include "client/viewmodels/scoreboard/DartsScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/resources/StringService.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace Kelvane::Client::ViewModels::Games;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Client::ViewModels::Scoreboard::DartsScoreboardViewModel;

namespace {

class ManagedGameSession : public Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession
{
public:
    Kelvane::Client::Model::Data::DartsGame *Game = nullptr;
    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *ActiveGame() const override { return Game; }
};

} // namespace

class TestDartsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_page.Start()); }
    void cleanupTestCase() { m_page.Stop(); }
    void aLegIsWonThroughThePageAndTheBoardFollows_data();
    void aLegIsWonThroughThePageAndTheBoardFollows();

private:
    bool Press(const char *button, const QString &request, const char *scope = nullptr);
    // The marks of a side's panel that are on screen, in the order first, second, third.
    [[nodiscard]] QList<bool> Marks(const char *panel) const;

    StandinPage m_page;
};

bool TestDartsPage::Press(const char *button, const QString &request, const char *scope)
{
    return m_page.Press(QStringLiteral("darts/"), button, request, scope);
}

QList<bool> TestDartsPage::Marks(const char *panel) const
{
    QList<bool> shown;
    for (const char *mark : {"FirstTryBlock", "SecondTryBlock", "ThirdTryBlock"})
        shown << m_page.Shown(mark, panel);
    return shown;
}

void TestDartsPage::aLegIsWonThroughThePageAndTheBoardFollows_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ru") << QStringLiteral("ru");
}

void TestDartsPage::aLegIsWonThroughThePageAndTheBoardFollows()
{
    QFETCH(QString, language);
    Kelvane::Client::Services::StringService::SetLanguageCode(language);
    QVERIFY(m_page.Reset());
    Kelvane::Platform::ManualDispatcherTimerFactory timers;
    Kelvane::Client::Model::AppModel app;
    AppModelGameManageSession pages(&app);
    GameManageContext::SetCurrent({nullptr, &pages});

    Kelvane::Client::Model::Data::DartsGame game;
    game.setID(117);
    auto vm = std::make_unique<DartsGameManageViewModel>(&game);
    QTRY_VERIFY_WITH_TIMEOUT(game.IsActive(), 5000);
    QVERIFY(m_page.Load(QStringLiteral("DartsGameManageView"), vm.get()));

    // The board keeps its own copy of the managed game.
    ManagedGameSession session;
    session.Game = &game;
    // As the application's session does: every change of the managed game reaches the boards.
    QObject::connect(&game, &Kelvane::Client::Model::BaseDataModel::PropertyChanged, &session,
                     &Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession::ActiveGameUpdated);
    std::unique_ptr<Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardViewModel> board(
        DartsScoreboardViewModel::Create(&session));
    QQmlEngine boardEngine;
    QQuickView boardView(&boardEngine, nullptr);
    boardView.setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(board.get())}});
    boardView.setResizeMode(QQuickView::SizeRootObjectToView);
    boardView.resize(1280, 720);
    boardView.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Darts/DartsScoreboardView.qml")));
    QVERIFY(boardView.rootObject());
    auto boardText = [&boardView](const char *name) {
        QObject *item = boardView.rootObject()->findChild<QObject *>(QLatin1String(name));
        return item ? item->property("text").toString() : QStringLiteral("?");
    };
    // A leg starts from 501 for both.
    QTRY_COMPARE(boardText("LeftScoreBlock"), QStringLiteral("501"));
    const QString historyBefore = vm->ScoreHistory();

    // Before the first dart either side may take the turn, and no marks show.
    QTRY_VERIFY(m_page.Shown("ThrowButton", "LeftTeamControlsSet"));
    QVERIFY(m_page.Shown("ThrowButton", "RightTeamControlsSet"));
    QVERIFY(!m_page.Shown("PointsWithMultiplierGroup"));
    QVERIFY(!m_page.Shown("LeftPlayerTryCountPanel"));
    QVERIFY(!m_page.Shown("RightPlayerTryCountPanel"));

    const QString serve = QStringLiteral("darts/serve?gameID=117&nomPlayer=%1");
    const QString dart = QStringLiteral("darts/point?gameID=117&nomPlayer=%1&points=%2&multiplier=%3");
    QVERIFY(Press("ThrowButton", serve.arg(1), "LeftTeamControlsSet"));
    QTRY_VERIFY(m_page.Shown("LeftPlayerTryCountPanel"));
    QCOMPARE(Marks("LeftPlayerTryCountPanel"), (QList<bool>{true, true, true}));
    for (const QList<bool> &left : {QList<bool>{false, true, true}, QList<bool>{false, false, true}, QList<bool>{}}) {
        QVERIFY(Press("TripplePointButton", dart.arg(1).arg(20).arg(3), "Point20Set"));
        // The board shows what is left once the answer is in.
        if (left.size() == 3 && !left.at(0) && left.at(1))
            QTRY_COMPARE(boardText("LeftScoreBlock"), QStringLiteral("441"));
        if (!left.isEmpty())
            QTRY_COMPARE(Marks("LeftPlayerTryCountPanel"), left);
    }
    // Three darts end the turn: the away side, on the right, takes it.
    QTRY_VERIFY(m_page.Shown("ThrowButton", "RightTeamControlsSet"));
    QVERIFY(!m_page.Shown("ThrowButton", "LeftTeamControlsSet"));

    // Swapped, the away side's throw button is on the left; the pad scores for the thrower.
    QVERIFY(m_page.ChooseMenuItem("SwapTabletSidesMenuItem"));
    QTRY_COMPARE(vm->LeftPlayer(), OpponentSide::Away);
    QVERIFY(Press("ThrowButton", serve.arg(2), "LeftTeamControlsSet"));
    QTRY_VERIFY(m_page.Shown("LeftPlayerTryCountPanel"));
    QVERIFY(Press("OutterBullseyeButton", dart.arg(2).arg(25).arg(1)));
    QVERIFY(Press("InnerBullseyeButton", dart.arg(2).arg(25).arg(2)));
    // The page's picture is taken from the client's window, by the layout check.
    QVERIFY(Press("MissButton", dart.arg(2).arg(0).arg(1)));

    // Home, now on the right, throws 180 again, away scores a single, and home checks out 141
    // on a double.
    // The board's circles of a side, first to third; the board is not swapped: home on its left.
    auto boardMarks = [&boardView](const char *side) {
        QList<bool> shown;
        for (const char *mark : {"FirstThrow", "SecondThrow", "ThirdThrow"}) {
            QObject *item = boardView.rootObject()->findChild<QObject *>(QLatin1String(side) + QLatin1String(mark));
            shown << (item && item->property("visible").toBool());
        }
        return shown;
    };
    // Home's second turn starts with its three darts again, on the page and on the board.
    QVERIFY(Press("ThrowButton", serve.arg(1), "RightTeamControlsSet"));
    // Home's marks are on the right half, at home's side of the page.
    QTRY_VERIFY(m_page.Shown("RightPlayerTryCountPanel"));
    QVERIFY(m_page.Item("RightPlayerTryCountPanel")->mapToScene(QPointF()).x() > m_page.View().width() / 2.0);
    QTRY_COMPARE(Marks("RightPlayerTryCountPanel"), (QList<bool>{true, true, true}));
    QTRY_COMPARE(boardMarks("Left"), (QList<bool>{true, true, true}));
    for (const QList<bool> &left : {QList<bool>{false, true, true}, QList<bool>{false, false, true},
                                    QList<bool>{false, false, false}}) {
        QVERIFY(Press("TripplePointButton", dart.arg(1).arg(20).arg(3), "Point20Set"));
        QTRY_COMPARE(boardMarks("Left"), left);
        if (left.at(2))
            QTRY_COMPARE(Marks("RightPlayerTryCountPanel"), left);
    }
    // The turn has passed: away, due at the board, has all three darts.
    QTRY_COMPARE(boardMarks("Right"), (QList<bool>{true, true, true}));
    QTRY_VERIFY(m_page.Shown("LeftPlayerTryCountPanel"));
    QCOMPARE(Marks("LeftPlayerTryCountPanel"), (QList<bool>{true, true, true}));
    QVERIFY(!m_page.Shown("RightPlayerTryCountPanel"));
    QVERIFY(Press("ThrowButton", serve.arg(2), "LeftTeamControlsSet"));
    QVERIFY(Press("PointButton", dart.arg(2).arg(5).arg(1), "Point5Set"));
    QVERIFY(Press("MissButton", dart.arg(2).arg(0).arg(1)));
    QVERIFY(Press("MissButton", dart.arg(2).arg(0).arg(1)));
    // Home's third turn: three darts again, one gone with each.
    QVERIFY(Press("ThrowButton", serve.arg(1), "RightTeamControlsSet"));
    QTRY_COMPARE(Marks("RightPlayerTryCountPanel"), (QList<bool>{true, true, true}));
    QTRY_COMPARE(boardMarks("Left"), (QList<bool>{true, true, true}));
    QVERIFY(Press("TripplePointButton", dart.arg(1).arg(20).arg(3), "Point20Set"));
    QTRY_COMPARE(Marks("RightPlayerTryCountPanel"), (QList<bool>{false, true, true}));
    QVERIFY(Press("TripplePointButton", dart.arg(1).arg(19).arg(3), "Point19Set"));
    QTRY_COMPARE(Marks("RightPlayerTryCountPanel"), (QList<bool>{false, false, true}));
    QTRY_COMPARE(boardMarks("Left"), (QList<bool>{false, false, true}));
    QVERIFY(Press("DoublePointButton", dart.arg(1).arg(12).arg(2), "Point12Set"));

    // The leg is home's: the history has it, the next leg starts from 501 and waits for its first
    // throw; the board follows.
    QTRY_VERIFY_WITH_TIMEOUT(vm->ScoreHistory() != historyBefore, 5000);
    QTRY_COMPARE(vm->RightPlayerScore(), QStringLiteral("501"));
    QCOMPARE(vm->LeftPlayerScore(), QStringLiteral("501"));
    QTRY_VERIFY(m_page.Shown("ThrowButton", "LeftTeamControlsSet"));
    QVERIFY(m_page.Shown("ThrowButton", "RightTeamControlsSet"));
    // The board's copy takes the answer after the page's record: wait for it before comparing.
    QTRY_VERIFY(!board->ScoreHistory().isEmpty());
    QTRY_COMPARE(boardText("ScoreHistoryBlock"), board->ScoreHistory());
    QCOMPARE(boardText("LeftScoreBlock"), QStringLiteral("501"));

    // The service answers a completed game with the status of its last throw: nothing more is thrown.
    game.setStatus(Kelvane::Api::Enums::GameStatus::Complete);
    QTRY_VERIFY(!m_page.Shown("ThrowButton", "LeftTeamControlsSet"));
    QVERIFY(!m_page.Shown("ThrowButton", "RightTeamControlsSet"));
    QVERIFY(!m_page.Shown("PointsWithMultiplierGroup"));

    board->Destroy();
    m_page.Unload();
    vm->Destroy();
    GameManageContext::SetCurrent({});
    Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
}

QTEST_MAIN(TestDartsPage)
#include "tst_dartspage.moc"
