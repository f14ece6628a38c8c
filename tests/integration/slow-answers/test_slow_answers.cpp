// The commands whose second press means nothing (a delete, a completion, a take-over, a time
// change, a creation), and an event command beside them, pressed twice while the stand-in holds
// the first answer back: the stand-in receives each of them once (the event twice), the control
// says the command is under way until its answer, and what the operator sees at the end is what
// the stand-in holds.
#include "../session-models/SessionStandin.h"
#include "../../support/GameManageFakes.h"

#include "client/entities/SportItem.h"
#include "client/model/ChampionshipsModel.h"
#include "client/model/GameModel.h"
#include "client/model/ScheduleGameModel.h"
#include "client/model/TeamsModel.h"
#include "client/model/data/Championship.h"
#include "client/model/data/Game.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/Team.h"
#include "client/resources/PopupDialog.h"
#include "client/services/DialogRequest.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/settings/Games.h"
#include "client/viewmodels/AuthViewModel.h"
#include "client/viewmodels/champs/ChampsListViewModel.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "client/viewmodels/live/AvailableGamesViewModel.h"
#include "client/viewmodels/live/GameCreateViewModel.h"
#include "client/viewmodels/schedule/AvailableScheduleGamesViewModel.h"
#include "client/viewmodels/teams/TeamsListViewModel.h"
#include "client/viewmodels/entities/TeamListItemData.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace Kelvane::Client;
using Helpers::DialogRequest;
using Helpers::DialogService;
using Helpers::NavigationFrame;
using Helpers::NavigationService;
using Model::Data::HockeyGame;

class TestSlowAnswers : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionStandin> m_standin;
    std::unique_ptr<Model::AccountModel> m_account;
    // NavigationService gets a plain pointer to this frame, so cleanup takes the pointer back
    // before the frame is destroyed. The tests count its navigated signal to learn how many pages
    // were opened.
    std::unique_ptr<NavigationFrame> m_frame;

    // A flag of a view model by its property name, as its page reads it.
    static bool Flag(const QObject *vm, const char *name) { return vm->property(name).toBool(); }

    // Runs a command of a view model by its property name.
    static void Press(QObject *vm, const char *command, const QVariant &parameter = {})
    {
        // A wrong property name or type gives a null pointer here, which is reported with the
        // command's name. QVERIFY2 returns from Press alone: the caller goes on, with the test
        // already marked as failed.
        auto *relay = vm->property(command).value<Commands::ICommand *>();
        QVERIFY2(relay, command);
        relay->Execute(parameter);
    }

    // Says yes to the confirmation the page's dialog host shows, when it shows one; whether it did.
    static bool ConfirmIfAsked()
    {
        // The question may open only once the event loop runs, hence the polling. Running the full
        // 300 ms without one is the expected result of a second press, so this wait has to stay
        // well below the delay of the held answer.
        if (!QTest::qWaitFor([] { return DialogService::Instance()->Current() != nullptr; }, 300))
            return false;
        DialogService::Instance()->Current()->Close(DialogRequest::Result::Primary);
        return true;
    }

    // Presses a page's delete the given number of times, answering its question each time it is asked;
    // whether the page showed the first delete under way.
    template<typename Select>
    static bool PressDelete(QObject *vm, const char *command, int presses, Select select, int &asked)
    {
        // The record is selected anew before each press, so the second press does not depend on
        // the first having left the selection alone. The flag is read after the first question is
        // answered and before the second press, so it can only speak for the first delete. The
        // number of questions is added to asked, which the caller starts at zero.
        bool underWay = false;
        for (int press = 0; press < presses; ++press) {
            select();
            Press(vm, command);
            asked += ConfirmIfAsked() ? 1 : 0;
            if (press == 0)
                underWay = Flag(vm, "IsDeleting");
        }
        return underWay;
    }

    [[nodiscard]] int Received(const QString &route)
    {
        return int(m_standin->Requests().filter(route).size());
    }

    // Waits until the stand-in has answered every request held back (the delay and a margin).
    static void WaitOut(int delayMs) { QTest::qWait(delayMs + 300); }

    // Reads the id through the property system, so one helper serves lists of different record
    // types. A record without an ID property would show up as 0.
    static QList<int> Ids(const Model::Data::RecordListModel *list)
    {
        QList<int> ids;
        for (int i = 0; i < list->Count(); ++i)
            ids << list->Get(i)->property("ID").toInt();
        return ids;
    }

    // Borrowed, not owned: the test that connects OnGameDeleted points it at its own list. While
    // it is null the slot records nothing.
    QStringList *m_events = nullptr;

public Q_SLOTS:
    // Qt Test runs private slots as tests, so this one stands in the public section. It has to be
    // a real slot because it is connected by name.
    void OnGameDeleted()
    {
        if (m_events)
            *m_events << QStringLiteral("GameDeleted");
    }

private Q_SLOTS:
    void init()
    {
        m_standin = std::make_unique<SessionStandin>();
        QVERIFY(m_standin->IsListening());
        m_account = std::make_unique<Model::AccountModel>();
        QVERIFY(m_standin->SignIn(*m_account));
        m_frame = std::make_unique<NavigationFrame>();
        NavigationService::SetRootFrame(m_frame.get());
    }

    void cleanup()
    {
        // The dialog service is shared by all the tests of the process, so a question left open by
        // one row would be taken for the next row's. It loops because another request may become
        // current once one is closed.
        while (DialogService::Instance()->Current())
            DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
        // Done before the frame is destroyed, so the service is not left with a pointer to a dead
        // frame.
        NavigationService::SetRootFrame(nullptr);
        m_frame.reset();
        m_account.reset();
        m_standin.reset();
    }

    void pressedTwiceWhileTheAnswerIsLate_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("received");
        // The 1500 ms leave room for both presses: each may spend up to 300 ms waiting for a
        // question, so the second one still falls while the first answer is held back.
        QTest::newRow("sign-in") << "signIn" << "account/auth" << 1500 << 2 << 1;
        QTest::newRow("schedule: delete") << "scheduleDelete" << "schedule/deletegame" << 1500 << 2 << 1;
        QTest::newRow("championships: delete") << "champDelete" << "championships/%1/delete" << 1500 << 2 << 1;
        QTest::newRow("teams: delete") << "teamDelete" << "teams/%1/delete" << 1500 << 2 << 1;
        QTest::newRow("live games: take-over") << "takeOver" << "games/managegame" << 1500 << 2 << 1;
        QTest::newRow("game creation: create") << "create" << "games/creategame" << 1500 << 2 << 1;
        QTest::newRow("hockey: complete game") << "complete" << "games/completegame" << 1500 << 2 << 1;
        QTest::newRow("hockey: time change") << "timeChange" << "hockey/changetime" << 1500 << 2 << 1;
        // Two presses are two goals, so here both requests have to go out; a guard against double
        // presses that covered events as well would fail this row.
        QTest::newRow("hockey: goal (an event)") << "goal" << "hockey/goal" << 1500 << 2 << 2;
    }

    void pressedTwiceWhileTheAnswerIsLate()
    {
        QFETCH(QString, command);
        QFETCH(QString, route);
        QFETCH(int, delayMs);
        QFETCH(int, presses);
        QFETCH(int, received);
        // How often the operator was asked, and whether the control showed the first press under way.
        int asked = 0;
        bool underWay = false;

        if (command == QLatin1String("signIn")) {
            // The sign-in page of a new session: one press, then another while the league is slow.
            Model::AccountModel account;
            // Uses an account of its own, since m_account was already signed in by init.
            ViewModels::AuthViewModel vm(&account);
            vm.setLogin(QStringLiteral("demo"));
            vm.setPass(QStringLiteral("demo"));
            // The fault covers one request. If a second sign-in were sent it would be answered at
            // once, so it could not hide behind the delay.
            m_standin->Fault(route, 0, std::nullopt, QString(), delayMs);
            // Leaves the requests made by init out of the count.
            m_standin->Mark();
            int signedIn = 0;
            connect(&account, &Model::AccountModel::LoggedIn, this, [&signedIn] { ++signedIn; });
            int pages = 0;
            connect(m_frame.get(), &NavigationFrame::navigated, this, [&pages] { ++pages; });
            auto *login = vm.LoginCommand();
            for (int press = 0; press < presses; ++press) {
                // Executed without asking CanExecute first, so the command itself has to ignore
                // the second press; a disabled button would not be enough.
                login->Execute({});
                if (press == 0)
                    underWay = Flag(&vm, "IsSigningIn") && !login->CanExecute({});
            }
            WaitOut(delayMs);
            // Compared only after the delay and its margin, when a second request would have been
            // counted as well.
            QCOMPARE(Received(route), received);
            QTRY_COMPARE(signedIn, 1);
            QTRY_COMPARE(pages, 1);
            QVERIFY2(underWay, "Sign in did not show that the sign-in was under way");
            // Once the answer is in, the page has to be usable again: the flag falls and the
            // command can run.
            QTRY_VERIFY(!Flag(&vm, "IsSigningIn"));
            QVERIFY(login->CanExecute({}));
        } else if (command == QLatin1String("scheduleDelete")) {
            Model::ChampionshipsModel championships;
            Model::ScheduleGameModel schedule;
            // Set before the view model is built, so that its first load is for championship 1,
            // whose games are 1 to 4.
            Settings::Games::SetLastScheduleChampID(1);
            ViewModels::Schedule::AvailableScheduleGamesViewModel vm(&championships, &schedule);
            QTRY_COMPARE(Ids(vm.Games()), (QList<int>{1, 2, 3, 4}));
            m_standin->Fault(route, 0, std::nullopt, QString(), delayMs);
            m_standin->Mark();
            // Index 1 is game 2. The list does not change while the answer is held back, so the
            // second press selects the same game.
            underWay = PressDelete(&vm, "DeleteGameCommand", presses, [&vm] { vm.setSelectedGame(vm.Games()->At(1)); }, asked); // game 2
            WaitOut(delayMs);
            QCOMPARE(Received(route), received);
            // The second press must stop before the question, not just before the request.
            QCOMPARE(asked, 1);
            QVERIFY2(underWay, "Delete did not show that the first delete was under way");
            QTRY_VERIFY(!Flag(&vm, "IsDeleting"));
            QCOMPARE(Ids(vm.Games()), (QList<int>{1, 3, 4}));
        } else if (command == QLatin1String("champDelete")) {
            Model::ChampionshipsModel championships;
            ViewModels::Champs::ChampsListViewModel vm(&championships);
            QTRY_VERIFY(vm.Championships()->Size() > 0);
            // The id is noted now, because after the delete the last place in the list belongs to
            // another championship.
            const int id = vm.Championships()->At(vm.Championships()->Size() - 1)->ID();
            // Fills the %1 of the row's route: an id of 7 would give "championships/7/delete". The
            // fault and the count below both need the finished route.
            route = route.arg(id);
            m_standin->Fault(route, 0, std::nullopt, QString(), delayMs);
            m_standin->Mark();
            underWay = PressDelete(&vm, "DeleteChampCommand", presses,
                                   [&vm] { vm.setSelectedChamp(vm.Championships()->At(vm.Championships()->Size() - 1)); }, asked);
            WaitOut(delayMs);
            QCOMPARE(Received(route), received);
            QCOMPARE(asked, 1);
            QVERIFY2(underWay, "Delete did not show that the first delete was under way");
            QTRY_VERIFY(!Flag(&vm, "IsDeleting"));
            // Polled because the list may catch up with the delete a little later than the flag.
            QTRY_VERIFY(!Ids(vm.Championships()).contains(id));
        } else if (command == QLatin1String("teamDelete")) {
            Model::TeamsModel teams;
            ViewModels::Teams::TeamsListViewModel vm(&teams);
            QTRY_VERIFY(Flag(&vm, "HasTeams"));
            const int count = vm.Teams()->Size();
            // The last team is the one to delete; its id is kept to check below that this very
            // team is gone.
            const int id = vm.Teams()->At(count - 1)->Team()->ID();
            route = route.arg(id);
            m_standin->Fault(route, 0, std::nullopt, QString(), delayMs);
            m_standin->Mark();
            // The count is captured by value, so both presses aim at the same index even if the
            // list were to change between them.
            underWay = PressDelete(&vm, "DeleteCommand", presses, [&vm, count] { vm.setSelectedTeam(vm.Teams()->At(count - 1)); }, asked);
            WaitOut(delayMs);
            QCOMPARE(Received(route), received);
            QCOMPARE(asked, 1);
            QVERIFY2(underWay, "Delete did not show that the first delete was under way");
            QTRY_VERIFY(!Flag(&vm, "IsDeleting"));
            QTRY_COMPARE(vm.Teams()->Size(), count - 1);
            // The size alone would also be right if another team had been removed, so the ids are
            // checked too.
            for (int i = 0; i < vm.Teams()->Size(); ++i)
                QVERIFY(vm.Teams()->At(i)->Team()->ID() != id);
        } else if (command == QLatin1String("takeOver")) {
            Model::GameModel games;
            ViewModels::Live::AvailableGamesViewModel vm(&games);
            QTRY_VERIFY(Flag(&vm, "HasGames"));
            // Points into the records owned by the games model; it is the command's parameter for
            // both presses, as a row of the list would pass it.
            Model::Data::Game *hockey = nullptr;
            for (const auto &game : games.Games()) {
                if (game->ID() == 102)
                    hockey = game.get();
            }
            QVERIFY(hockey);
            m_standin->Fault(route, 0, std::nullopt, QString(), delayMs);
            m_standin->Mark();
            int pages = 0;
            connect(m_frame.get(), &NavigationFrame::navigated, this, [&pages] { ++pages; });
            for (int press = 0; press < presses; ++press) {
                Press(&vm, "ManageGameCommand", QVariant::fromValue(hockey));
                if (press == 0)
                    underWay = Flag(&vm, "IsTakingOver");
            }
            WaitOut(delayMs);
            QCOMPARE(Received(route), received);
            // One take-over has to open exactly one page, even though the button was pressed
            // twice.
            QTRY_COMPARE(pages, 1);
            QVERIFY2(underWay, "the list did not show that the take-over was under way");
            QTRY_VERIFY(!Flag(&vm, "IsTakingOver"));
        } else if (command == QLatin1String("create")) {
            Model::GameModel games;
            Model::ChampionshipsModel championships;
            Model::ScheduleGameModel schedule;
            ViewModels::Live::GameCreateViewModel form(&games, &championships, &schedule);
            // The form is filled in before the fault is set, so the delay meets the creation
            // itself.
            form.setSelectedGameTypeValue(0);
            form.setSport(Entities::SportItem::Find(Kelvane::Api::Enums::Sport::Hockey));
            form.setChampionshipName(QStringLiteral("Late answers cup"));
            form.setPlayer1Name(QStringLiteral("Reds"));
            form.setPlayer2Name(QStringLiteral("Blues"));
            m_standin->Fault(route, 0, std::nullopt, QString(), delayMs);
            m_standin->Mark();
            int created = 0;
            // Counts on the model, not the form, so a second creation would be seen even if the
            // form ignored it.
            connect(&games, &Model::GameModel::GameCreated, this, [&created] { ++created; });
            for (int press = 0; press < presses; ++press) {
                Press(&form, "CreateGameCommand");
                if (press == 0)
                    underWay = Flag(&form, "IsCreationPending");
            }
            WaitOut(delayMs);
            QCOMPARE(Received(route), received);
            QTRY_COMPARE(created, 1);
            QVERIFY2(underWay, "Create did not show that the creation was under way");
            QTRY_VERIFY(!Flag(&form, "IsCreationPending"));
        } else {
            // A hockey game taken over and paused, in edit mode, on its management page.
            FakeShell shell;
            FakeSession session;
            HockeyGame record;
            record.setID(102);
            // The view model keeps working with the record, the shell and the session, so they are
            // declared before it and outlive it.
            ViewModels::Games::HockeyGameManageViewModel vm(&record, ViewModels::Games::GameManageContext{&shell, &session});
            // Waits for the opening poll to end as well, so that its answer does not mix with the
            // commands that follow.
            QTRY_VERIFY(record.IsActive() && !vm.Model()->IsPollInFlight());
            Press(&vm, "StartGameCommand");
            QTRY_VERIFY(record.IsPlayTime());
            // The time can be edited only when the game is paused and edit mode is on, so this row
            // needs two more steps, each waited for before the next.
            if (command == QLatin1String("timeChange")) {
                Press(&vm, "PauseGameCommand");
                QTRY_VERIFY(!record.IsPlayTime());
                Press(&vm, "ToggleEditModeCommand");
                QTRY_VERIFY(Flag(&vm, "CanEditTime"));
            }
            QTRY_VERIFY(Flag(&vm, "IsButtonsEnabled"));
            // In seconds. A clock at 1200 gives a wanted time of 900, one at 0 gives 300 and one
            // at exactly 600 gives 900, so the new time differs from the old and does not fall
            // below zero.
            const int before = record.GameTime();
            // Five minutes away from the clock as it stands, inside the period whichever way it counts.
            const int wanted = before > 600 ? before - 300 : before + 300;
            m_standin->Fault(route, 0, std::nullopt, QString(), delayMs);
            m_standin->Mark();
            // The time each opened editor started with, kept so that a failure can say what the
            // operator was shown.
            QStringList editorTimes;
            for (int press = 0; press < presses; ++press) {
                if (command == QLatin1String("complete")) {
                    // The flag is read twice for the first press: at once, while the question is
                    // still open, and again after the yes. It has to be up both times, so the
                    // operator cannot start a second completion in between.
                    Press(&vm, "CompleteGameCommand");
                    if (press == 0)
                        underWay = Flag(&vm, "IsCompleting");
                    if (QTest::qWaitFor([&shell] { return shell.OpenCount() > 0; }, 300)) {
                        ++asked;
                        QVERIFY(shell.Answer(QStringLiteral("Complete"), true));
                    }
                    if (press == 0)
                        underWay = underWay && Flag(&vm, "IsCompleting");
                } else if (command == QLatin1String("timeChange")) {
                    Press(&vm, "ShowTimeEditorCommand");
                    // On the first press the editor opens and sends the wanted time. On the second
                    // this wait should run out, since the change is still on its way.
                    if (QTest::qWaitFor([&shell] { return shell.OpenCount() > 0; }, 300)) {
                        ++asked;
                        editorTimes << QString::number(shell.Questions.last().Argument.toInt());
                        QVERIFY(shell.Answer(QStringLiteral("Time"), true, wanted));
                    }
                    if (press == 0)
                        underWay = Flag(&vm, "IsTimeChanging");
                } else {
                    // A goal asks nothing, so both presses follow each other at once, well within
                    // the delay.
                    Press(&vm, "GoalCommand", QVariant::fromValue(OpponentSide::Home));
                }
            }
            WaitOut(delayMs);
            QCOMPARE(Received(route), received);
            // A command that was sent twice and refused the second time would leave its message
            // here.
            QVERIFY2(vm.ErrorNotice().isEmpty(), qPrintable(vm.ErrorNotice()));
            if (command == QLatin1String("complete")) {
                QTRY_VERIFY(record.IsComplete());
                QCOMPARE(asked, 1);
                QVERIFY2(underWay, "Complete game did not show that the completion was under way");
                QTRY_VERIFY(!Flag(&vm, "IsCompleting"));
            } else if (command == QLatin1String("timeChange")) {
                // The editor is not offered while the change is on its way: it would show the time before it.
                QVERIFY2(editorTimes.size() == 1, qPrintable(QStringLiteral("the editor opened %1 times, showing %2 s, while the change to %3 s was on its way")
                                                                  .arg(editorTimes.size()).arg(editorTimes.join(QStringLiteral(", "))).arg(wanted)));
                QVERIFY2(underWay, "the clock's editor stayed offered while the change was under way");
                QTRY_VERIFY(!Flag(&vm, "IsTimeChanging"));
                // The editor opened now starts from the time the service holds.
                Press(&vm, "ShowTimeEditorCommand");
                QTRY_COMPARE(shell.OpenCount(), 1);
                // Two checks: the editor starts from the record's time, and that time is the one
                // asked for, not the one before the change.
                QCOMPARE(shell.Questions.last().Argument.toInt(), record.GameTime());
                QCOMPARE(record.GameTime(), wanted);
                // Closes the editor without sending another change.
                shell.AnswerAllNo();
            } else {
                // Both goals have to count, and the score is held as text.
                QTRY_COMPARE(record.ScoreHome(), QStringLiteral("2"));
            }
            // Ends the view model's work while the shell, the session and the record it uses still
            // exist.
            vm.Destroy();
        }
    }

    // The operator runs game 102 and takes it over again from the list; the league answers late.
    // Meanwhile he presses another game and the list warns that a game is already managed. When
    // the late take-over lands, the game's page opens, and the list's warning goes with the list.
    void aListWarningGoesWithTheList()
    {
        Model::GameModel games;
        ViewModels::Live::AvailableGamesViewModel vm(&games);
        QTRY_VERIFY(Flag(&vm, "HasGames"));
        // Looks the game up anew on each call, because a refresh may replace the records and leave
        // an older pointer dangling. Gives null when the list does not hold the id, so the callers
        // below can poll on it.
        const auto record = [&games](int id) -> Model::Data::Game * {
            for (const auto &game : games.Games()) {
                if (game->ID() == id)
                    return game.get();
            }
            return nullptr;
        };
        int pages = 0;
        connect(m_frame.get(), &NavigationFrame::navigated, this, [&pages] { ++pages; });
        Press(&vm, "ManageGameCommand", QVariant::fromValue(record(102)));
        // The first take-over has to be complete before the fault is set, or it would use up the
        // delay meant for the second one.
        QTRY_COMPARE(pages, 1);
        // Back on the list, which shows game 102 as the operator's.
        Press(&vm, "RefreshGamesListCommand");
        QTRY_VERIFY(record(102) && record(102)->IsActive());
        // The warning depends on this: game 103 must not be the operator's while game 102 is.
        QVERIFY(record(103) && !record(103)->IsActive());

        m_standin->Fault(QStringLiteral("games/managegame"), 0, std::nullopt, QString(), 1500);
        Press(&vm, "ManageGameCommand", QVariant::fromValue(record(102)));
        // Makes sure the take-over is still waiting when the other game is pressed.
        QVERIFY(Flag(&vm, "IsTakingOver"));
        Press(&vm, "ManageGameCommand", QVariant::fromValue(record(103)));
        QTRY_VERIFY(DialogService::Instance()->Current());
        QCOMPARE(DialogService::Instance()->Current()->Title(), Resources::PopupDialog::NonActiveGameSelected_Title());
        // The second page opens when the answer held for 1500 ms arrives; until then the warning
        // stays open, as nobody answers it.
        QTRY_COMPARE_WITH_TIMEOUT(pages, 2, 5000);
        // Gives the event loop a moment, so that a dialog opened or closed just after the
        // navigation is seen as well.
        QTest::qWait(100);
        // May be null, and the failure text handles that itself, because its expression can be
        // evaluated even when the check passes.
        DialogRequest *left = DialogService::Instance()->Current();
        QVERIFY2(!left, qPrintable(QStringLiteral("over the game's page: \"%1\"").arg(left ? left->Title() : QString())));
    }

    // Two deletes of the schedule: the first answered late and good, the second refused at once.
    // The refusal says so, and the good answer still takes the deleted game out of the list.
    void aRefusedLaterDeleteKeepsTheEarlierGoodAnswer()
    {
        Model::ScheduleGameModel schedule;
        QStringList events;
        connect(&schedule, &Model::ScheduleGameModel::GamesListUpdated, this, [&events] { events << QStringLiteral("GamesListUpdated"); });
        // By name: the event is what tells the schedule page that its delete is over.
        connect(&schedule, SIGNAL(GameDeleted()), this, SLOT(OnGameDeleted()));
        // Shares one list between the slot and the lambdas, so the order across different signals
        // can be compared.
        m_events = &events;
        connect(&schedule, &Model::ScheduleGameModel::GameDeleteFailed, this, [&events](const QString &) { events << QStringLiteral("GameDeleteFailed"); });
        schedule.UpdateGames(1);
        QTRY_COMPARE(Ids(schedule.Games()), (QList<int>{1, 2, 3, 4}));
        // Forgets the update from the opening load.
        events.clear();
        // Two faults for the same route, taken in order: the first delete is held for 1000 ms and
        // succeeds, the second gets error code 10 straight away.
        m_standin->Fault(QStringLiteral("schedule/deletegame"), 0, std::nullopt, QString(), 1000);
        m_standin->Fault(QStringLiteral("schedule/deletegame"), 0, 10, QStringLiteral("Game is being deleted"));
        // Called on the model, which sends both; the guard against a second press belongs to the
        // page.
        schedule.DeleteGame(2);
        schedule.DeleteGame(2);
        // The refusal overtakes the held answer. When the good answer lands, the list is updated
        // before GameDeleted is signalled, so a page that reacts to GameDeleted already finds the
        // game gone.
        QTRY_COMPARE(events, (QStringList{QStringLiteral("GameDeleteFailed"), QStringLiteral("GamesListUpdated"), QStringLiteral("GameDeleted")}));
        QCOMPARE(Ids(schedule.Games()), (QList<int>{1, 3, 4}));
    }

    void overlappingScheduleLoads_data()
    {
        // Each row gives two loads with their championships and delays, then the exact events and
        // the ids left in the list.
        QTest::addColumn<int>("firstChamp");
        QTest::addColumn<int>("firstDelayMs");
        QTest::addColumn<int>("secondChamp");
        QTest::addColumn<int>("secondDelayMs");
        QTest::addColumn<bool>("secondRefused");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QList<int>>("shown");
        const QString updated = QStringLiteral("GamesListUpdated:");
        const QString failed = QStringLiteral("GameListUpdateFailed");
        // The earlier good answer of the same question is kept when the later one is refused.
        QTest::newRow("same championship, the later load refused")
            << 1 << 500 << 1 << 0 << true << QStringList{failed, updated + "1,2,3,4"} << QList<int>{1, 2, 3, 4};
        // An answer about the championship chosen before never shows on the one chosen now.
        QTest::newRow("another championship, the earlier answer first")
            << 1 << 1 << 2 << 500 << false << QStringList{updated + "5,6"} << QList<int>{5, 6};
        // The first answer comes 500 ms after championship 2 is already shown. It must neither
        // replace games 5 and 6 nor raise an event.
        QTest::newRow("another championship, the earlier answer last")
            << 1 << 500 << 2 << 0 << false << QStringList{updated + "5,6"} << QList<int>{5, 6};
        // Differs from the first row only in the championship: the good answer is about another
        // one, so it is dropped and the list stays empty.
        QTest::newRow("another championship, the later load refused")
            << 1 << 500 << 2 << 0 << true << QStringList{failed} << QList<int>{};
    }

    void overlappingScheduleLoads()
    {
        QFETCH(int, firstChamp);
        QFETCH(int, firstDelayMs);
        QFETCH(int, secondChamp);
        QFETCH(int, secondDelayMs);
        QFETCH(bool, secondRefused);
        QFETCH(QStringList, events);
        QFETCH(QList<int>, shown);
        Model::ScheduleGameModel schedule;
        QStringList seen;
        // Records the list as it stands at the moment of the signal, for example
        // "GamesListUpdated:5,6", so a wrong list that is put right later is still noticed.
        connect(&schedule, &Model::ScheduleGameModel::GamesListUpdated, this, [&] {
            QStringList ids;
            for (const int id : Ids(schedule.Games()))
                ids << QString::number(id);
            seen << QStringLiteral("GamesListUpdated:") + ids.join(u',');
        });
        connect(&schedule, &Model::ScheduleGameModel::GameListUpdateFailed, this,
                [&seen](const QString &) { seen << QStringLiteral("GameListUpdateFailed"); });
        // Faults are taken in order, one per request.
        m_standin->Fault(QStringLiteral("schedule/games"), 0, std::nullopt, QString(), firstDelayMs);
        // The second fault is added even when it changes nothing but the delay, so each of the two
        // loads has its own.
        if (secondRefused)
            m_standin->Fault(QStringLiteral("schedule/games"), 0, 9, QStringLiteral("No schedule"), secondDelayMs);
        else
            m_standin->Fault(QStringLiteral("schedule/games"), 0, std::nullopt, QString(), secondDelayMs);
        // Both loads are asked for without returning to the event loop, so the second is under way
        // before the first can be answered, even with a delay of 1 ms.
        schedule.UpdateGames(firstChamp);
        schedule.UpdateGames(secondChamp);
        // Waits past the slower answer, 800 ms for a delay of 500, so an answer that ought to be
        // ignored has had time to do harm before the exact comparison.
        WaitOut(std::max(firstDelayMs, secondDelayMs));
        QCOMPARE(seen, events);
        QCOMPARE(Ids(schedule.Games()), shown);
    }
};

// Unlike the guiless main, this one makes a GUI application when the test is built with Qt's GUI
// modules.
QTEST_MAIN(TestSlowAnswers)
#include "test_slow_answers.moc"
