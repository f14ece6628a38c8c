// The four tennis boards following a tennis and a tie-break tennis game of the league stand-in on
// loopback: after each answer of the service the board shows the new score and moves the serve
// marker to the side that serves next. Any QML warning fails the test.
#include "../../support/QuickItems.h"
#include "../../support/StandinSession.h"
#include "../../integration/standin/StandinTestClient.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "api/http/APIHttpClient.h"
#include "client/composition/QmlTypes.h"
#include "client/model/data/TennisGame.h"
#include "client/model/gameservices/TennisService.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/TennisScoreboardViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Client::Model::Data::TennisGame;
using Kelvane::Client::Model::GameServices::TennisService;
using namespace Kelvane::Client::ViewModels::Scoreboard;

namespace {

// The managed game as the boards see it.
class BoardSession : public IScoreboardSession
{
public:
    explicit BoardSession(TennisGame *game) : m_game(game)
    {
        connect(game, &TennisGame::Updated, this, &IScoreboardSession::ActiveGameUpdated);
    }
    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *ActiveGame() const override { return m_game; }

private:
    TennisGame *m_game;
};

// A block's text, or whether it is shown, within a scope of the board (the whole board without one).
QString TextOf(QQuickView &view, const char *scope, const char *name)
{
    QQuickItem *item = QuickItems::Find(view, scope, name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

bool Shown(QQuickView &view, const char *scope, const char *name)
{
    QQuickItem *item = QuickItems::Find(view, scope, name);
    return item && item->isVisible();
}

} // namespace

class TestTennisBoardsStandin : public QObject, protected StandinSession
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void boardsFollowTheAnswers_data();
    void boardsFollowTheAnswers();

};

void TestTennisBoardsStandin::initTestCase()
{
    QVERIFY(StartStandin());
    TennisScoreboardViewModel::RegisterQmlTypes();
}

void TestTennisBoardsStandin::cleanupTestCase()
{
    StopStandin();
}

void TestTennisBoardsStandin::init()
{
    QCOMPARE(m_control->post(QStringLiteral("_control/reset"), QByteArray("{}")).status, 200);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|TypeError|Binding loop|QML |[Pp]olish(\\(\\))? loop|outside target window")));
}

void TestTennisBoardsStandin::boardsFollowTheAnswers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("tennisPro");
    // Live games of the stand-in: 104 tennis, 105 tie-break tennis.
    QTest::newRow("tennis, TennisPro") << 104 << "Tennis/TennisProScoreboardFullView" << true;
    QTest::newRow("tennis, team colours") << 104 << "Tennis/TeamColorsScoreboardFullView" << false;
    QTest::newRow("tie-break, TennisPro") << 105 << "TennisTieBreak/TennisProScoreboardFullView" << true;
    QTest::newRow("tie-break, team colours") << 105 << "TennisTieBreak/TeamColorsScoreboardFullView" << false;
}

void TestTennisBoardsStandin::boardsFollowTheAnswers()
{
    QFETCH(int, id);
    QFETCH(QString, page);
    QFETCH(bool, tennisPro);
    TennisGame game;
    game.setID(id);
    TennisService service(&game);
    QSignalSpy answered(&service, &TennisService::AnswerAccepted);
    QSignalSpy errors(&service, &TennisService::Error);
    service.ManageGame();
    QTRY_VERIFY(game.IsActive() && !service.IsPollInFlight());
    const auto send = [&](auto command) {
        answered.clear();
        command();
        return answered.wait(5000) && errors.isEmpty();
    };
    QVERIFY(send([&] { service.StartGame(); }));

    BoardSession session(&game);
    std::unique_ptr<BaseScoreboardViewModel> board(TennisScoreboardViewModel::Create(&session));
    QQuickView view(m_engine.get(), nullptr);
    view.setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(board.get())}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1920, 1080);
    view.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/%1.qml").arg(page)));
    QVERIFY(view.rootObject());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const char *left = tennisPro ? "TeamHomeDetails" : nullptr;
    const char *right = tennisPro ? "TeamAwayDetails" : nullptr;
    const char *score = tennisPro ? "GameScoreBlock" : "LeftScoreBlock";
    const char *rightScore = tennisPro ? "GameScoreBlock" : "RightScoreBlock";
    const char *leftServe = tennisPro ? "ServeIcon" : "LeftServeBlock";
    const char *rightServe = tennisPro ? "ServeIcon" : "RightServeBlock";

    // Home serves first; on the board it is marked on the left.
    QVERIFY(send([&] { service.Serve(OpponentSide::Home); }));
    QTRY_VERIFY(Shown(view, left, leftServe));
    QVERIFY(!Shown(view, right, rightServe));

    // Home wins rallies until the serve changes sides: after a game in tennis, after the first
    // point in a tie-break. Every answer reaches the board.
    for (int rally = 0; rally < 12 && game.ServePlayer() == OpponentSide::Home; ++rally) {
        if (game.GameStatus() == TennisGame::Status::WaitingForServe)
            QVERIFY(send([&] { service.Serve(OpponentSide::Home); }));
        QVERIFY(send([&] { service.Point(OpponentSide::Home); }));
        QTRY_COMPARE(TextOf(view, left, score), game.ScoreHome());
        QCOMPARE(TextOf(view, right, rightScore), game.ScoreAway());
        if (rally == 0)
            QCOMPARE(TextOf(view, left, score), QLatin1String(id == 104 ? "15" : "1"));
    }
    QCOMPARE(game.ServePlayer(), OpponentSide::Away);
    QTRY_VERIFY(Shown(view, right, rightServe));
    QVERIFY(!Shown(view, left, leftServe));
    // The game score is the running game's points: the first game is won, the next starts at 0.
    if (id == 104)
        QCOMPARE(TextOf(view, left, score), QStringLiteral("0"));

    board->Destroy();
    service.Complete();
    QTRY_VERIFY(game.IsComplete());
}

QTEST_MAIN(TestTennisBoardsStandin)
#include "tst_tennisboards_standin.moc"
