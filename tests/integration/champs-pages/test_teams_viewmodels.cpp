// The teams list and the team page, their view models run against the stand-in: what every command
// sends, and what a cancel, a failure, a second press or a reload during a dialog leaves behind.
#include "PagesFixture.h"

#include "client/entities/SportItem.h"
#include "client/entities/TeamDetailsNavigationInfo.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/viewmodels/teams/TeamDetailsViewModel.h"
#include "client/viewmodels/teams/TeamsListViewModel.h"

using Kelvane::Client::Entities::SportItem;
using Kelvane::Client::Entities::TeamDetailsNavigationInfo;
using Kelvane::Client::Entities::TeamListItemData;
using Kelvane::Client::Enums::TeamListItemState;
using Kelvane::Client::Model::Data::Team;
using Kelvane::Client::ViewModels::Teams::TeamDetailsViewModel;
using Kelvane::Client::ViewModels::Teams::TeamsListViewModel;
namespace Texts = Kelvane::Client::Resources;

class TestTeamsViewModels : public QObject
{
    Q_OBJECT

    std::unique_ptr<PagesFixture> m_f;

    // Returns null when the first load never arrives, so callers check the pointer before using
    // it. The list holds a raw pointer to the fixture's service; as a local of the test function
    // it is gone before cleanup() destroys the fixture.
    std::unique_ptr<TeamsListViewModel> LoadedList()
    {
        auto list = std::make_unique<TeamsListViewModel>(m_f->teams.get());
        if (!m_f->WaitForEvent(QStringLiteral("TeamsUpdated")))
            return nullptr;
        // The first load's TeamsUpdated has to leave the log, because editWorksOnACopy later
        // asserts that no such event was recorded.
        m_f->events.Clear();
        m_f->standin->Mark();
        return list;
    }

    // Looks up by team ID, not position, and returns null when the team is absent, which the
    // delete test uses as its proof. The row belongs to the list and is replaced by a reload, so
    // fetch it again after Reloaded() instead of keeping the pointer.
    static TeamListItemData *Row(const TeamsListViewModel &list, int id)
    {
        for (TeamListItemData *row : list.Teams()->Items()) {
            if (row->Team()->ID() == id)
                return row;
        }
        return nullptr;
    }

    // Waits for the reload that follows a change, then for the rows it rebuilds.
    bool Reloaded()
    {
        const bool done = m_f->WaitForEvent(QStringLiteral("TeamsUpdated"));
        m_f->events.Clear();
        return done;
    }

private Q_SLOTS:
    // Runs once before the tests; the literal titles compared further down are English.
    void initTestCase() { PagesFixture::UseEnglish(); }

    // Qt Test calls this before every test function and every data row, and skips the test
    // function if the sign-in check fails here.
    void init()
    {
        m_f = std::make_unique<PagesFixture>();
        QVERIFY(m_f->signedIn);
    }

    // Also runs after a test that stopped at a failed check, so nothing carries over to the next
    // one.
    void cleanup() { m_f.reset(); }

    void listShowsEveryTeamByNumber()
    {
        auto list = LoadedList();
        QVERIFY(list);
        QCOMPARE(list->Teams()->Size(), 100);
        QVERIFY(list->HasTeams());
        for (int i = 0; i < list->Teams()->Size(); ++i) {
            QCOMPARE(list->Teams()->At(i)->Team()->ID(), i + 1);
            QCOMPARE(list->Teams()->At(i)->State(), TeamListItemState::Full);
            QVERIFY(!list->Teams()->At(i)->AddTeamCommand());
        }
        // A reload replaces every row: nothing stays selected.
        list->setSelectedTeam(Row(*list, 7));
        QVERIFY(list->HasSelectedTeam());
        list->RefreshList();
        QVERIFY(Reloaded());
        QVERIFY(!list->SelectedTeam());
        QVERIFY(!list->HasSelectedTeam());
    }

    void createSendsOnceAndReloads()
    {
        auto list = LoadedList();
        QVERIFY(list);
        // This does not refuse the request, since TeamCreated still arrives below. The create has
        // to be pending while the second presses are made.
        m_f->standin->Fault(QStringLiteral("teams/create"), 0, std::nullopt, QString(), 300);
        list->CreateTeam();
        DialogRequest *dialog = PagesFixture::Dialog();
        QVERIFY(dialog);
        QVERIFY(dialog->CanSelectSport());
        dialog->Team()->setName(QStringLiteral("Harbour Kabaddi"));
        // SelectSport takes a position in SportItem::All(), not a sport ID, so the ID is turned
        // into its index first. The request must then carry the ID 6601 again.
        dialog->SelectSport(SportItem::All().indexOf(SportItem::Find(6601)));
        QVERIFY(PagesFixture::Answer(true));
        QVERIFY(list->IsSubmitting());
        // Pressed again while submitting, both by the method and through the command object, since
        // either path could open a second dialog.
        list->CreateTeam();
        list->CreateCommand()->Execute({});
        // Runs the event loop briefly so that a dialog opened by queued work would be there to be
        // seen.
        QTest::qWait(20);
        QVERIFY(!DialogService::Instance()->Current());
        QVERIFY(m_f->WaitForEvent(QStringLiteral("TeamCreated")));
        QVERIFY(Reloaded());
        QCOMPARE(m_f->Writes(), QStringList{QStringLiteral("POST teams/create")});
        const QJsonObject body = m_f->LastBody();
        QCOMPARE(body.value(QLatin1String("Name")).toString(), QStringLiteral("Harbour Kabaddi"));
        // The dialog's short name was never set, so the name is sent in its place.
        QCOMPARE(body.value(QLatin1String("ShortName")).toString(), QStringLiteral("Harbour Kabaddi"));
        QCOMPARE(body.value(QLatin1String("SportID")).toInt(), 6601);
        QVERIFY(!list->IsSubmitting());
        QCOMPARE(list->Teams()->Size(), 101);
        QCOMPARE(Row(*list, 101)->Team()->Name(), QStringLiteral("Harbour Kabaddi"));
    }

    void editWorksOnACopy()
    {
        auto list = LoadedList();
        QVERIFY(list);

        // Cancelled: nothing sent, the row as it was.
        list->setSelectedTeam(Row(*list, 9));
        list->EditTeam();
        PagesFixture::Dialog()->Team()->setName(QStringLiteral("Renamed"));
        QVERIFY(PagesFixture::Answer(false));
        // The dialog's team was already renamed before the answer, so an edit made on a shared
        // object would show up either in the row or in the service's own team, index 8 being ID 9.
        QCOMPARE(Row(*list, 9)->Team()->Name(), QStringLiteral("Northport Basketball"));
        QCOMPARE(m_f->teams->Teams()->At(8)->Name(), QStringLiteral("Northport Basketball"));
        QVERIFY(!list->IsSubmitting());

        // Refused: the error, the row as it was, no reload.
        m_f->standin->Fault(QStringLiteral("teams/9/update"), 500);
        // Team 9 is still selected, because a cancel reloads nothing; the same holds after the
        // refusal below.
        list->EditTeam();
        PagesFixture::Dialog()->Team()->setName(QStringLiteral("Renamed"));
        QVERIFY(PagesFixture::Answer(true));
        QVERIFY(m_f->WaitForEvent(QStringLiteral("TeamUpdateFailed")));
        QVERIFY(PagesFixture::Dialog());
        // Only the text before the {0} placeholder is compared: a text like "abc {0}" is cut to
        // "abc ", so whatever fills the placeholder does not matter.
        QVERIFY(DialogService::Instance()->Current()->Content().startsWith(
            Texts::Error::Teams_UpdateFailed().section(QStringLiteral("{0}"), 0, 0)));
        PagesFixture::CloseDialogs();
        QCOMPARE(Row(*list, 9)->Team()->Name(), QStringLiteral("Northport Basketball"));
        QVERIFY(!m_f->events.Events().contains(QStringLiteral("TeamsUpdated")));

        // Taken: the row changes with the reload.
        m_f->events.Clear();
        list->EditTeam();
        PagesFixture::Dialog()->Team()->setName(QStringLiteral("Renamed"));
        QVERIFY(PagesFixture::Answer(true));
        QVERIFY(m_f->WaitForEvent(QStringLiteral("TeamUpdated")));
        QVERIFY(Reloaded());
        // The refused attempt counts as a write too, hence two entries; the cancelled edit adds
        // none.
        QCOMPARE(m_f->Writes(), (QStringList{QStringLiteral("POST teams/9/update"), QStringLiteral("POST teams/9/update")}));
        QCOMPARE(m_f->LastBody().value(QLatin1String("SportID")).toInt(), 3);
        QCOMPARE(Row(*list, 9)->Team()->Name(), QStringLiteral("Renamed"));
        QVERIFY(m_f->HasAction(QStringLiteral("click TeamsListView EditTeam Selected:True")));
    }

    void editWithoutSelectionDoesNothing()
    {
        auto list = LoadedList();
        QVERIFY(list);
        list->EditTeam();
        QTest::qWait(20);
        QVERIFY(!DialogService::Instance()->Current());
        // The click is recorded even though nothing was selected and no dialog opened.
        QVERIFY(m_f->HasAction(QStringLiteral("click TeamsListView EditTeam Selected:False")));
    }

    // Qt Test pairs this with the slot of the same name without _data and runs that once per row.
    void deleteConfirmedAfterAReloadDeletesTheConfirmedTeam_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("record");
        QTest::newRow("confirmed") << true << QStringList{QStringLiteral("DELETE teams/12/delete")}
                                   << QStringLiteral("delete_confirmed TeamsListView - 12");
        QTest::newRow("declined") << false << QStringList() << QStringLiteral("delete_cancelled TeamsListView - 12");
    }

    void deleteConfirmedAfterAReloadDeletesTheConfirmedTeam()
    {
        QFETCH(bool, confirm);
        QFETCH(QStringList, writes);
        QFETCH(QString, record);
        auto list = LoadedList();
        QVERIFY(list);
        list->setSelectedTeam(Row(*list, 12));
        list->DeleteTeam();
        QVERIFY(PagesFixture::Dialog());
        QVERIFY(DialogService::Instance()->Current()->Content().contains(QStringLiteral("#12. Westbrook Basketball")));
        // A reload while the question is open replaces the rows and the selection.
        list->RefreshList();
        QVERIFY(Reloaded());
        // The selection now points at team 3 while the question is about team 12. Had the command
        // read the selection after the answer, the request and the record would name 3.
        list->setSelectedTeam(Row(*list, 3));
        QVERIFY(PagesFixture::Answer(confirm));
        QTRY_COMPARE(m_f->Writes(), writes);
        QVERIFY(m_f->HasAction(record));
        if (confirm) {
            QVERIFY(m_f->WaitForEvent(QStringLiteral("TeamDeleted")));
            QVERIFY(Reloaded());
            QVERIFY(!Row(*list, 12));
            QVERIFY(Row(*list, 3));
        }
    }

    void detailsPageModes_data()
    {
        QTest::addColumn<QVariant>("parameter");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("submit");
        Team team;
        team.setID(9);
        team.setName(QStringLiteral("Northport Basketball"));
        team.setSport(SportItem::Find(3));
        // An invalid QVariant carries no navigation info, and the page is expected to open for a
        // new team.
        QTest::newRow("no record") << QVariant() << true << Texts::App::TeamDetails_New_Title()
                                   << Texts::App::CommonButton_Create();
        QTest::newRow("new") << QVariant::fromValue(TeamDetailsNavigationInfo(nullptr, false, true)) << true
                             << Texts::App::TeamDetails_New_Title() << Texts::App::CommonButton_Create();
        // A team with neither flag set is treated as an edit: the same title and Save button as
        // the row below.
        QTest::newRow("neither flag") << QVariant::fromValue(TeamDetailsNavigationInfo(&team, false, false)) << false
                                      << QStringLiteral("Team \"Northport Basketball\"") << Texts::App::CommonButton_Save();
        QTest::newRow("edit") << QVariant::fromValue(TeamDetailsNavigationInfo(&team, true, false)) << false
                              << QStringLiteral("Team \"Northport Basketball\"") << Texts::App::CommonButton_Save();
    }

    void detailsPageModes()
    {
        QFETCH(QVariant, parameter);
        TeamDetailsViewModel page(m_f->teams.get());
        page.OnNavigatedTo(parameter);
        QTEST(page.IsNew(), "isNew");
        QTEST(page.PageTitle(), "title");
        QTEST(page.SubmitTitle(), "submit");
        // The short name's hint follows the name.
        page.Team()->setName(QStringLiteral("Harbour"));
        // The team is reached through the page in every row, so it must exist even where no team
        // was passed in.
        QCOMPARE(page.DisplayNamePlaceholder(), QStringLiteral("Harbour"));
    }

    void detailsPageSubmits_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<int>("sport");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("sentShortName");
        const QStringList none;
        QTest::newRow("create, short name from the name") << true << QStringLiteral("Harbour") << QString() << 2
                                                           << QStringList{QStringLiteral("POST teams/create")} << QStringLiteral("Harbour");
        // Only an empty short name falls back to the name; a single space is sent as typed. A name
        // of nothing but spaces, in the next row, is refused.
        QTest::newRow("create, blank short name kept") << true << QStringLiteral("Harbour") << QStringLiteral(" ") << 2
                                                       << QStringList{QStringLiteral("POST teams/create")} << QStringLiteral(" ");
        QTest::newRow("create, blank name") << true << QStringLiteral("  ") << QString() << 2 << none << QString();
        // The -1 is this table's mark for no sport: the test sets a null sport for negative values
        // and calls SportItem::Find for the rest, including 0.
        QTest::newRow("create, no sport") << true << QStringLiteral("Harbour") << QString() << -1 << none << QString();
        QTest::newRow("save") << false << QStringLiteral("Harbour") << QStringLiteral("HAR") << 2
                              << QStringList{QStringLiteral("POST teams/9/update")} << QStringLiteral("HAR");
        QTest::newRow("save, sport 0") << false << QStringLiteral("Harbour") << QStringLiteral("HAR") << 0 << none << QString();
    }

    void detailsPageSubmits()
    {
        QFETCH(bool, isNew);
        QFETCH(int, sport);
        QFETCH(QStringList, writes);
        Team team;
        team.setID(isNew ? 0 : 9);
        // The details page must be the current one first, so that going back after a successful
        // submit is visible as a change of page.
        m_f->frame->Navigate(NavigationService::TeamDetailsView);
        TeamDetailsViewModel page(m_f->teams.get());
        page.OnNavigatedTo(QVariant::fromValue(TeamDetailsNavigationInfo(&team, !isNew, isNew)));
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        page.Team()->setName(name);
        page.Team()->setShortName(shortName);
        page.Team()->setSport(sport < 0 ? nullptr : SportItem::Find(sport));
        m_f->standin->Fault(isNew ? QStringLiteral("teams/create") : QStringLiteral("teams/9/update"), 0, std::nullopt,
                            QString(), 200);
        // Two presses in a row, with no event loop in between, must give one request or, for
        // refused input, none.
        page.Submit();
        page.Submit();
        if (writes.isEmpty()) {
            QVERIFY(PagesFixture::Dialog());
            QCOMPARE(DialogService::Instance()->Current()->Content(), Texts::Error::SomeFieldsEmpty());
            PagesFixture::CloseDialogs();
            // Gives a wrongly sent request time to be recorded before the empty list is compared.
            QTest::qWait(50);
            QCOMPARE(m_f->Writes(), writes);
            QCOMPARE(m_f->frame->CurrentPage(), NavigationService::TeamDetailsView);
            return;
        }
        // Sent once; the page goes back once the service has taken it.
        QTRY_COMPARE(m_f->frame->CurrentPage(), QStringLiteral("Live.AvailableGamesView"));
        QCOMPARE(m_f->Writes(), writes);
        QTEST(m_f->LastBody().value(QLatin1String("ShortName")).toString(), "sentShortName");
        QCOMPARE(m_f->LastBody().value(QLatin1String("SportID")).toInt(), sport);
    }
};

// Supplies main() with an application object. The .moc include below is needed because a Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestTeamsViewModels)
#include "test_teams_viewmodels.moc"
