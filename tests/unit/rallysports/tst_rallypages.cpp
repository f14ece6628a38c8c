// The volleyball, badminton and table tennis pages run against the league stand-in on loopback:
// what each side button of the left set sends before and after a swap, a match played through the
// page to its end, the boards of every look following the answers, and the pages and boards in both
// languages as the operator sees them.
#include "../../support/QuickItems.h"
#include "../../support/StandinSession.h"
#include "../../integration/standin/StandinTestClient.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "api/http/APIHttpClient.h"
#include "client/composition/QmlTypes.h"
#include "client/model/AppModel.h"
#include "client/model/data/BadmintonGame.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/data/VolleyballGame.h"
#include "client/resources/Game.h"
#include "client/resources/StringService.h"
#include "client/resources/games/Badminton.h"
#include "client/resources/games/Tennis.h"
#include "client/resources/games/Volley.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/BadmintonGameManageViewModel.h"
#include "client/viewmodels/games/TableTennisGameManageViewModel.h"
#include "client/viewmodels/games/VolleyballGameManageViewModel.h"
#include "client/viewmodels/live/GameCreateViewModel.h"
#include "client/model/data/GameConfig.h"
#include "client/settings/Games.h"
#include "client/viewmodels/scoreboard/BadmintonScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"
#include "client/viewmodels/scoreboard/TableTennisScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/VolleyballScoreboardViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Http::APIHttpClient;
using namespace Kelvane::Client::ViewModels::Games;
using namespace Kelvane::Client::ViewModels::Scoreboard;
using Kelvane::Client::Model::Data::Game;

namespace {

using QuickItems::Find;
using QuickItems::Show;

// The managed game as the boards see it.
class BoardSession : public IScoreboardSession
{
public:
    explicit BoardSession(Game *game) : m_game(game)
    {
        connect(game, &Game::Updated, this, &IScoreboardSession::ActiveGameUpdated);
    }
    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *ActiveGame() const override { return m_game; }

private:
    Game *m_game;
};

bool Shown(QQuickView &view, const char *scope, const char *name)
{
    QQuickItem *item = Find(view, scope, name);
    return item && item->isVisible() && item->isEnabled();
}

bool Click(QQuickView &view, const char *scope, const char *name)
{
    QQuickItem *item = Find(view, scope, name);
    if (!item || !item->isVisible() || !item->isEnabled())
        return false;
    return QuickItems::ClickInside(view, item);
}

// The shown buttons and blocks (items called "...Button", "...Block") that do not lie wholly
// inside the window.
QStringList OutsideTheWindow(QQuickWindow &window, QQuickItem *from)
{
    QStringList outside;
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        const QString name = child->objectName();
        if ((name.endsWith(QLatin1String("Button")) || name.endsWith(QLatin1String("Block"))) && child->width() > 0) {
            const QRectF place = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
            if (!QRectF(0, 0, window.width(), window.height()).contains(place))
                outside << name;
        }
        outside << OutsideTheWindow(window, child);
    }
    return outside;
}

// Resizes a shown view and waits for its page to follow.
bool Resize(QQuickView &view, int width, int height)
{
    view.resize(width, height);
    return QTest::qWaitFor([&view, width, height] {
        return view.rootObject()->width() == width && view.rootObject()->height() == height;
    }, 2000) && QuickItems::LaidOut(&view);
}

QString TextOf(QQuickView &view, const char *name)
{
    QQuickItem *item = Find(view, nullptr, name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

} // namespace

class TestRallyPages : public QObject, protected StandinSession
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void sideButtonsSendTheShownSide_data();
    void sideButtonsSendTheShownSide();
    // Before the matches are played to their end: the boards need a game in play.
    void boardsFollowTheAnswers_data();
    void boardsFollowTheAnswers();
    void matchToTheEndThroughThePage_data();
    void matchToTheEndThroughThePage();
    // Last: it starts the league's games afresh.
    void picturesInBothLanguages_data();
    void picturesInBothLanguages();

private:
    // The page of a live game of the stand-in, with its view model built as navigation does.
    struct Run
    {
        std::unique_ptr<Kelvane::Client::Model::Data::Game> game;
        std::unique_ptr<BaseGameManageViewModel> vm;
        std::unique_ptr<QQuickView> view;
        int answers = 0;
    };
    Run Open(const QString &sport, int id);
    // Presses a button and waits for the league's answer to it.
    bool Press(Run &run, const char *scope, const char *name);
    // The commands the league received for this game since the test began, as path and query.
    [[nodiscard]] QStringList Commands(int id) const;
    // Plays one rally won by the side shown on the left or on the right (serving first where a
    // serve is awaited).
    bool WinsARally(Run &run, bool left);
    // Creates a live game of the sport through the creation form with its defaults, as the
    // operator does; its id, or 0.
    int CreatedFromTheForm(int sport);

};

void TestRallyPages::initTestCase()
{
    QVERIFY(StartStandin());
}

void TestRallyPages::cleanupTestCase()
{
    StopStandin();
}

void TestRallyPages::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|TypeError|Binding loop|QML |[Pp]olish(\\(\\))? loop|outside target window")));
}

TestRallyPages::Run TestRallyPages::Open(const QString &sport, int id)
{
    Run run;
    QString qml;
    if (sport == QLatin1String("volleyball")) {
        auto *game = new Kelvane::Client::Model::Data::VolleyballGame;
        game->setID(id);
        run.game.reset(game);
        run.vm = std::make_unique<VolleyballGameManageViewModel>(game);
        qml = QStringLiteral("VolleyballGameManageView");
    } else if (sport == QLatin1String("badminton")) {
        auto *game = new Kelvane::Client::Model::Data::BadmintonGame;
        game->setID(id);
        run.game.reset(game);
        run.vm = std::make_unique<BadmintonGameManageViewModel>(game);
        qml = QStringLiteral("BadmintonGameManageView");
    } else {
        auto *game = new Kelvane::Client::Model::Data::TableTennisGame;
        game->setID(id);
        run.game.reset(game);
        run.vm = std::make_unique<TableTennisGameManageViewModel>(game);
        qml = QStringLiteral("TableTennisGameManageView");
    }
    // The take-over and the first poll are answered before anything is pressed.
    QSignalSpy answered(run.vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
    if (!QTest::qWaitFor([&answered] { return answered.size() >= 2; }, 5000) || !run.game->IsActive())
        qFatal("The game %d was not taken over", id);
    run.view = Show(*m_engine, QStringLiteral("qrc:/Kelvane/Views/Games/%1.qml").arg(qml), run.vm.get());
    return run;
}

bool TestRallyPages::Press(Run &run, const char *scope, const char *name)
{
    QSignalSpy answered(run.vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
    if (!Click(*run.view, scope, name)) {
        qWarning("Not pressable: %s %s", scope ? scope : "", name);
        return false;
    }
    return answered.wait(5000);
}

QStringList TestRallyPages::Commands(int id) const
{
    QStringList commands;
    const QString marker = QStringLiteral("=%1").arg(id);
    for (const QJsonValue &entry : m_server->journal().toJson()) {
        QString path = entry.toObject().value(QStringLiteral("path")).toString();
        path = path.mid(path.lastIndexOf(QLatin1Char('/'), path.indexOf(QLatin1Char('?'))) + 1);
        if (path.contains(marker) && !path.startsWith(QLatin1String("getupdate"))
            && !path.startsWith(QLatin1String("managegame")))
            commands << path;
    }
    return commands;
}

bool TestRallyPages::WinsARally(Run &run, bool left)
{
    QQuickView &view = *run.view;
    const char *leftSet = nullptr;
    const char *rightSet = nullptr;
    for (const char *name : {"LeftPlayerControls", "LeftPlayerGameControlsSet", "LeftPlayerGameControls"})
        if (Find(view, name, "PointButton"))
            leftSet = name;
    for (const char *name : {"RightPlayerControls", "RightPlayerGameControlsSet", "RightPlayerGameControls"})
        if (Find(view, name, "PointButton"))
            rightSet = name;
    if (Shown(view, leftSet, "ServeButton")) {
        if (!Press(run, leftSet, "ServeButton"))
            return false;
    } else if (Shown(view, rightSet, "ServeButton")) {
        if (!Press(run, rightSet, "ServeButton"))
            return false;
    }
    return Press(run, left ? leftSet : rightSet, "PointButton");
}

int TestRallyPages::CreatedFromTheForm(int sport)
{
    using namespace Kelvane::Client;
    Settings::Games::SetLastSport(static_cast<Kelvane::Api::Enums::Sport>(sport));
    Settings::Games::SetGameType(Enums::GameType::Manual);
    ViewModels::Live::GameCreateViewModel form(m_app->Games(), m_app->Championships(), m_app->Schedule());
    form.setChampionshipName(QStringLiteral("Friendly"));
    form.setPlayer1Name(QStringLiteral("Reds"));
    form.setPlayer2Name(QStringLiteral("Blues"));
    QSignalSpy created(m_app->Games(), &Model::GameModel::GameCreated);
    form.CreateGameCommand()->Execute({});
    if (!created.wait(5000))
        return 0;
    form.Destroy();
    int id = 0;
    const QJsonObject listed = QJsonDocument::fromJson(m_control->get(QStringLiteral("games/games?typesport=%1").arg(sport)).body).object();
    for (const QJsonValue &game : listed.value(QStringLiteral("Data")).toArray())
        id = std::max(id, game.toObject().value(QStringLiteral("ID")).toInt());
    return id;
}

void TestRallyPages::sideButtonsSendTheShownSide_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("start");
    QTest::newRow("volleyball") << "volleyball" << 107 << "LeftPlayerControls" << "StartGameActionButton";
    QTest::newRow("badminton") << "badminton" << 116 << "LeftPlayerGameControlsSet" << "";
    QTest::newRow("table tennis") << "table tennis" << 112 << "LeftPlayerGameControls" << "StartGameActionButton";
}

void TestRallyPages::sideButtonsSendTheShownSide()
{
    QFETCH(QString, sport);
    QFETCH(int, id);
    QFETCH(QString, set);
    QFETCH(QString, start);
    Run run = Open(sport, id);
    const QByteArray left = set.toLatin1();
    const QByteArray right = QByteArray(left).replace("Left", "Right");
    const QString resume = QStringLiteral("ResumeActionButton");
    if (!start.isEmpty()) {
        QVERIFY(Press(run, nullptr, start.toLatin1().constData()));
        if (sport == QLatin1String("table tennis"))
            QVERIFY(Press(run, nullptr, "StartSetActionButton"));
    }
    const qsizetype before = Commands(id).size();

    // Home on the left: serve, win the rally, then a timeout while home serves.
    QVERIFY(Press(run, left, "ServeButton"));
    QVERIFY(Press(run, left, "PointButton"));
    QVERIFY(Press(run, left, "TimeoutButton"));
    QVERIFY(Press(run, nullptr, resume.toLatin1().constData()));

    // Away on the left: a timeout while home serves, win the rally, then serve.
    run.vm->RotateGameCommand()->Execute({});
    QTRY_COMPARE(run.vm->LeftPlayer(), OpponentSide::Away);
    QTRY_VERIFY(Shown(*run.view, left, "TimeoutButton"));
    QVERIFY(!Shown(*run.view, left, "ServeButton"));
    QVERIFY(Press(run, left, "TimeoutButton"));
    QVERIFY(Press(run, nullptr, resume.toLatin1().constData()));
    QVERIFY(Press(run, right, "ServeButton"));
    QVERIFY(Press(run, left, "PointButton"));
    QVERIFY(Press(run, left, "ServeButton"));

    const QString idName = sport == QLatin1String("volleyball") || sport == QLatin1String("badminton")
        ? QStringLiteral("gameId") : QStringLiteral("gameID");
    const QString ttTimeout = sport == QLatin1String("table tennis") ? QStringLiteral("gameId") : QStringLiteral("gameID");
    const auto sent = [&](const char *word, const QString &param, int side) {
        return QStringLiteral("%1?%2=%3&nomPlayer=%4").arg(QLatin1String(word), param).arg(id).arg(side);
    };
    const QStringList presses = Commands(id).mid(before);
    QCOMPARE(presses, (QStringList{sent("serve", idName, 1), sent("point", QStringLiteral("gameID"), 1),
                                   sent("timeout", ttTimeout, 1),
                                   QStringLiteral("resume?%1=%2").arg(ttTimeout).arg(id),
                                   sent("timeout", ttTimeout, 2),
                                   QStringLiteral("resume?%1=%2").arg(ttTimeout).arg(id),
                                   sent("serve", idName, 1), sent("point", QStringLiteral("gameID"), 2),
                                   sent("serve", idName, 2)}));
    run.vm->Destroy();
}

void TestRallyPages::matchToTheEndThroughThePage_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sets");
    // Whether each set won on points stands complete until the operator ends it.
    QTest::addColumn<bool>("manualSets");
    // Volleyball plays the three sets it needs to win; beach volleyball and the others two.
    QTest::newRow("volleyball") << "volleyball" << 107 << 3 << false;
    QTest::newRow("beach volleyball") << "volleyball" << 108 << 2 << false;
    QTest::newRow("badminton") << "badminton" << 116 << 2 << false;
    QTest::newRow("table tennis") << "table tennis" << 112 << 3 << false;
    QTest::newRow("teqball") << "table tennis" << 113 << 2 << false;
    // Created from the form (a negative id: the sport), whose features ask for manual sets; the
    // sets to win are the configuration's.
    QTest::newRow("table tennis from the form") << "table tennis" << -10 << 0 << true;
    QTest::newRow("teqball from the form") << "table tennis" << -1027 << 0 << true;
}

void TestRallyPages::matchToTheEndThroughThePage()
{
    QFETCH(QString, sport);
    QFETCH(int, id);
    QFETCH(int, sets);
    QFETCH(bool, manualSets);
    // The form saves its choices with the settings: not in the user's own.
    const Kelvane::Platform::ScopedLocalSettingsFile settings;
    if (id < 0) {
        id = CreatedFromTheForm(-id);
        QVERIFY(id > 0);
    }
    Run run = Open(sport, id);
    if (sets == 0)
        sets = run.game->Config()->WinSet();
    QVERIFY(sets > 0);
    QQuickView &view = *run.view;
    if (Shown(view, nullptr, "StartGameActionButton"))
        QVERIFY(Press(run, nullptr, "StartGameActionButton"));
    int setsEnded = 0;
    for (int rally = 0; rally < 400 && !run.game->IsComplete(); ++rally) {
        if (Shown(view, nullptr, "CompleteSetActionButton")) {
            // A set won on points: the sides offer nothing until it is ended.
            for (const char *set : {"LeftPlayerGameControls", "RightPlayerGameControls"})
                for (const char *button : {"ServeButton", "PointButton", "TimeoutButton"})
                    QVERIFY2(!Shown(view, set, button), button);
            QVERIFY(Press(run, nullptr, "CompleteSetActionButton"));
            ++setsEnded;
            if (run.game->IsComplete())
                break;
        }
        if (Shown(view, nullptr, "StartSetActionButton"))
            QVERIFY(Press(run, nullptr, "StartSetActionButton"));
        QVERIFY(WinsARally(run, true));
    }
    QVERIFY(run.game->IsComplete());
    // Each set the operator ended, the deciding one too; without manual sets each ended itself.
    QCOMPARE(setsEnded, manualSets ? sets : 0);
    QCOMPARE(run.game->property("MatchScoreHome").toString(), QString::number(sets));
    QCOMPARE(run.game->property("MatchScoreAway").toString(), QStringLiteral("0"));
    QTRY_COMPARE(TextOf(view, "GameStatusPopup"), Kelvane::Client::Resources::Game::Popup_MatchComplete());
    QVERIFY(Find(view, nullptr, "GameStatusPopup")->isVisible());
    for (const char *flow : {"StartGameActionButton", "StartSetActionButton", "CompleteSetActionButton",
                             "ResumeActionButton"})
        QVERIFY(!Shown(view, nullptr, flow));
    run.vm->Destroy();
}

void TestRallyPages::boardsFollowTheAnswers_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("serveMarker");
    QTest::newRow("volleyball scaled") << "volleyball" << 109 << "Volleyball/ScaledScoreboardView" << false;
    QTest::newRow("volleyball full HD") << "volleyball" << 109 << "Volleyball/FullHDScoreboardView" << false;
    QTest::newRow("volleyball colourful") << "volleyball" << 109 << "Volleyball/ColorfulScoreboardView" << true;
    QTest::newRow("badminton") << "badminton" << 116 << "Badminton/BadmintonScoreboardView" << true;
    QTest::newRow("table tennis") << "table tennis" << 113 << "TableTennis/TableTennisScoreboardFullView" << true;
}

void TestRallyPages::boardsFollowTheAnswers()
{
    QFETCH(QString, sport);
    QFETCH(int, id);
    QFETCH(QString, board);
    QFETCH(bool, serveMarker);
    Run run = Open(sport, id);
    if (Shown(*run.view, nullptr, "StartGameActionButton"))
        QVERIFY(Press(run, nullptr, "StartGameActionButton"));
    if (Shown(*run.view, nullptr, "StartSetActionButton"))
        QVERIFY(Press(run, nullptr, "StartSetActionButton"));

    BoardSession session(run.game.get());
    std::unique_ptr<BaseScoreboardViewModel> boardVm;
    if (sport == QLatin1String("volleyball"))
        boardVm.reset(VolleyballScoreboardViewModel::Create(&session));
    else if (sport == QLatin1String("badminton"))
        boardVm.reset(BadmintonScoreboardViewModel::Create(&session));
    else
        boardVm.reset(TableTennisScoreboardViewModel::Create(&session));
    auto boardView = Show(*m_engine, QStringLiteral("qrc:/Kelvane/Views/Scoreboard/%1.qml").arg(board), boardVm.get());
    const QString before = run.game->property("ScoreHome").toString();

    QVERIFY(WinsARally(run, true));
    const QString after = run.game->property("ScoreHome").toString();
    QVERIFY(after != before);
    QTRY_COMPARE(TextOf(*boardView, "LeftScoreBlock"), after);
    QCOMPARE(TextOf(*boardView, "RightScoreBlock"), run.game->property("ScoreAway").toString());
    QCOMPARE(TextOf(*boardView, "LeftMatchScoreBlock"), QStringLiteral("0"));
    // The rally's winner serves next: home, on the left.
    QQuickItem *leftServe = Find(*boardView, nullptr, "LeftServeBlock");
    QQuickItem *rightServe = Find(*boardView, nullptr, "RightServeBlock");
    QVERIFY(leftServe && rightServe);
    QTRY_COMPARE(leftServe->isVisible(), serveMarker);
    QVERIFY(!rightServe->isVisible());

    boardVm->Destroy();
    boardView.reset();
    run.vm->Destroy();
}

void TestRallyPages::picturesInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ru") << QStringLiteral("ru");
}

// Each page during play (a set won, points on both sides, the left side to serve) at the client's
// window size, and each board look with the score and the serve marker after an answer, in the
// chosen language. The pictures come from the client's window (pages) and from test_board_layout (boards).
void TestRallyPages::picturesInBothLanguages()
{
    using Kelvane::Client::Services::StringService;
    QFETCH(QString, language);
    // The language is stored with the settings: not in the user's own.
    const Kelvane::Platform::ScopedLocalSettingsFile settings;
    StringService::SetLanguageCode(language);
    const auto english = qScopeGuard([] { StringService::SetLanguageCode(QStringLiteral("en")); });
    // The games as seeded: the tests above have played theirs.
    m_server->resetToSeed();
    struct Board
    {
        QString type;
        QString picture;
        bool serveMarker;
    };
    struct Case
    {
        QString sport;
        int id;
        QString serve;
        QList<Board> boards;
    };
    namespace Texts = Kelvane::Client::Resources::Games;
    const QList<Case> cases{
        {QStringLiteral("volleyball"), 107, Texts::Volley::Serve(),
         {{QStringLiteral("Volleyball.ScaledScoreboardView"), QStringLiteral("volleyball-board-scaled"), false},
          {QStringLiteral("Volleyball.FullHDScoreboardView"), QStringLiteral("volleyball-board-fullhd"), false},
          {QStringLiteral("Volleyball.ColorfulScoreboardView"), QStringLiteral("volleyball-board-colorful"), true}}},
        {QStringLiteral("badminton"), 116, Texts::Badminton::Serve(),
         {{QStringLiteral("Badminton.BadmintonScoreboardView"), QStringLiteral("badminton-board"), true}}},
        {QStringLiteral("table tennis"), 112, Texts::Tennis::Serve(),
         {{QStringLiteral("TableTennis.TableTennisScoreboardFullView"), QStringLiteral("tabletennis-board"), true}}},
    };

    for (const Case &sport : cases) {
        Run run = Open(sport.sport, sport.id);
        QQuickView &view = *run.view;
        // The client's own window size.
        QVERIFY(Resize(view, 1280, 800));
        // The rallies of the match as the page leads it: the game's and the sets' starts first.
        const auto rally = [&](bool left) {
            for (const char *flow : {"StartGameActionButton", "CompleteSetActionButton", "StartSetActionButton"})
                if (Shown(view, nullptr, flow) && !Press(run, nullptr, flow))
                    return false;
            return WinsARally(run, left);
        };
        for (int i = 0; i < 40 && run.game->property("MatchScoreHome").toString() != QLatin1String("1"); ++i)
            QVERIFY(rally(true));
        QCOMPARE(run.game->property("MatchScoreHome").toString(), QStringLiteral("1"));
        for (const bool left : {true, true, false, true})
            QVERIFY(rally(left));
        QCOMPARE(run.game->property("ScoreHome").toString(), QStringLiteral("3"));
        QCOMPARE(run.game->property("ScoreAway").toString(), QStringLiteral("1"));
        // The rally's winner is to serve next; both sides may call a timeout.
        QTRY_VERIFY(Shown(view, "LeftSide", "ServeButton") && !Shown(view, "RightSide", "ServeButton"));
        QVERIFY(Shown(view, "LeftSide", "TimeoutButton") && Shown(view, "RightSide", "TimeoutButton"));

        QTRY_COMPARE(TextOf(view, "LeftScoreBlock"), QStringLiteral("3"));
        QVERIFY(!TextOf(view, "ScoreHistoryBlock").isEmpty());
        QVERIFY(Find(view, nullptr, "LeftPlayerServeIndicator")->isVisible());
        QVERIFY(!Find(view, nullptr, "RightPlayerServeIndicator")->isVisible());
        // The page speaks the chosen language, and nothing the operator presses is cut off.
        QCOMPARE(Find(view, "LeftSide", "ServeButton")->property("text").toString(), sport.serve);
        QVERIFY2(OutsideTheWindow(view, view.contentItem()).isEmpty(),
                 qPrintable(OutsideTheWindow(view, view.contentItem()).join(u' ')));
        // The page's own picture is taken from the client's window, by the layout check.

        BoardSession session(run.game.get());
        ScoreboardWindows::Install(m_engine.get(), &session);
        for (const Board &look : sport.boards) {
            std::unique_ptr<ScoreboardWindow> board(ScoreboardWindows::Open(look.type));
            QVERIFY(board && board->rootObject());
            QVERIFY(QTest::qWaitForWindowExposed(board.get()));
            QVERIFY(rally(true));
            QTRY_COMPARE(TextOf(*board, "LeftScoreBlock"), run.game->property("ScoreHome").toString());
            QCOMPARE(TextOf(*board, "RightScoreBlock"), QStringLiteral("1"));
            QCOMPARE(TextOf(*board, "LeftMatchScoreBlock"), QStringLiteral("1"));
            QTRY_COMPARE(Find(*board, nullptr, "LeftServeBlock")->isVisible(), look.serveMarker);
            QVERIFY(!Find(*board, nullptr, "RightServeBlock")->isVisible());
            // Everything stays inside the window down to its smallest size (a board beside the
            // main window on one screen gets little more).
            QVERIFY(Resize(*board, ScoreboardWindow::MinimumWidth, ScoreboardWindow::MinimumHeight));
            QVERIFY2(OutsideTheWindow(*board, board->contentItem()).isEmpty(),
                     qPrintable(look.picture + QLatin1Char(' ') + OutsideTheWindow(*board, board->contentItem()).join(u' ')));
            QVERIFY(Resize(*board, 1280, 720));
            QVERIFY2(OutsideTheWindow(*board, board->contentItem()).isEmpty(),
                     qPrintable(look.picture + QLatin1Char(' ') + OutsideTheWindow(*board, board->contentItem()).join(u' ')));
        }
        run.vm->Destroy();
    }
}

QTEST_MAIN(TestRallyPages)
#include "tst_rallypages.moc"
