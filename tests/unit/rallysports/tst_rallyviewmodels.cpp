// The volleyball, badminton and table tennis view models on real records: each side's state and
// the flow flags for every rule, the names a record change raises, a swap done twice, and what
// every command logs and sends.
#include "../../support/GameManageFakes.h"
#include "../hockey/ActionLogCapture.h"
#include "RallyCases.h"

#include "client/commands/ICommand.h"
#include "client/resources/Game.h"
#include "client/viewmodels/games/BadmintonGameManageViewModel.h"
#include "client/viewmodels/games/TableTennisGameManageViewModel.h"
#include "client/viewmodels/games/VolleyballGameManageViewModel.h"
#include "platform/LocalSettingsStore.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::ViewModels::Games::BadmintonGameManageViewModel;
using Kelvane::Client::ViewModels::Games::BaseGameManageViewModel;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::TableTennisGameManageViewModel;
using Kelvane::Client::ViewModels::Games::VolleyballGameManageViewModel;
using RallyCases::OpponentSide;

// The data columns below hold these structs in a QVariant, which needs them known to the meta-type
// system. The macro has to stand at global scope, hence its place before the unnamed namespace.
Q_DECLARE_METATYPE(RallyCases::StateCase)
Q_DECLARE_METATYPE(RallyCases::NoticeCase)
Q_DECLARE_METATYPE(RallyCases::CommandCase)

namespace {

// The sport's fixture record in a given state, answered alike by the league, with its view model.
class Page
{
public:
    // Open hands pages out as pointers to this base, so they are deleted through it. Without a
    // virtual destructor the view model's Destroy in ~SportPage would not run.
    virtual ~Page() = default;
    virtual BaseGameManageViewModel *ViewModel() const = 0;
    virtual QObject *Record() const = 0;
    ScriptedLeague *League() const { return m_league.get(); }
    const QStringList &ShellEvents() const { return m_shell.Events; }
    // Runs a command of the view model by its property name.
    void Execute(const char *command, const QVariant &parameter = {}) const
    {
        // An unknown property name reads as an invalid QVariant and so gives a null command, and
        // the message then shows the name. A failed check returns from Execute alone: the row is
        // marked as failed, but the calling test goes on.
        auto *relay = ViewModel()->property(command).value<ICommand *>();
        QVERIFY2(relay, command);
        relay->Execute(parameter);
    }

protected:
    // Base members are destroyed after those of SportPage, so the league, shell and session
    // outlive the view model, which is given pointers to the last two.
    std::unique_ptr<ScriptedLeague> m_league;
    FakeShell m_shell;
    FakeSession m_session;
};

template <class VM>
class SportPage : public Page
{
public:
    SportPage(const QString &fixture, const QJsonObject &changes)
    {
        // The league has to be running before the view model is built, as its take-over needs an
        // answer. League and record start from the same fixture and the same changes, so the
        // answers bring no other state than the one the test asked for.
        m_league = StartLeague(FixtureData(fixture, changes));
        m_game = FixtureRecord<typename VM::Record>(fixture, changes);
        m_vm = std::make_unique<VM>(m_game.get(), GameManageContext{&m_shell, &m_session});
        // The take-over and the first poll are answered with the same state.
        QSignalSpy answered(m_vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
        // The wait runs the event loop until both answers are in; a test that read the page
        // earlier could still see them arrive and change it. A constructor has no way to report a
        // failed row, so a silent league ends the whole run.
        if (!QTest::qWaitFor([&answered] { return answered.size() >= 2; }))
            qFatal("The league did not answer the take-over");
        // Forgets the requests of the opening. commandsLogAndSend compares the full list of paths,
        // and sideUnknownSendsNothing expects it to be empty.
        m_league->Clear();
    }
    ~SportPage() override
    {
        // Both calls come while the view model, the record and the shell are still alive: the body
        // of a destructor runs before any member is freed.
        m_shell.AnswerAllNo();
        m_vm->Destroy();
    }
    BaseGameManageViewModel *ViewModel() const override { return m_vm.get(); }
    QObject *Record() const override { return m_game.get(); }

private:
    // Declared before the view model and therefore destroyed after it, since the view model is
    // built on a plain pointer to this record.
    std::unique_ptr<typename VM::Record> m_game;
    std::unique_ptr<VM> m_vm;
};

// Any name but the first two opens table tennis, so a new sport needs its own branch here before
// its rows are added. The changes overwrite fields of the sport's fixture.
std::unique_ptr<Page> Open(const QString &sport, const QJsonObject &changes = {})
{
    if (sport == QLatin1String("volleyball"))
        return std::make_unique<SportPage<VolleyballGameManageViewModel>>(QStringLiteral("volleyball.json"), changes);
    if (sport == QLatin1String("badminton"))
        return std::make_unique<SportPage<BadmintonGameManageViewModel>>(QStringLiteral("badminton.json"), changes);
    return std::make_unique<SportPage<TableTennisGameManageViewModel>>(QStringLiteral("tennistable.json"), changes);
}

// Turns a case into the fields of an answer. A complete match served by Away, for instance, gives
// Status 4 and ServePlayer 2, a running one Status 2. The case's swapped flag is left out, because
// the swap belongs to the view model and statesAndFlags makes it with a command.
QJsonObject StateOf(const RallyCases::StateCase &c)
{
    return QJsonObject{{"ID", 1234},
                       {"Status", c.complete ? 4 : 2},
                       {"StatusGame", c.gameStatus},
                       {"PeriodStatus", c.periodStatus},
                       {"ServePlayer", int(c.server)}};
}

// Enum values become their number, so an expected table may hold either the enum or a plain int:
// both give "2" for the value 2. Other types use their usual text, such as "true" for a bool.
QString ValueText(const QVariant &value)
{
    return value.metaType().flags().testFlag(QMetaType::IsEnumeration) ? QString::number(value.toInt())
                                                                       : value.toString();
}

// Every property whose name holds Left or Right, with its value as text.
QMap<QString, QString> SideValues(const QObject *object)
{
    // A map compares by content, so two snapshots of the page can be checked against each other in
    // one step, whatever the order of the properties.
    QMap<QString, QString> values;
    const QMetaObject *meta = object->metaObject();
    // Counting from 0 takes in the inherited properties too, so values of the base view model are
    // part of the snapshot. A value with no text form, such as an object pointer, reads as empty
    // and adds just its name.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        if (name.contains(QLatin1String("Left")) || name.contains(QLatin1String("Right")))
            values.insert(name, ValueText(meta->property(i).read(object)));
    }
    return values;
}

} // namespace

// Each test function opens a page of its own, local to the function, so no state passes from one
// row to the next. The page is gone before cleanup runs.
class TestRallyViewModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void statesAndFlags_data();
    void statesAndFlags();
    void statusText_data();
    void statusText();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void swapTwiceRestoresEverything_data();
    void swapTwiceRestoresEverything();
    void commandsLogAndSend_data();
    void commandsLogAndSend();
    void sideUnknownSendsNothing_data();
    void sideUnknownSendsNothing();
    void boardByStoredLook_data();
    void boardByStoredLook();

private:
    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<ActionLogCapture> m_log;
};

void TestRallyViewModels::init()
{
    // Made anew for each row and before the test opens its page, so that both are in place when
    // the view model is built.
    m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
    m_log = std::make_unique<ActionLogCapture>();
}

void TestRallyViewModels::cleanup()
{
    // Runs after a failed row as well, and releases the two in the reverse order of init.
    m_log.reset();
    m_timers.reset();
}

void TestRallyViewModels::statesAndFlags_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<RallyCases::StateCase>("state");
    // The sport goes in front of the case name, which keeps rows apart when two sports have a case
    // of the same name.
    const auto add = [](const char *sport, const QList<RallyCases::StateCase> &cases) {
        for (const RallyCases::StateCase &c : cases)
            QTest::addRow("%s: %s", sport, c.name) << QString::fromLatin1(sport) << c;
    };
    add("volleyball", RallyCases::Volleyball());
    add("badminton", RallyCases::Badminton());
    add("table tennis", RallyCases::TableTennis());
}

void TestRallyViewModels::statesAndFlags()
{
    QFETCH(QString, sport);
    QFETCH(RallyCases::StateCase, state);
    const auto page = Open(sport, StateOf(state));
    // The swap is made after the opening answers are in, through the same command the page offers,
    // and the next check proves it took place. A swap that fails is thus reported as such and not
    // as a wrong flag further down.
    if (state.swapped)
        page->Execute("RotateGameCommand");
    QCOMPARE(page->ViewModel()->LeftPlayer(), state.swapped ? OpponentSide::Away : OpponentSide::Home);
    for (auto it = state.expected.cbegin(); it != state.expected.cend(); ++it) {
        // A misspelt key gives an invalid value and fails with its name, apart from a property
        // that exists but holds the wrong value. Properties a case does not list are not checked.
        const QVariant actual = page->ViewModel()->property(it.key().toLatin1().constData());
        QVERIFY2(actual.isValid(), qPrintable(it.key()));
        QCOMPARE(ValueText(actual), ValueText(it.value()));
    }
}

void TestRallyViewModels::statusText_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("gameStatus");
    QTest::addColumn<QString>("text");
    // The expected texts come from the same resources as the page's, so the rows hold in any
    // language.
    const QString timeout = Kelvane::Client::Resources::Game::Popup_Timeout();
    const QString complete = Kelvane::Client::Resources::Game::Popup_MatchComplete();
    QTest::newRow("volleyball timeout") << "volleyball" << false << 5 << timeout;
    // Completion wins over the timeout: the game status is still 5, but Status 4 decides the text.
    QTest::newRow("volleyball complete in a timeout") << "volleyball" << true << 5 << complete;
    QTest::newRow("volleyball rally") << "volleyball" << false << 1 << "";
    QTest::newRow("badminton timeout") << "badminton" << false << 5 << timeout;
    QTest::newRow("badminton first serve") << "badminton" << false << 0 << "";
    // Table tennis has its own numbering, in which a timeout is 3 and not 5 as in the other two
    // sports.
    QTest::newRow("table tennis timeout") << "table tennis" << false << 3 << timeout;
    // Game status 10 alone gives no text. The next row has the same 10 and differs by Status 4,
    // which brings the text for a complete match.
    QTest::newRow("table tennis match over, not complete") << "table tennis" << false << 10 << "";
    QTest::newRow("table tennis complete") << "table tennis" << true << 10 << complete;
}

void TestRallyViewModels::statusText()
{
    QFETCH(QString, sport);
    QFETCH(bool, complete);
    QFETCH(int, gameStatus);
    QFETCH(QString, text);
    const auto page = Open(sport, {{"Status", complete ? 4 : 2}, {"StatusGame", gameStatus}, {"PeriodStatus", 12}});
    QCOMPARE(page->ViewModel()->property("GameStatusText").toString(), text);
}

void TestRallyViewModels::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<RallyCases::NoticeCase>("notice");
    const auto add = [](const char *sport, const QList<RallyCases::NoticeCase> &cases) {
        for (const RallyCases::NoticeCase &c : cases)
            QTest::addRow("%s: %s", sport, c.name) << QString::fromLatin1(sport) << c;
    };
    // Volleyball and badminton share one builder of cases, and its flag marks where they differ.
    add("volleyball", RallyCases::VolleyNotices(true));
    add("badminton", RallyCases::VolleyNotices(false));
    add("table tennis", RallyCases::TableTennisNotices());
}

void TestRallyViewModels::recordChangesAreForwarded()
{
    QFETCH(QString, sport);
    QFETCH(RallyCases::NoticeCase, notice);
    const auto page = Open(sport);
    // Attached after the opening, so the names raised by the first answers are not counted.
    QSignalSpy spy(page->ViewModel(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // The record is known here as a plain QObject, so its signal is raised by name. No value
    // changes: the test is about the forwarding alone. The event loop does not run before the
    // comparison, so the view model has to forward at once.
    QMetaObject::invokeMethod(page->Record(), "PropertyChanged", Q_ARG(QString, notice.recordProperty));
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    // Compares the whole list, so a missing, extra or repeated name fails, and so does a different
    // order.
    QCOMPARE(names, notice.raised);
}

void TestRallyViewModels::swapTwiceRestoresEverything_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<QStringList>("sportNames");
    const QStringList serve = {"IsLeftPlayerServe", "IsRightPlayerServe", "LeftPlayerState", "RightPlayerState"};
    QTest::newRow("volleyball") << "volleyball" << serve;
    QTest::newRow("badminton") << "badminton" << serve;
    QTest::newRow("table tennis") << "table tennis" << serve;
}

void TestRallyViewModels::swapTwiceRestoresEverything()
{
    QFETCH(QString, sport);
    QFETCH(QStringList, sportNames);
    // Away serves, a serve is awaited: the two sides differ in every value.
    const auto page = Open(sport, {{"StatusGame", 2}, {"PeriodStatus", 12}, {"ServePlayer", 2}, {"Score", "1:0|25:20|7:3"}});
    const QMap<QString, QString> before = SideValues(page->ViewModel());
    // Guards the starting point. If neither side were serving, the checks after the swap would
    // have nothing to tell apart.
    QCOMPARE(before.value(QStringLiteral("IsRightPlayerServe")), QStringLiteral("true"));

    QSignalSpy spy(page->ViewModel(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    page->Execute("RotateGameCommand");
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    // The swap may raise further names in any order; these four must be among them, or a bound
    // page would go on showing the old side.
    for (const QString &name : sportNames)
        QVERIFY2(names.contains(name), qPrintable(name));
    const QMap<QString, QString> swapped = SideValues(page->ViewModel());
    // Away is on the left now and still serves, so the serve mark moves with the player, as do the
    // state and the name.
    QCOMPARE(swapped.value(QStringLiteral("IsLeftPlayerServe")), QStringLiteral("true"));
    QCOMPARE(swapped.value(QStringLiteral("LeftPlayerState")), before.value(QStringLiteral("RightPlayerState")));
    QCOMPARE(swapped.value(QStringLiteral("LeftPlayerName")), before.value(QStringLiteral("RightPlayerName")));

    page->Execute("RotateGameCommand");
    // Covers every Left and Right property at once, so a value that follows just one of the two
    // swaps shows up here without being named in the test.
    QCOMPARE(SideValues(page->ViewModel()), before);
}

void TestRallyViewModels::commandsLogAndSend_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<QString>("view");
    QTest::addColumn<RallyCases::CommandCase>("command");
    const auto add = [](const char *sport, const char *view, const QList<RallyCases::CommandCase> &cases) {
        for (const RallyCases::CommandCase &c : cases)
            QTest::addRow("%s: %s", sport, c.command) << QString::fromLatin1(sport) << QString::fromLatin1(view) << c;
    };
    // The two sports share one table of commands, built with a different word for each.
    add("volleyball", "VolleyballGame", RallyCases::VolleyCommands(QStringLiteral("vb")));
    add("badminton", "BadmintonGame", RallyCases::VolleyCommands(QStringLiteral("badminton")));
    add("table tennis", "TableTennisGame", RallyCases::TableTennisCommands());
}

void TestRallyViewModels::commandsLogAndSend()
{
    QFETCH(QString, sport);
    QFETCH(QString, view);
    QFETCH(RallyCases::CommandCase, command);
    const auto page = Open(sport);
    // Drops what the opening may have logged, so the log holds this command alone.
    m_log->Clear();
    page->Execute(command.command, command.sided ? QVariant::fromValue(OpponentSide::Home) : QVariant());
    // The request leaves asynchronously, so the comparison is repeated while the event loop runs.
    // The list must match as a whole: a second request seen by then fails too.
    QTRY_COMPARE(page->League()->Paths(), QStringList{command.path});
    // One arg call fills all the places in a single pass, so a percent sign inside a parameter is
    // not taken for another place. A target T on VolleyballGame without a parameter reads "T click
    // VolleyballGame T -".
    QCOMPARE(m_log->Actions(), QStringList{QStringLiteral("%1 click %2 %3 %4")
                                               .arg(command.target, view, command.target,
                                                    command.param.isEmpty() ? QStringLiteral("-") : command.param)});
}

void TestRallyViewModels::sideUnknownSendsNothing_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<QString>("command");
    for (const char *sport : {"volleyball", "badminton", "table tennis"})
        for (const char *command : {"ServeCommand", "PointCommand", "TimeoutCommand"})
            QTest::addRow("%s: %s", sport, command) << QString::fromLatin1(sport) << QString::fromLatin1(command);
}

void TestRallyViewModels::sideUnknownSendsNothing()
{
    QFETCH(QString, sport);
    QFETCH(QString, command);
    const auto page = Open(sport);
    m_log->Clear();
    // Covers both ways a side can be missing: the explicit Unknown value and no parameter at all.
    page->Execute(command.toLatin1().constData(), QVariant::fromValue(OpponentSide::Unknown));
    page->Execute(command.toLatin1().constData(), QVariant());
    // Nothing signals that a request was not sent, so the test gives a wrong one 50 ms of event
    // loop to show up.
    QTest::qWait(50);
    QVERIFY(page->League()->Paths().isEmpty());
    QVERIFY(m_log->Actions().isEmpty());
}

void TestRallyViewModels::boardByStoredLook_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("look");
    QTest::addColumn<QString>("board");
    // A null key means that nothing is stored, and the look in such a row is then ignored. That is
    // not the same as a stored 0: type 29 shows the colorful board with nothing stored, but the
    // scaled one with 0.
    const QString none;
    const QString scaled = QStringLiteral("Volleyball.ScaledScoreboardView");
    const QString colorful = QStringLiteral("Volleyball.ColorfulScoreboardView");
    QTest::newRow("volleyball, nothing stored") << "volleyball" << 6 << none << 0 << scaled;
    QTest::newRow("volleyball, full HD") << "volleyball" << 6 << "SCOREBOARD_TYPE_VOLLEY" << 1 << "Volleyball.FullHDScoreboardView";
    // Look 3 has no board of its own in volleyball and falls back to the scaled one.
    QTest::newRow("volleyball, tennis look") << "volleyball" << 6 << "SCOREBOARD_TYPE_VOLLEY" << 3 << scaled;
    QTest::newRow("beach, nothing stored") << "volleyball" << 29 << none << 0 << colorful;
    // The look stored for volleyball is 1, yet type 29 keeps its default, because it reads a
    // different key.
    QTest::newRow("beach reads its own look") << "volleyball" << 29 << "SCOREBOARD_TYPE_VOLLEY" << 1 << colorful;
    QTest::newRow("beach, scaled") << "volleyball" << 29 << "SCOREBOARD_TYPE_BEACH_VOLLEY" << 0 << scaled;
    QTest::newRow("teqvoly, nothing stored") << "volleyball" << 601 << none << 0 << colorful;
    QTest::newRow("badminton, one look") << "badminton" << 16 << "SCOREBOARD_TYPE_VOLLEY" << 1 << "Badminton.BadmintonScoreboardView";
    QTest::newRow("teqball, one look") << "table tennis" << 1027 << none << 0 << "TableTennis.TableTennisScoreboardFullView";
}

void TestRallyViewModels::boardByStoredLook()
{
    QFETCH(QString, sport);
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(int, look);
    QFETCH(QString, board);
    QTemporaryDir dir;
    // A fresh file for each row means no look is left over from another. The folder is declared
    // before the page and so is removed after it.
    Kelvane::Platform::LocalSettingsStore::UseFile(dir.filePath(QStringLiteral("settings.json")));
    if (!key.isEmpty())
        QVERIFY(Kelvane::Platform::LocalSettingsStore::Current().Write(key, look));
    // Opened after the look is written, so the value is there whenever the page comes to read it.
    const auto page = Open(sport, {{"Type", type}});
    page->Execute("ShowScoreboardCommand");
    // The one event names the board and the match ID. The row changes just the type, so 1234 is
    // the fixture's own ID.
    QCOMPARE(page->ShellEvents(), QStringList{QStringLiteral("Scoreboard:%1 1234").arg(board)});
}

// The test class is declared in this source file, so the code moc generates for it is included
// below the class.
QTEST_MAIN(TestRallyViewModels)
#include "tst_rallyviewmodels.moc"
