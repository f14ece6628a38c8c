// What the sixteen management pages bind in common, page by page: the score-history line only on
// the pages that show one, and the top bar's time-pause item on the hockey page alone. Each page
// runs over a real record of its sport against the scripted league.
#include "../../support/QuickItems.h"
#include "../../support/SportViewModelHarness.h"

#include "client/commands/ICommand.h"
#include "client/composition/QmlTypes.h"
#include "client/model/gameservices/GameService.h"
#include "platform/ManualDispatcherTimer.h"
#include "client/model/data/BadmintonGame.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/BilliardGame.h"
#include "client/model/data/BoxingGame.h"
#include "client/model/data/CricketGame.h"
#include "client/model/data/DartsGame.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/model/data/KabaddiGame.h"
#include "client/model/data/RoundsGame.h"
#include "client/model/data/SoccerGame.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/data/TennisGame.h"
#include "client/model/data/VolleyballGame.h"
#include "client/viewmodels/games/BadmintonGameManageViewModel.h"
#include "client/viewmodels/games/BasketballGameManageViewModel.h"
#include "client/viewmodels/games/BilliardGameManageViewModel.h"
#include "client/viewmodels/games/BoxingGameManageViewModel.h"
#include "client/viewmodels/games/CricketGameManageViewModel.h"
#include "client/viewmodels/games/DartsGameManageViewModel.h"
#include "client/viewmodels/games/FutsalGameManageViewModel.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "client/viewmodels/games/IceBasketballGameManageViewModel.h"
#include "client/viewmodels/games/KabaddiGameManageViewModel.h"
#include "client/viewmodels/games/PenaltySeriesGameManageViewModel.h"
#include "client/viewmodels/games/RoundsGameManageViewModel.h"
#include "client/viewmodels/games/SoccerGameManageViewModel.h"
#include "client/viewmodels/games/TableTennisGameManageViewModel.h"
#include "client/viewmodels/games/TennisGameManageViewModel.h"
#include "client/viewmodels/games/VolleyballGameManageViewModel.h"

#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Links the static QML module into this executable; the tests load its pages by their qrc:/Kelvane
// path.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace Kelvane::Client::Model::Data;
using namespace Kelvane::Client::ViewModels::Games;

namespace {

// One sport's view model running over its fixture, whatever its types.
struct Running
{
    // Owns the typed harness without naming its type, as a shared_ptr<void> still destroys the
    // object it was made from. The raw pointers below lead to objects reached through the harness,
    // so they may be used only while a copy of this struct is alive.
    std::shared_ptr<void> Harness;
    QObject *ViewModel = nullptr;
    bool Started = false;
    ScriptedLeague *League = nullptr;
    Kelvane::Client::Model::GameServices::GameService *Service = nullptr;
};

// Every record comes with sets or overs behind it (the cricket record keeps its overs' runs).
QJsonObject WithHistory(QJsonObject changes)
{
    // These entries overwrite any of the same name in the caller's changes. The sets read 6:4 and
    // 3:6, the overs 7 and 5 runs.
    changes.insert(QStringLiteral("Score1Sets"), QJsonObject{{"1", 6}, {"2", 3}});
    changes.insert(QStringLiteral("Score2Sets"), QJsonObject{{"1", 4}, {"2", 6}});
    changes.insert(QStringLiteral("PointsInOver1"), QJsonObject{{"1", 7}});
    changes.insert(QStringLiteral("PointsInOver2"), QJsonObject{{"1", 5}});
    return changes;
}

// Each instance has the same signature, so a table row can hold it as a plain function pointer.
// The view model type must offer ScoreHistory() and Model().
template <class TViewModel, class TGame>
Running Run(const QString &fixture, const QJsonObject &changes)
{
    auto harness = std::make_shared<SportViewModelHarness<TViewModel, TGame>>(fixture, WithHistory(changes));
    // The answers of some sports carry no history: their records take it in a copy of the common
    // fields, as the boards' copies are made.
    if (harness->Vm->ScoreHistory().isEmpty()) {
        const auto donor = FixtureRecord<HockeyGame>(QStringLiteral("hockey.json"), WithHistory({}));
        // The qualified name calls the base class's Update even where the sport's record has its
        // own. The donor is a hockey record, so only what both share as Game can be taken over.
        static_cast<Game *>(harness->Game.get())->Game::Update(static_cast<const Game *>(donor.get()));
    }
    return {harness, harness->Vm.get(), harness->Started, harness->League.get(), harness->Vm->Model()};
}

// One page under test. Name becomes the row's tag in the test output, and the rest says how to
// start the page and what it must show.
struct PageRow
{
    const char *Name;
    // The QML file's name without its ending, put into the qrc path by the tests.
    const char *Page;
    const char *Fixture;
    // Hides the sport's view model and record types behind one signature, so the tests need no
    // templates.
    Running (*Start)(const QString &, const QJsonObject &);
    // The page's own status, so that the top bar offers what it offers in play.
    int PlayingStatus;
    // False does not mean that the record has no history: the test demands one on every row, so a
    // hidden line is the page's own choice.
    bool ShowsScoreHistory;
    bool OffersTimePause;
    // One of the sport's own commands, and whether it takes a side.
    const char *Command;
    // When true, the command is executed for the home side; otherwise it gets an empty QVariant.
    bool WithSide;
};

// Leaves StatusGame out of the changes, so the record keeps the status of its fixture.
constexpr int NoStatus = -1;

// Both tests run once per row, so a further page needs only a row here. The order carries no
// meaning, but the tests receive a row by its index.
const PageRow Pages[] = {
    {"basketball", "BasketballGameManageView", "basketball.json", &Run<BasketballGameManageViewModel, BasketballGame>, 1, true, false, "StartGameCommand", false},
    {"ice basketball", "IceBasketballGameManageView", "basketballice.json", &Run<IceBasketballGameManageViewModel, IceBasketballGame>, 1, true, false, "FourPointCommand", true},
    {"hockey", "HockeyGameManageView", "hockey.json", &Run<HockeyGameManageViewModel, HockeyGame>, 1, true, true, "PauseGameCommand", false},
    {"soccer", "SoccerGameManageView", "soccer.json", &Run<SoccerGameManageViewModel, SoccerGame>, 1, true, false, "GoalCommand", true},
    {"futsal", "FutsalGameManageView", "futsal.json", &Run<FutsalGameManageViewModel, FutsalGame>, 1, true, false, "TimeoutCommand", false},
    {"penalty series", "PenaltySeriesGameManageView", "futsal.json", &Run<PenaltySeriesGameManageViewModel, FutsalGame>, 1, false, false, "FirstShootCommand", true},
    {"volleyball", "VolleyballGameManageView", "volleyball.json", &Run<VolleyballGameManageViewModel, VolleyballGame>, NoStatus, true, false, "StartCommand", false},
    {"tennis", "TennisGameManageView", "tennis.json", &Run<TennisGameManageViewModel, TennisGame>, NoStatus, false, false, "PointCommand", true},
    {"table tennis", "TableTennisGameManageView", "tennistable.json", &Run<TableTennisGameManageViewModel, TableTennisGame>, NoStatus, true, false, "CompleteSetCommand", false},
    {"badminton", "BadmintonGameManageView", "badminton.json", &Run<BadmintonGameManageViewModel, BadmintonGame>, NoStatus, true, false, "PointCommand", true},
    {"billiard", "BilliardGameManageView", "billiard.json", &Run<BilliardGameManageViewModel, BilliardGame>, NoStatus, true, false, "MissCommand", true},
    {"boxing", "BoxingGameManageView", "boxing.json", &Run<BoxingGameManageViewModel, BoxingGame>, NoStatus, false, false, "StartPeriodCommand", false},
    {"darts", "DartsGameManageView", "darts.json", &Run<DartsGameManageViewModel, DartsGame>, NoStatus, true, false, "ThrowCommand", true},
    {"cricket", "CricketGameManageView", "cricket.json", &Run<CricketGameManageViewModel, CricketGame>, NoStatus, false, false, "ServeCommand", true},
    {"kabaddi", "KabaddiGameManageView", "kabaddi.json", &Run<KabaddiGameManageViewModel, KabaddiGame>, NoStatus, false, false, "AttackCommand", true},
    {"rounds", "RoundsGameManageView", "rounds.json", &Run<RoundsGameManageViewModel, RoundsGame>, NoStatus, true, false, "DrawCommand", false},
};

} // namespace

// Runs two checks over every row of Pages: what a page shows for a game in play, and how it tells
// a refused command or poll. Both start the view model first, then show the page on it and look
// items up by name.
class TestPageBindings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The style has to be chosen before the first page that uses Qt Quick Controls is loaded,
        // and the types registered before an engine meets them, so both happen once ahead of all
        // rows.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Kelvane::Client::Helpers::QmlTypes::Register();
    }
    void eachPageShowsWhatItsSportHas_data();
    void eachPageShowsWhatItsSportHas();
    void eachPageShowsARefusal_data();
    void eachPageShowsARefusal();
};

void TestPageBindings::eachPageShowsWhatItsSportHas_data()
{
    // The column carries the index, a type that QFETCH handles without further registration; the
    // test fetches the row from Pages itself.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Pages)); ++i)
        QTest::newRow(Pages[i].Name) << i;
}

void TestPageBindings::eachPageShowsWhatItsSportHas()
{
    QFETCH(int, row);
    const PageRow &page = Pages[row];
    // A broken binding only prints a warning and leaves the page standing. This turns such
    // warnings into failures, and it must come before the page is loaded to catch those from
    // loading.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|TypeError|Binding loop|QML ")));
    QJsonObject changes;
    if (page.PlayingStatus != NoStatus)
        changes.insert(QStringLiteral("StatusGame"), page.PlayingStatus);
    const Running running = page.Start(QString::fromLatin1(page.Fixture), changes);
    QVERIFY(running.Started);
    // Read by name through the meta-object, since the view model's type is not known here.
    const QString history = running.ViewModel->property("ScoreHistory").toString();
    // Rules out that a page hides its line merely because there is nothing to show.
    QVERIFY(!history.isEmpty());

    // Declaration order matters: the view goes first on return, then the engine, and the view
    // model held by running last, so no binding outlives what it reads.
    QQmlEngine engine;
    const auto view = QuickItems::Show(engine, QStringLiteral("qrc:/Kelvane/Views/Games/%1.qml").arg(QLatin1String(page.Page)),
                                       running.ViewModel);
    // Every page must contain the item, even those that keep it hidden; just its visibility and
    // text differ.
    QQuickItem *line = QuickItems::Find(*view, nullptr, "ScoreHistoryBlock");
    QVERIFY(line);
    QCOMPARE(line->isVisible(), page.ShowsScoreHistory);
    if (page.ShowsScoreHistory)
        QCOMPARE(line->property("text").toString(), history);
    QQuickItem *bar = QuickItems::Find(*view, nullptr, "TopPanel");
    QVERIFY(bar);
    QCOMPARE(bar->property("isTimePauseAvailable").toBool(), page.OffersTimePause);
}

void TestPageBindings::eachPageShowsARefusal_data()
{
    // The same rows serve both tests, so no page can be covered by one and left out of the other.
    eachPageShowsWhatItsSportHas_data();
}

// A command of the sport that the service refuses is told on the page until a command is accepted:
// the polls' answers in between leave it. A refused poll is told until the next good answer.
void TestPageBindings::eachPageShowsARefusal()
{
    QFETCH(int, row);
    const PageRow &page = Pages[row];
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|TypeError|Binding loop|QML ")));
    const Running running = page.Start(QString::fromLatin1(page.Fixture), {});
    QVERIFY(running.Started);
    QQmlEngine engine;
    const auto view = QuickItems::Show(engine, QStringLiteral("qrc:/Kelvane/Views/Games/%1.qml").arg(QLatin1String(page.Page)),
                                       running.ViewModel);
    QQuickItem *notice = QuickItems::Find(*view, nullptr, "ErrorNoticeBlock");
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    // The harness's timer fires only when told to, so no poll can slip in between the steps below.
    // The cast gives null if the service runs on another kind of timer.
    auto *poll = qobject_cast<Kelvane::Platform::ManualDispatcherTimer *>(running.Service->UpdateTimer());
    QVERIFY(poll);
    // Fires one poll and runs the event loop for up to five seconds until the service accepts the
    // answer. The spy is connected before the timer fires, so it is listening when the answer
    // comes.
    const auto polled = [&running, poll] {
        QSignalSpy answered(running.Service, &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
        return poll->Fire() && answered.wait(5000);
    };

    // The refusal is set before the command is sent and is used up by that one request; the poll
    // and the undo that follow are accepted without further scripting.
    running.League->Answer(ScriptedLeague::Refused(QStringLiteral("Not now"), 4));
    auto *command = running.ViewModel->property(page.Command).value<Kelvane::Client::Commands::ICommand *>();
    QVERIFY(command);
    command->Execute(page.WithSide ? QVariant::fromValue(OpponentSide::Home) : QVariant());
    // The answer comes back through the event loop, so the notice is awaited rather than checked
    // at once.
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 5000);
    QVERIFY2(notice->property("text").toString().contains(QStringLiteral("Not now")), qPrintable(notice->property("text").toString()));
    // Counted before any poll is fired: the refused command went out once and was not repeated.
    QCOMPARE(running.League->Received().size(), 1);
    QVERIFY(polled());
    // An accepted poll must leave the command's refusal standing; otherwise the user would lose
    // the message at the next poll.
    QVERIFY(notice->isVisible());

    // The next command accepted clears it.
    running.ViewModel->property("UndoCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
    // Undo exists on every view model here, so the same accepted command serves all rows.
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 5000);

    running.League->Answer(ScriptedLeague::Refused(QStringLiteral("Busy"), 9));
    // Fired directly, because polled() waits for an accepted answer and this one is refused; the
    // notice itself is the sign that it arrived.
    QVERIFY(poll->Fire());
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 5000);
    QVERIFY(polled());
    // Unlike the command's refusal above, a poll's refusal ends with the next accepted poll. The
    // plain check means that the notice has to be gone by the time polled() returns.
    QVERIFY(!notice->isVisible());
}

// Showing pages takes a GUI application, which this macro creates, unlike the guiless one of the
// logging tests.
QTEST_MAIN(TestPageBindings)
#include "tst_pagebindings.moc"
