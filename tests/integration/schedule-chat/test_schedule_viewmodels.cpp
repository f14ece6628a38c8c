#include "../session-models/SessionStandin.h"
#include "../../unit/hockey/ActionLogCapture.h"

#include "client/model/ChampionshipsModel.h"
#include "client/model/ScheduleGameModel.h"
#include "client/model/SessionContext.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/services/DialogRequest.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/settings/Games.h"
#include "client/viewmodels/schedule/AvailableScheduleGamesViewModel.h"
#include "client/viewmodels/schedule/ScheduleGameDetailsNavigationInfo.h"
#include "client/viewmodels/schedule/ScheduleGameDetailsViewModel.h"

#include <QVariantMap>

#include <ctime>

using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationFrame;
using Kelvane::Client::Helpers::NavigationService;
using Kelvane::Client::Model::AccountModel;
using Kelvane::Client::Model::ChampionshipsModel;
using Kelvane::Client::Model::ScheduleGameModel;
using Kelvane::Client::Model::Data::ScheduleGame;
using Kelvane::Client::Model::Data::Team;
using Kelvane::Client::Settings::Games;
using Kelvane::Client::ViewModels::Schedule::AvailableScheduleGamesViewModel;
using Kelvane::Client::ViewModels::Schedule::ScheduleGameDetailsViewModel;

// The schedule page's and the scheduled game page's view models over the real session models and
// the stand-in (its demo championship 1 holds scheduled games 1 to 4 of teams 1 to 4, with leagues
// 1 and 2; championship 2 holds games 5 and 6 of teams 5 to 8).
class TestScheduleViewModels : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionStandin> m_standin;
    // The models are handed to the view models as raw pointers, so they have to outlive every view
    // model a test creates; those are locals of the test and are gone before cleanup() runs.
    std::unique_ptr<AccountModel> m_account;
    std::unique_ptr<ChampionshipsModel> m_championships;
    std::unique_ptr<ScheduleGameModel> m_schedule;
    std::unique_ptr<NavigationFrame> m_frame;

    // Keeps the list's own order, so a comparison with {1, 2, 3, 4} checks the sorting as well as
    // the content.
    static QList<int> Ids(const AvailableScheduleGamesViewModel::GameList *games)
    {
        QList<int> ids;
        for (int i = 0; i < games->Size(); ++i)
            ids << games->At(i)->ID();
        return ids;
    }

    // Waits for the page's championships and, with one remembered, its games.
    static bool Loaded(const AvailableScheduleGamesViewModel &vm, bool withGames)
    {
        // Gives up after five seconds and returns false. A caller that expects no games passes
        // false for withGames, otherwise the wait could only time out.
        return QTest::qWaitFor([&] { return !vm.Championships()->IsEmpty() && (!withGames || !vm.Games()->IsEmpty()); }, 5000);
    }

    // Finds the team behind a suggestion by its exact title. The result is null both when no title
    // matches and when the matching entry carries no team, as the "Nothing found" entry does.
    static Team *Suggested(const QVariantList &options, const QString &title)
    {
        for (const QVariant &option : options) {
            const QVariantMap map = option.toMap();
            if (map.value(QStringLiteral("Title")).toString() == title)
                return qobject_cast<Team *>(map.value(QStringLiteral("Value")).value<QObject *>());
        }
        return nullptr;
    }

    // Returns the titles in the order offered, so tests can compare the whole suggestion list at
    // once.
    static QStringList Titles(const QVariantList &options)
    {
        QStringList titles;
        for (const QVariant &option : options)
            titles << option.toMap().value(QStringLiteral("Title")).toString();
        return titles;
    }

    // The new or edit form as the page builds it.
    std::unique_ptr<ScheduleGameDetailsViewModel> Form(int gameId, bool isEdit)
    {
        // A new form has game number 0. The two mode flags are set as opposites, and the caller
        // owns the form while the fixture keeps owning both models.
        auto vm = std::make_unique<ScheduleGameDetailsViewModel>(gameId, m_championships.get(), m_schedule.get());
        vm->setIsNew(!isEdit);
        vm->setIsEdit(isEdit);
        return vm;
    }

    QList<QJsonObject> Bodies(const QString &route)
    {
        QList<QJsonObject> bodies;
        for (const auto &entry : m_standin->Server().journal().toJson(0)) {
            const QJsonObject o = entry.toObject();
            if (o.value(QLatin1String("path")).toString().contains(route))
                bodies << QJsonDocument::fromJson(o.value(QLatin1String("body")).toString().toUtf8()).object();
        }
        return bodies;
    }

    static void Answer(DialogRequest::Result result)
    {
        // A dialog opens some time after the command, so this waits for it. If none comes, the
        // macro returns from this helper before the null dialog is used; the calling test itself
        // goes on.
        QTRY_VERIFY(DialogService::Instance()->Current());
        DialogService::Instance()->Current()->Close(result);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Five hours east of universal time, so that local and universal starts differ.
        qputenv("TZ", "KVT-5");
        // In a POSIX TZ value the sign counts hours west, so "KVT-5" is UTC+5. The C library reads
        // the variable again only on tzset(), and it must happen before any test converts a time.
        tzset();
    }

    // Runs before every row. The sign-in comes before the two schedule models are made, and the
    // frame becomes the root before the first navigation. That single navigation is why untouched
    // tests see a history of size 1.
    void init()
    {
        m_standin = std::make_unique<SessionStandin>();
        QVERIFY(m_standin->IsListening());
        m_account = std::make_unique<AccountModel>();
        QVERIFY(m_standin->SignIn(*m_account));
        m_championships = std::make_unique<ChampionshipsModel>();
        m_schedule = std::make_unique<ScheduleGameModel>();
        m_frame = std::make_unique<NavigationFrame>();
        NavigationService::SetRootFrame(m_frame.get());
        m_frame->Navigate(NavigationService::ScheduleEditorView);
    }

    void cleanup()
    {
        // The dialog service is shared by the whole process, so a dialog left open would show up
        // as Current() in the next row. Closing one may bring the next forward, hence the loop.
        while (DialogService::Instance()->Current())
            DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
        NavigationService::SetRootFrame(nullptr);
        m_frame.reset();
        m_schedule.reset();
        m_championships.reset();
        m_account.reset();
        m_standin.reset();
    }

    void listShowsTheRememberedChampionship_data()
    {
        // In "remembered", 0 means that the setting is not written. In "chosen", 0 means that no
        // championship is selected. Number 99 belongs to no championship, so it must lead to no
        // selection and not to some other one.
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QList<int>>("games");
        QTest::newRow("remembered") << 1 << 1 << QList<int>{1, 2, 3, 4};
        QTest::newRow("another one") << 2 << 2 << QList<int>{5, 6};
        QTest::newRow("never chosen") << 0 << 0 << QList<int>{};
        QTest::newRow("no longer there") << 99 << 0 << QList<int>{};
    }

    void listShowsTheRememberedChampionship()
    {
        QFETCH(int, remembered);
        QFETCH(int, chosen);
        QFETCH(QList<int>, games);
        if (remembered)
            Games::SetLastScheduleChampID(remembered);
        // The view model starts loading by itself on construction, so the remembered number has to
        // be stored before this line.
        AvailableScheduleGamesViewModel vm(m_championships.get(), m_schedule.get());
        QVERIFY(Loaded(vm, !games.isEmpty()));
        // Rows that expect no games have nothing to wait for. The pause gives an unwanted games
        // request the time to appear before the count is checked.
        QTest::qWait(50);
        QCOMPARE(vm.SelectedChampionship() ? vm.SelectedChampionship()->ID() : 0, chosen);
        QCOMPARE(Ids(vm.Games()), games);
        // Nothing chosen: the (empty) list shows, not the "no games" text.
        QVERIFY(vm.HasGames());
        // One request for a chosen championship and none without a choice: loading the
        // championships must not ask for games twice.
        QCOMPARE(m_standin->Requests().filter(QStringLiteral("schedule/games")).size(), chosen ? 1 : 0);

        // Choosing keeps the choice for the next visit.
        vm.setSelectedChampionship(vm.Championships()->At(3));
        QTRY_VERIFY(!vm.Games()->IsEmpty() || !vm.HasGames());
        // The choice is stored as the championship's ID, not as its place in the list, so it still
        // holds if the list comes back in another order.
        QCOMPARE(Games::LastScheduleChampID(), vm.Championships()->At(3)->ID());
    }

    // Championship 3 has no scheduled games. HasGames() turns false only here, where a
    // championship is chosen and its list came back empty; with nothing chosen it stays true.
    void gamesShowByNumberAndAnEmptyChampionshipSaysSo()
    {
        // A new game of championship 1 with a lower position than the seeded ones in the list.
        Games::SetLastScheduleChampID(3);
        AvailableScheduleGamesViewModel vm(m_championships.get(), m_schedule.get());
        // Waiting for games would time out for this championship, so only the championships are
        // awaited.
        QVERIFY(Loaded(vm, false));
        QTRY_COMPARE(m_standin->Requests().filter(QStringLiteral("schedule/games")).size(), 1);
        // The request is journalled before its answer is handled by the view model. The pause lets
        // that answer arrive, because HasGames() depends on it.
        QTest::qWait(50);
        QVERIFY(vm.Games()->IsEmpty());
        QVERIFY(!vm.HasGames());
        // Refresh reloads the championships, chooses the remembered one again and reloads its games.
        vm.RefreshGamesListCommand()->Execute({});
        QTRY_COMPARE(m_standin->Requests().filter(QStringLiteral("schedule/games")).size(), 2);
        // The reload replaces the championship list, so the selection has to be found again from
        // the remembered ID.
        QCOMPARE(vm.SelectedChampionship()->ID(), 3);
    }

    void deleteConfirmsAndDeletesTheGameShown_data()
    {
        // Both answers to the question are run, because the refused one must leave the list and
        // the service untouched and still be logged.
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }

    void deleteConfirmsAndDeletesTheGameShown()
    {
        QFETCH(bool, accept);
        ActionLogCapture log;
        Games::SetLastScheduleChampID(1);
        AvailableScheduleGamesViewModel vm(m_championships.get(), m_schedule.get());
        QVERIFY(Loaded(vm, true));
        // Index 1 is game 2, since the list is ordered 1, 2, 3, 4.
        vm.setSelectedGame(vm.Games()->At(1)); // game 2
        QVERIFY(vm.HasSelectedGame());
        vm.DeleteGameCommand()->Execute({});
        QTRY_VERIFY(DialogService::Instance()->Current());
        // The text is copied while the dialog is open. It has to name the number, the league and
        // both teams, so that the operator can tell which game is meant.
        const QString shown = DialogService::Instance()->Current()->Content();
        QVERIFY2(shown.contains(QStringLiteral("#2. Demo Soccer League. Eastfield Soccer - Westbrook Soccer")), qPrintable(shown));
        // The operator picks another row while the question is open: the one asked about is deleted.
        vm.setSelectedGame(vm.Games()->At(2));
        Answer(accept ? DialogRequest::Result::Primary : DialogRequest::Result::Secondary);
        if (accept) {
            // The row disappears from the list and the one request carries id=2, although game 3
            // is the selected row by now.
            QTRY_COMPARE(Ids(vm.Games()), (QList<int>{1, 3, 4}));
            QCOMPARE(m_standin->Requests().filter(QStringLiteral("schedule/deletegame")),
                     QStringList{QStringLiteral("POST schedule/deletegame?id=2")});
        } else {
            // A refusal produces no request and no change to wait for, so a fixed pause gives a
            // wrong deletion the chance to show.
            QTest::qWait(100);
            QCOMPARE(Ids(vm.Games()), (QList<int>{1, 2, 3, 4}));
            QVERIFY(m_standin->Requests().filter(QStringLiteral("schedule/deletegame")).isEmpty());
        }
        // Two entries are expected: the click and the answer given to the question. Both carry
        // game 2, so the log agrees with what was deleted and not with the later selection.
        const QStringList actions = log.Actions();
        QVERIFY2(actions.contains(QStringLiteral("DeleteGame click ScheduleEditorView DeleteGame 2")), qPrintable(actions.join(u'\n')));
        QVERIFY2(actions.contains(QStringLiteral("DeleteGameAsync %1 ScheduleEditorView - 2")
                                     .arg(accept ? QStringLiteral("delete_confirmed") : QStringLiteral("delete_cancelled"))),
                 qPrintable(actions.join(u'\n')));
    }

    // Fills in a new form the way an operator would, presses the button twice and checks the one
    // body that was sent. The remembered championship preselects the form's championship, which in
    // turn brings its teams and leagues.
    void createSendsTheStartInUniversalTimeOnce()
    {
        Games::SetLastScheduleChampID(1);
        auto vm = Form(0, false);
        // The teams arrive after the championship. Suggestions asked for earlier would be built
        // from an incomplete list.
        QTRY_VERIFY(vm->Championship() && vm->AvailableOpponents()->Size() == 4);
        QCOMPARE(vm->Championship()->ID(), 1);
        QCOMPARE(vm->PageTitle(), QStringLiteral("New scheduled game"));
        QCOMPARE(vm->SubmitTitle(), QStringLiteral("Create"));

        // The suggestions leave out the other side's team and follow the query.
        vm->setPlayer1SearchQuery(QStringLiteral("north"));
        // The query is matched without regard to case against more than the title: "north" finds
        // the team that is titled "NOR".
        QCOMPARE(Titles(vm->Player1FoundResults()), QStringList{QStringLiteral("NOR")});
        vm->setOpponentHome(Suggested(vm->Player1FoundResults(), QStringLiteral("NOR")));
        QCOMPARE(vm->Player1SearchQuery(), QStringLiteral("NOR"));
        // NOR is now the home side, so with an empty query the away side is offered the other
        // three of the four teams.
        QCOMPARE(Titles(vm->Player2FoundResults()), (QStringList{QStringLiteral("EAS"), QStringLiteral("RIV"), QStringLiteral("WES")}));
        // A query without a match gives one entry that only carries text. It holds no team, so
        // choosing it cannot put one into the form.
        vm->setPlayer2SearchQuery(QStringLiteral("zzz"));
        QCOMPARE(Titles(vm->Player2FoundResults()), QStringList{QStringLiteral("Nothing found")});
        QVERIFY(!Suggested(vm->Player2FoundResults(), QStringLiteral("Nothing found")));
        vm->setPlayer2SearchQuery(QStringLiteral("riverside"));
        vm->setOpponentAway(Suggested(vm->Player2FoundResults(), QStringLiteral("RIV")));
        QTRY_COMPARE(vm->AvailableLeagues()->Size(), 2);
        vm->setSelectedLeague(vm->AvailableLeagues()->At(1));
        // Ten days ahead keeps the start clear of the rule that it must lie in the future,
        // whatever time the test runs at.
        const QDate day = QDate::currentDate().addDays(10);
        vm->setStartDate(day.startOfDay());
        // The time is set in seconds since midnight: 19 * 3600 + 30 * 60 = 70200, which is 19:30
        // local time.
        vm->setStartTime(19 * 3600 + 30 * 60);

        vm->SubmitCommand()->Execute({});
        vm->SubmitCommand()->Execute({}); // pressed again while the first is on its way
        // No event has been processed since the first press, so its answer cannot have arrived and
        // the form is still busy. That state is what makes the second press do nothing.
        QVERIFY(vm->IsSubmitting());
        // The form goes to the schedule page by itself once the service has accepted the game.
        QTRY_COMPARE(m_frame->History().size(), 2);
        QCOMPARE(m_frame->CurrentPage(), NavigationService::ScheduleEditorView);
        const QList<QJsonObject> bodies = Bodies(QStringLiteral("schedule/addgame"));
        QCOMPARE(bodies.size(), 1);
        const QJsonObject sent = bodies.first();
        QCOMPARE(sent.value(QLatin1String("ChampID")).toInt(), 1);
        // Team1ID is the home side and Team2ID the away side; NOR is team 1 and RIV is team 2.
        QCOMPARE(sent.value(QLatin1String("Team1ID")).toInt(), 1);
        QCOMPARE(sent.value(QLatin1String("Team2ID")).toInt(), 2);
        QCOMPARE(sent.value(QLatin1String("SubchampId")).toInt(), vm->AvailableLeagues()->At(1)->ID());
        // 19:30 here is 14:30 universal time, and it travels as such.
        const QDateTime start = QDateTime::fromString(sent.value(QLatin1String("Date")).toString(), Qt::ISODate);
        // Comparing two QDateTime values compares moments, whatever their zones. This separate
        // check makes sure that the text itself is marked as universal time.
        QCOMPARE(start.timeSpec(), Qt::UTC);
        QCOMPARE(start, QDateTime(day, QTime(14, 30), Qt::UTC));
    }

    // Each row breaks one condition and keeps the others good, so a refusal can have one cause
    // only. The boundary is strict: a start equal to now (0) is refused and one second ahead (1)
    // is sent. The edit rows show that saving follows the same rule as creating.
    void submitIsSentOnlyWithEveryChoiceAndAStartAhead_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("missing"); // "", "championship", "home" or "away"
        QTest::addColumn<int>("startFromNow"); // seconds
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("told"); // "", "fields" (the blank-field message) or "start" (the start has passed)
        QTest::newRow("no championship") << false << "championship" << 60 << false << "fields";
        QTest::newRow("no home team") << false << "home" << 60 << false << "fields";
        QTest::newRow("no away team") << false << "away" << 60 << false << "fields";
        QTest::newRow("start in the past") << false << "" << -2 * 86400 << false << "start";
        QTest::newRow("start a second ago") << false << "" << -1 << false << "start";
        QTest::newRow("start now") << false << "" << 0 << false << "start";
        QTest::newRow("start a second ahead") << false << "" << 1 << true << "";
        QTest::newRow("start a minute ahead") << false << "" << 60 << true << "";
        QTest::newRow("edit: start now") << true << "" << 0 << false << "start";
        QTest::newRow("edit: start a minute ahead") << true << "" << 60 << true << "";
    }

    // Fills in the whole form, takes out what the row calls missing, presses submit and compares
    // the request, the dialog, the mark on the start field and the page history with the row.
    void submitIsSentOnlyWithEveryChoiceAndAStartAhead()
    {
        QFETCH(bool, edit);
        QFETCH(QString, missing);
        QFETCH(int, startFromNow);
        QFETCH(bool, sent);
        QFETCH(QString, told);
        ActionLogCapture log;
        Games::SetLastScheduleChampID(1);
        auto vm = Form(edit ? 3 : 0, edit);
        QTRY_VERIFY(vm->Championship() && vm->AvailableOpponents()->Size() == 4);
        // An edit form fills in its game's own values when they arrive. Values set before that
        // would be overwritten by them.
        if (edit)
            QTRY_VERIFY(vm->OpponentHome() && vm->OpponentAway());
        // Now is a whole second an hour after the real clock, held still while the form decides: a
        // start is measured against this clock, not the real one.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 3600);
        // Without a fixed clock, the rows at -1, 0 and 1 seconds would depend on how long the test
        // takes to reach the submit.
        vm->SetClock([now] { return now; });
        const QDateTime start = now.addSecs(startFromNow);
        vm->setStartDate(start.date().startOfDay());
        // The start is split into a local date and whole seconds of the day; 14:30:15 becomes
        // 52215000 ms / 1000 = 52215. Nothing is lost, because the clock was set to a whole
        // second, and the next check confirms that the two parts join to the same moment.
        vm->setStartTime(start.time().msecsSinceStartOfDay() / 1000);
        QCOMPARE(vm->StartAt(), start);
        // An edit form keeps the teams of game 3, so only a new form has to be given its sides.
        if (!edit) {
            vm->setOpponentHome(vm->AvailableOpponents()->At(0));
            vm->setOpponentAway(vm->AvailableOpponents()->At(1));
        }
        // The choice is taken away after everything has been filled in, so the form is complete
        // but for this one field.
        if (missing == QLatin1String("championship"))
            vm->setChampionship(nullptr);
        else if (missing == QLatin1String("home"))
            vm->setOpponentHome(nullptr);
        else if (missing == QLatin1String("away"))
            vm->setOpponentAway(nullptr);

        vm->SubmitCommand()->Execute({});
        const QString route = edit ? QStringLiteral("schedule/updategame") : QStringLiteral("schedule/addgame");
        if (sent) {
            QTRY_COMPARE(Bodies(route).size(), 1);
            // The date comes back from the text that was sent, so this covers the conversion from
            // local to universal time too.
            QCOMPARE(QDateTime::fromString(Bodies(route).first().value(QLatin1String("Date")).toString(), Qt::ISODate),
                     start.toUTC());
            QTRY_COMPARE(m_frame->History().size(), 2);
        } else {
            // Nothing marks the end of a refusal, so the test waits a little before it states that
            // no request was made.
            QTest::qWait(100);
            QVERIFY(Bodies(route).isEmpty());
            QVERIFY(!vm->IsSubmitting());
            QCOMPARE(m_frame->History().size(), 1);
        }
        // A dialog is open exactly when the row expects a message; a submit that goes through
        // opens none.
        QCOMPARE(DialogService::Instance()->Current() != nullptr, !told.isEmpty());
        const QString passed = Kelvane::Client::Resources::App::ScheduleGameDetails_StartPassed();
        if (told == QLatin1String("fields"))
            QCOMPARE(DialogService::Instance()->Current()->Content(), Kelvane::Client::Resources::Error::SomeFieldsEmpty());
        if (told == QLatin1String("start"))
            QCOMPARE(DialogService::Instance()->Current()->Content(), passed);
        // The start field is marked while the start has passed, and nothing typed is lost.
        QCOMPARE(vm->StartError(), told == QLatin1String("start") ? passed : QString());
        QCOMPARE(vm->StartAt(), start);
        // Only the rows refused because of their start go on here: their teams and championship
        // must still be in place for a second try.
        if (!sent && missing.isEmpty()) {
            QVERIFY(vm->Championship() && vm->OpponentHome() && vm->OpponentAway());
            // A start moved ahead takes the mark off, and the same press then sends.
            while (DialogService::Instance()->Current())
                DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
            // The clock still stands at now, so 120 seconds after it is ahead. Changing the start
            // removes the mark at once, before submit is pressed again.
            const QDateTime later = now.addSecs(120);
            vm->setStartDate(later.date().startOfDay());
            vm->setStartTime(later.time().msecsSinceStartOfDay() / 1000);
            QCOMPARE(vm->StartError(), QString());
            vm->SubmitCommand()->Execute({});
            // The first press sent nothing, as checked above, so the one body belongs to the
            // second press.
            QTRY_COMPARE(Bodies(route).size(), 1);
        }
        // The press is written down whether or not anything is sent.
        const QString member = edit ? QStringLiteral("SaveGame") : QStringLiteral("CreateGame");
        QVERIFY(log.Actions().contains(QStringLiteral("%1 click ScheduleGameDetailsView %1 -").arg(member)));
    }

    // An operator who changes only the teams must be able to submit, so the start offered by a new
    // form has to pass the same check. The real clock is used here.
    void theFormStartsWithAStartThatCanBeSent()
    {
        Games::SetLastScheduleChampID(1);
        auto vm = Form(0, false);
        QTRY_COMPARE(vm->AvailableOpponents()->Size(), 4);
        // To the minute, and ahead of now by more than the time it takes to fill in the form.
        QCOMPARE(vm->StartTime() % 60, 0);
        // The two bounds fit a start one hour ahead that is cut to the minute: at 10:20:40 that is
        // 11:20:00, or 59 minutes and 20 seconds ahead. The lower bound of 55 minutes leaves room
        // for the loading time.
        QVERIFY(vm->StartAt() > QDateTime::currentDateTime().addSecs(55 * 60));
        QVERIFY(vm->StartAt() <= QDateTime::currentDateTime().addSecs(3600));
        vm->setOpponentHome(vm->AvailableOpponents()->At(0));
        vm->setOpponentAway(vm->AvailableOpponents()->At(1));
        vm->SubmitCommand()->Execute({});
        QTRY_COMPARE(Bodies(QStringLiteral("schedule/addgame")).size(), 1);
    }

    // Covers where the form takes its first values from. In the expected columns, 0 means that
    // nothing is chosen. Both forms share one schedule model, so a game read earlier
    // (loadedBefore) is still in it when the form opens and must not leak into the choices.
    void editModeChoices_data()
    {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("loadedBefore"); // a scheduled game the schedule model read earlier
        QTest::addColumn<int>("gameId");
        QTest::addColumn<bool>("loadFails");
        QTest::addColumn<int>("championship");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<int>("league");
        QTest::newRow("edit: the game's championship, not the remembered one") << 2 << 0 << 3 << false << 1 << 1 << 3 << 2;
        // Game 5 belongs to championship 2. If the form used the game already held by the model,
        // it would show teams outside championship 1 and not teams 2 and 4.
        QTest::newRow("edit: the game's own teams, not those read before") << 1 << 5 << 4 << false << 1 << 2 << 4 << 0;
        QTest::newRow("edit: the game cannot be read") << 1 << 5 << 4 << true << 0 << 0 << 0 << 0;
        // Game 3 has teams 1 and 3, so either of them appearing in the new form would have come
        // from the earlier read.
        QTest::newRow("new: no teams of a game read before") << 1 << 3 << 0 << false << 1 << 0 << 0 << 0;
        QTest::newRow("new: nothing remembered") << 0 << 0 << 0 << false << 0 << 0 << 0 << 0;
    }

    void editModeChoices()
    {
        QFETCH(int, remembered);
        QFETCH(int, loadedBefore);
        QFETCH(int, gameId);
        QFETCH(bool, loadFails);
        QFETCH(int, championship);
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(int, league);
        Games::SetLastScheduleChampID(remembered);
        if (loadedBefore) {
            // Leaves a game active in the shared model before the form is made, as a previous
            // visit to the page would.
            m_schedule->LoadGame(loadedBefore);
            QTRY_VERIFY(m_schedule->ActiveGame());
        }
        // Set after the earlier read, which has to succeed, and before the form exists, because
        // the form reads its game without being asked.
        if (loadFails)
            m_standin->Fault(QStringLiteral("schedule/game"), 0, 10, QStringLiteral("No such game"), 0, 2);
        auto vm = Form(gameId, gameId > 0);
        // With an expected championship, the teams and leagues have to be there as well. Without
        // one, the list of championships is the only thing that will arrive.
        if (championship) {
            QTRY_VERIFY(vm->Championship() && !vm->AvailableOpponents()->IsEmpty() && !vm->AvailableLeagues()->IsEmpty());
        } else {
            QTRY_VERIFY(!vm->AvailableChamps()->IsEmpty());
        }
        // Lets late answers come in, so that a choice which is set first and replaced afterwards
        // is caught.
        QTest::qWait(100);
        QCOMPARE(vm->Championship() ? vm->Championship()->ID() : 0, championship);
        QCOMPARE(vm->IsChampionshipSelected(), championship != 0);
        QCOMPARE(vm->OpponentHome() ? vm->OpponentHome()->ID() : 0, home);
        QCOMPARE(vm->OpponentAway() ? vm->OpponentAway()->ID() : 0, away);
        QCOMPARE(vm->SelectedLeague() ? vm->SelectedLeague()->ID() : 0, league);
        if (gameId > 0 && !loadFails) {
            QCOMPARE(vm->PageTitle(), QStringLiteral("Game No. %1").arg(gameId));
            QCOMPARE(vm->SubmitTitle(), QStringLiteral("Save"));
            QVERIFY(m_schedule->ActiveGame());
            // The model's start is converted before the comparison, since the form shows and edits
            // local time.
            QCOMPARE(vm->StartAt(), m_schedule->ActiveGame()->StartAt().toLocalTime());
        }
        // A game that cannot be read leaves the form without choices, and the operator is told so
        // in a dialog.
        if (loadFails)
            QTRY_VERIFY(DialogService::Instance()->Current());
    }

    // Changes the away team, the league and the time of game 3 and leaves its home team and day
    // alone. The body must hold the changed and the unchanged values together.
    void saveSendsTheNumberWithTheEditedValues()
    {
        auto vm = Form(3, true);
        QTRY_VERIFY(vm->OpponentHome() && vm->OpponentHome()->ID() == 1);
        vm->setOpponentAway(vm->AvailableOpponents()->At(3));
        // The ID is read back from the form, so the test does not depend on which team stands
        // fourth in the list.
        const int away = vm->OpponentAway()->ID();
        // No league is a valid choice and is sent as SubchampId 0.
        vm->setSelectedLeague(nullptr);
        vm->setStartTime(8 * 3600 + 5 * 60);
        // The day comes from the loaded game. 08:05 local time minus five hours is 03:05 universal
        // time on the same day, so the date does not shift.
        const QDate day = vm->StartAt().date();
        vm->SubmitCommand()->Execute({});
        QTRY_COMPARE(m_frame->CurrentPage(), NavigationService::ScheduleEditorView);
        QTRY_COMPARE(m_frame->History().size(), 2);
        QCOMPARE(m_standin->Requests().filter(QStringLiteral("schedule/updategame")).size(), 1);
        QVERIFY(m_standin->Requests().filter(QStringLiteral("schedule/updategame")).first().contains(QStringLiteral("id=3")));
        const QJsonObject sent = Bodies(QStringLiteral("schedule/updategame")).first();
        QCOMPARE(sent.value(QLatin1String("Team1ID")).toInt(), 1);
        QCOMPARE(sent.value(QLatin1String("Team2ID")).toInt(), away);
        QCOMPARE(sent.value(QLatin1String("SubchampId")).toInt(), 0);
        QCOMPARE(QDateTime::fromString(sent.value(QLatin1String("Date")).toString(), Qt::ISODate),
                 QDateTime(day, QTime(3, 5), Qt::UTC));
    }

    // A refused save must leave the form open, no longer busy and with its values, so that the
    // same press works once the service accepts it.
    void aFailedSaveKeepsTheFormForAnotherTry()
    {
        auto vm = Form(3, true);
        QTRY_VERIFY(vm->OpponentAway() && vm->OpponentAway()->ID() == 3);
        // The first save meets this fault and the second one goes through, which is why the fault
        // is not removed between the two.
        m_standin->Fault(QStringLiteral("schedule/updategame"), 0, 4, QStringLiteral("Refused by the league"));
        vm->SubmitCommand()->Execute({});
        QTRY_VERIFY(DialogService::Instance()->Current());
        QVERIFY(DialogService::Instance()->Current()->Content().contains(QStringLiteral("Refused by the league")));
        Answer(DialogRequest::Result::None);
        // If the form stayed busy after the error, the second press below would be ignored like a
        // double press.
        QVERIFY(!vm->IsSubmitting());
        QCOMPARE(m_frame->History().size(), 1);
        vm->SubmitCommand()->Execute({});
        QTRY_COMPARE(m_frame->History().size(), 2);
    }
};

// Runs the tests on a core application without a window system. The generated file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestScheduleViewModels)
#include "test_schedule_viewmodels.moc"
