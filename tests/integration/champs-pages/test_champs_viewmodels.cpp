// The championships list and the championship page, their view models run against the stand-in:
// what each mode offers, what every command sends, and what a cancel, a failure, a second press or
// a reload during a dialog leaves behind.
#include "PagesFixture.h"

#include "client/entities/ChampDetailsNavigationInfo.h"
#include "client/entities/SportItem.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/viewmodels/champs/ChampDetailsViewModel.h"
#include "client/viewmodels/champs/ChampsListViewModel.h"

#include <QSet>

using Kelvane::Client::Entities::ChampDetailsNavigationInfo;
using Kelvane::Client::Entities::SportItem;
using Kelvane::Client::Enums::TeamListItemState;
using Kelvane::Client::Model::Data::Championship;
using Kelvane::Client::ViewModels::Champs::ChampDetailsViewModel;
using Kelvane::Client::ViewModels::Champs::ChampsListViewModel;
namespace Texts = Kelvane::Client::Resources;

class TestChampsViewModels : public QObject
{
    Q_OBJECT

    std::unique_ptr<PagesFixture> m_f;

    // The list view model starts its load on construction, so waiting for the event is enough. A
    // timeout gives a null pointer instead of a failed check, because QVERIFY can only return from
    // a void function; callers therefore verify the result before using it.
    std::unique_ptr<ChampsListViewModel> LoadedList()
    {
        auto list = std::make_unique<ChampsListViewModel>(m_f->championships.get());
        if (!m_f->WaitForEvent(QStringLiteral("ChampionshipsUpdated")))
            return nullptr;
        // Without this, a later wait for ChampionshipsUpdated would be met at once by the first
        // load's event. The request mark is not moved here, so a test that goes on without Open()
        // sets it itself.
        m_f->events.Clear();
        return list;
    }

    // Looks the row up by id, since positions shift after a delete. Tests call it again after a
    // reload instead of keeping the old pointer, and a null result is how they tell that a
    // championship has left the list.
    static Championship *Row(const ChampsListViewModel &list, int id)
    {
        for (Championship *row : list.Championships()->Items()) {
            if (row->ID() == id)
                return row;
        }
        return nullptr;
    }

    // The championship page as the list opens it: on a snapshot of the list's row, its teams and
    // leagues loaded.
    std::unique_ptr<ChampDetailsViewModel> Open(const Championship *champ, bool isEdit, bool isNew = false)
    {
        auto page = std::make_unique<ChampDetailsViewModel>(m_f->championships.get(), m_f->teams.get());
        // The navigation is imitated by handing the page its parameter directly. The root frame is
        // not involved, so it still shows its earlier page until a command of the view model
        // navigates.
        page->OnNavigatedTo(QVariant::fromValue(ChampDetailsNavigationInfo(champ, isEdit, isNew)));
        if (!m_f->WaitForEvent(QStringLiteral("TeamsUpdated")))
            return nullptr;
        // Leagues are awaited just for a championship that has an id. A new one has none, and
        // waiting for its leagues would run into the five-second timeout and fail the open.
        if (champ && champ->ID() > 0 && !m_f->WaitForEvent(QStringLiteral("LeaguesLoaded")))
            return nullptr;
        // Clearing the events and marking the journal come last, after both loads, so that what a
        // test reads afterwards stems from its own actions and not from opening the page.
        m_f->events.Clear();
        m_f->standin->Mark();
        return page;
    }

    // Keeps the order of the rows, so the comparisons made with it check the order shown as well
    // as the membership.
    static QList<int> TeamIds(const ChampDetailsViewModel::Rows *rows)
    {
        QList<int> ids;
        for (auto *row : rows->Items())
            ids << row->Team()->ID();
        return ids;
    }

    // Reads back the parameter of the page the frame now holds, which is how the tests see what a
    // command navigated to. If that page was opened with another kind of parameter, QVariant gives
    // a default-constructed value, so tests usually check CurrentPage() first.
    [[nodiscard]] ChampDetailsNavigationInfo Shown() const
    {
        return m_f->frame->CurrentParameter().value<ChampDetailsNavigationInfo>();
    }

private Q_SLOTS:
    // Qt Test runs this before the data functions. That order matters because modes_data() stores
    // localized titles in its rows, and they must be in the language the pages will use.
    void initTestCase() { PagesFixture::UseEnglish(); }

    void init()
    {
        m_f = std::make_unique<PagesFixture>();
        // A failed check in init() makes Qt Test skip the test function, so without a sign-in the
        // tests do not run on to misleading timeouts.
        QVERIFY(m_f->signedIn);
    }

    // Runs after the test function has returned, so its local view models are already gone when
    // the models they point to are destroyed. The fixture's destructor then closes dialogs left
    // open and detaches the root frame, both of which are shared through static services.
    void cleanup() { m_f.reset(); }

    void modes_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("submit");
        QTest::addColumn<bool>("offersTeams");
        // Holds the TeamListItemState expected on every entered team's row, or -1 where the page
        // should have no such rows at all.
        QTest::addColumn<int>("teamRowState");
        QTest::addColumn<bool>("leagueRowsEditable");
        QTest::addColumn<QString>("submitSends");

        // A new championship is editable although isEdit is false, so either flag alone makes the
        // page editable. It does not offer teams or editable league rows yet.
        QTest::newRow("new") << true << false << true << Texts::App::ChampDetails_Title_New()
                             << Texts::App::CommonButton_Create() << false << -1 << false
                             << QStringLiteral("POST championships/add");
        // The view row expects an update request too: being read-only affects what the page
        // offers, while Submit() called directly still sends.
        QTest::newRow("view") << false << false << false << Texts::App::ChampDetails_Title_Details()
                              << Texts::App::CommonButton_Save() << false << int(TeamListItemState::Name) << false
                              << QStringLiteral("POST championships/2/update");
        QTest::newRow("edit") << false << true << true << Texts::App::ChampDetails_Title_Details()
                              << Texts::App::CommonButton_Save() << true << int(TeamListItemState::Remove) << true
                              << QStringLiteral("POST championships/2/update");
    }

    void modes()
    {
        QFETCH(bool, isNew);
        QFETCH(bool, isEdit);
        auto list = LoadedList();
        QVERIFY(list);
        const Championship empty;
        auto page = Open(isNew ? &empty : Row(*list, 2), isEdit, isNew);
        QVERIFY(page);

        QTEST(page->IsEditMode(), "editable");
        QTEST(page->PageTitle(), "title");
        QTEST(page->SubmitTitle(), "submit");
        QTEST(page->ShowAvailableTeams(), "offersTeams");
        QVERIFY(page->ShowChampTeams());
        QFETCH(int, teamRowState);
        // Championship 2 has four teams entered; the -1 of the "new" row turns into an expected
        // count of 0.
        QCOMPARE(page->ChampTeams()->Size(), teamRowState < 0 ? 0 : 4);
        for (auto *row : page->ChampTeams()->Items()) {
            QCOMPARE(int(row->State()), teamRowState);
            // The rows must carry the page's own command object, so that a press on a row goes
            // through the same busy state as the page.
            QCOMPARE(row->RemoveTeamCommand(), page->RemoveTeamCommand());
        }
        for (auto *row : page->AvailableTeams()->Items())
            QCOMPARE(row->State(), TeamListItemState::Add);
        QCOMPARE(page->Leagues()->Size(), isNew ? 0 : 1);
        for (auto *row : page->Leagues()->Items())
            QTEST(row->IsEdit(), "leagueRowsEditable");

        // A new record starts without name and sport, and Submit() would stop at the
        // required-fields dialog. Sport 2 is chosen because championship 2 has it as well, which
        // lets one SportID check serve all three rows.
        if (isNew) {
            page->Championship()->setName(QStringLiteral("Spring Cup"));
            page->Championship()->setSport(SportItem::Find(2));
        }
        QFETCH(QString, submitSends);
        page->Submit();
        // The request goes out asynchronously, so the comparison is retried. LastBody() takes
        // whatever non-GET request is last at that moment, which is why it is read after this
        // line.
        QTRY_COMPARE(m_f->Writes(), QStringList{submitSends});
        QCOMPARE(m_f->LastBody().value(QLatin1String("SportID")).toInt(), 2);
    }

    // Pairs a championship's sport with the sports whose teams it may enter. A family works from
    // either member: 2 and 201 both offer {2, 201}. Being related by name is not enough, as 4001
    // joins 4 while 4002 stands alone.
    void offeredTeamsFollowTheSportFamily_data()
    {
        QTest::addColumn<int>("sport");
        QTest::addColumn<QList<int>>("offeredSports");
        QTest::newRow("hockey") << 2 << QList<int>{2, 201};
        QTest::newRow("hockey shoot-out") << 201 << QList<int>{2, 201};
        QTest::newRow("basketball") << 3 << QList<int>{3, 301};
        QTest::newRow("tennis tie-break") << 4001 << QList<int>{4, 4001};
        QTest::newRow("futsal penalties") << 1401 << QList<int>{14, 1401};
        QTest::newRow("volleyball alone") << 6 << QList<int>{6};
        QTest::newRow("touch tennis alone") << 4002 << QList<int>{4002};
    }

    void offeredTeamsFollowTheSportFamily()
    {
        QFETCH(int, sport);
        const Championship empty;
        auto page = Open(&empty, false, true);
        QVERIFY(page);
        // The sport is set after the page has loaded, and the offer is read with no wait in
        // between, so the change itself must rebuild the available teams.
        page->Championship()->setSport(SportItem::Find(sport));
        QSet<int> sports;
        for (auto *row : page->AvailableTeams()->Items())
            sports.insert(row->Team()->Sport()->IdValue());
        QFETCH(QList<int>, offeredSports);
        QCOMPARE(sports, QSet<int>(offeredSports.begin(), offeredSports.end()));
        // The set above hides duplicates and missing teams, so the count is checked too. Four
        // teams exist for each of these sports: the hockey row expects 4 * 2 = 8, the volleyball
        // row 4 * 1 = 4.
        QCOMPARE(page->AvailableTeams()->Size(), 4 * int(offeredSports.size()));
    }

    // The family of sport 2 has eight teams, four for each of its two sports. With 5 to 8 already
    // entered, 77 to 80 are what remains to offer.
    void enteredTeamsAreNotOffered()
    {
        auto list = LoadedList();
        QVERIFY(list);
        auto page = Open(Row(*list, 2), true);
        QVERIFY(page);
        QCOMPARE(TeamIds(page->ChampTeams()), (QList<int>{5, 6, 7, 8}));
        QCOMPARE(TeamIds(page->AvailableTeams()), (QList<int>{77, 78, 79, 80}));
    }

    // The blank row uses spaces, so an emptiness test without trimming would let it through. Sport
    // 0 stands for no choice.
    void requiredFieldsSendNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sport");
        QTest::newRow("no name") << QString() << 2;
        QTest::newRow("blank name") << QStringLiteral("   ") << 2;
        QTest::newRow("no sport chosen") << QStringLiteral("Spring Cup") << 0;
    }

    void requiredFieldsSendNothing()
    {
        const Championship empty;
        auto page = Open(&empty, false, true);
        QVERIFY(page);
        QFETCH(QString, name);
        QFETCH(int, sport);
        page->Championship()->setName(name);
        page->Championship()->setSport(SportItem::Find(sport));
        page->Submit();
        QVERIFY(PagesFixture::Dialog());
        QCOMPARE(DialogService::Instance()->Current()->Content(), Texts::Error::SomeFieldsEmpty());
        PagesFixture::CloseDialogs();
        // That nothing was sent can only be shown by giving a stray request time to reach the
        // journal before looking.
        QTest::qWait(100);
        QCOMPARE(m_f->Writes(), QStringList());
        // A refused submit must not leave the page busy, or the user could not submit again after
        // filling in the fields.
        QVERIFY(!page->IsSubmitting());
    }

    void createSendsOnceAndStaysInViewMode()
    {
        const Championship empty;
        auto page = Open(&empty, false, true);
        QVERIFY(page);
        page->Championship()->setName(QStringLiteral("Spring Cup"));
        page->Championship()->setNameEn(QStringLiteral("Spring Cup EN"));
        page->Championship()->setSport(SportItem::Find(2));
        // This fault does not refuse the request; it holds the answer back so that the further
        // presses fall while the first is under way.
        m_f->standin->Fault(QStringLiteral("championships/add"), 0, std::nullopt, QString(), 300);
        const QString before = m_f->frame->CurrentPage();

        page->Submit();
        // Checked with no wait: the flag has to be set within Submit() itself, since it is what
        // turns away the two presses that follow, one direct and one through the command.
        QVERIFY(page->IsSubmitting());
        page->Submit();
        page->SubmitCommand()->Execute({});
        QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampionshipCreated")));
        // Leaves time for a second request or event to show up, so the exact comparisons below
        // would catch it.
        QTest::qWait(100);

        QCOMPARE(m_f->Writes(), QStringList{QStringLiteral("POST championships/add")});
        QCOMPARE(m_f->LastBody().value(QLatin1String("Name")).toString(), QStringLiteral("Spring Cup"));
        QCOMPARE(m_f->LastBody().value(QLatin1String("NameEn")).toString(), QStringLiteral("Spring Cup EN"));
        // The whole event list is compared, so an unexpected extra event, such as a failure or a
        // second creation, fails the test as well.
        QCOMPARE(m_f->events.Events(), QStringList{QStringLiteral("ChampionshipCreated:*")});
        QVERIFY(!page->IsNew());
        QVERIFY(!page->IsEditMode());
        QVERIFY(!page->IsSubmitting());
        // The service starts with four championships, so the new one gets id 5. The page takes
        // over that id, which later edits and team entries are addressed with.
        QCOMPARE(page->Championship()->ID(), 5);
        // After a create the same page changes to view mode in place. This differs from saving an
        // edit, which navigates to a new view page.
        QCOMPARE(m_f->frame->CurrentPage(), before);
        QVERIFY(m_f->HasAction(QStringLiteral("click ChampDetailsView Create -")));
    }

    // Follows one championship through cancel, a refused save and a successful one. The page edits
    // its own copy throughout, and the list row changes only when the list is read again after the
    // service has taken the save.
    void cancelAndFailedSaveLeaveTheRecords()
    {
        auto list = LoadedList();
        QVERIFY(list);
        const Championship *row = Row(*list, 2);
        const QString name = row->Name();

        // Cancel: back to the view of the championship as it was; nothing sent.
        auto page = Open(row, true);
        QVERIFY(page);
        page->Championship()->setName(QStringLiteral("Renamed Cup"));
        page->Cancel();
        QCOMPARE(m_f->frame->CurrentPage(), NavigationService::ChampDetailsView);
        QCOMPARE(Shown().IsEdit, false);
        QCOMPARE(Shown().Championship()->Name(), name);
        // The page and the list must not share the object: if they did, the typed name would
        // already show in the list although nothing was saved.
        QCOMPARE(row->Name(), name);
        QCOMPARE(m_f->championships->Championships()->Size(), 4);

        // A failed save: the error is shown, the page keeps what was typed, the list does not.
        page = Open(row, true);
        QVERIFY(page);
        page->Championship()->setName(QStringLiteral("Renamed Cup"));
        m_f->standin->Fault(QStringLiteral("championships/2/update"), 500);
        // The place and the back stack depth are noted before the submit, because a navigation to
        // the same page name would show in the depth alone.
        const QString where = m_f->frame->CurrentPage();
        const int depth = m_f->frame->BackStackDepth();
        page->Submit();
        QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampionshipUpdateFailed")));
        QVERIFY(PagesFixture::Dialog());
        // The message has a placeholder for the error detail. Taking the part before "{0}"
        // compares the fixed beginning and leaves the detail out.
        QVERIFY(DialogService::Instance()->Current()->Content().startsWith(
            Texts::Error::Champ_UpdateFailed().section(QStringLiteral("{0}"), 0, 0)));
        PagesFixture::CloseDialogs();
        QCOMPARE(m_f->Writes(), QStringList{QStringLiteral("POST championships/2/update")});
        QCOMPARE(m_f->frame->BackStackDepth(), depth);
        QCOMPARE(m_f->frame->CurrentPage(), where);
        QCOMPARE(page->Championship()->Name(), QStringLiteral("Renamed Cup"));
        QCOMPARE(row->Name(), name);
        QVERIFY(!page->IsSubmitting());
        // The unchanged row above proves only the local state. Reading the list again shows that
        // the service kept the old name too.
        list->RefreshList();
        QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampionshipsUpdated")));
        QCOMPARE(Row(*list, 2)->Name(), name);

        // The same save again goes through: the view of the saved values, the list after its reload.
        m_f->events.Clear();
        m_f->standin->Mark();
        // The page still holds the typed name and is no longer submitting, so repeating the press
        // is enough; nothing has to be entered again.
        page->Submit();
        QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampionshipUpdated")));
        QCOMPARE(Shown().IsEdit, false);
        QCOMPARE(Shown().Championship()->Name(), QStringLiteral("Renamed Cup"));
        // A save does not touch the list's row. The new name appears after the refresh below, so
        // code relying on the list must wait for ChampionshipsUpdated.
        QCOMPARE(Row(*list, 2)->Name(), name);
        m_f->events.Clear();
        list->RefreshList();
        QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampionshipsUpdated")));
        QCOMPARE(Row(*list, 2)->Name(), QStringLiteral("Renamed Cup"));
    }

    void listOpensTheSelectedChampionship_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("record");
        // The records end in "Champ:" followed by the id, with nothing after the colon when no row
        // is selected. HasAction() compares the end of a record, so "Champ:" does not match
        // "Champ:3" and the two presses are told apart.
        QTest::newRow("show") << false << QStringLiteral("click ChampDetailsView ShowChamp Champ:");
        QTest::newRow("edit") << true << QStringLiteral("click ChampsListView EditChamp Champ:");
    }

    void listOpensTheSelectedChampionship()
    {
        QFETCH(bool, edit);
        QFETCH(QString, record);
        auto list = LoadedList();
        QVERIFY(list);
        const auto open = [&list, edit] { edit ? list->EditChamp() : list->ShowChamp(); };
        // Nothing selected: the record, nothing opened.
        open();
        QVERIFY(m_f->HasAction(record));
        // This is the page the fixture navigated to at the start, so finding it still there means
        // the press without a selection opened nothing.
        QCOMPARE(m_f->frame->CurrentPage(), QStringLiteral("Live.AvailableGamesView"));

        list->setSelectedChamp(Row(*list, 3));
        open();
        QVERIFY(m_f->HasAction(record + u'3'));
        QCOMPARE(m_f->frame->CurrentPage(), NavigationService::ChampDetailsView);
        QCOMPARE(Shown().IsEdit, edit);
        QVERIFY(!Shown().IsNew);
        QCOMPARE(Shown().Championship()->ID(), 3);
    }

    // Edit() does not switch the open page; it navigates to the details page again with a copy.
    // The original view then stays as it was, which is what lets Cancel() drop the typed values.
    void editModeIsANewPageOnACopy()
    {
        auto list = LoadedList();
        QVERIFY(list);
        auto view = Open(Row(*list, 3), false);
        QVERIFY(view);
        view->Edit();
        QCOMPARE(m_f->frame->CurrentPage(), NavigationService::ChampDetailsView);
        const ChampDetailsNavigationInfo shown = Shown();
        QVERIFY(shown.IsEdit);
        QVERIFY(!shown.IsNew);
        // Pointers are compared here, not contents: the edited object must be neither the view
        // page's nor the list's, while the id shows it is the same championship.
        QVERIFY(shown.Championship() != view->Championship());
        QCOMPARE(shown.Championship()->ID(), 3);
        QVERIFY(shown.Championship() != Row(*list, 3));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("record");
        QTest::newRow("confirmed") << true << QStringList{QStringLiteral("DELETE championships/3/delete")}
                                   << QStringLiteral("delete_confirmed ChampsListView - 3");
        QTest::newRow("declined") << false << QStringList() << QStringLiteral("delete_cancelled ChampsListView - 3");
    }

    void deleteAsksFirst()
    {
        auto list = LoadedList();
        QVERIFY(list);
        // LoadedList() does not mark the journal, and no page is opened here, so the count of
        // writes has to start explicitly.
        m_f->standin->Mark();
        list->setSelectedChamp(Row(*list, 3));
        list->DeleteChamp();
        QVERIFY(PagesFixture::Dialog());
        QVERIFY(DialogService::Instance()->Current()->Content().contains(QStringLiteral("#3. Demo Basketball Series")));
        // The request may leave only after the answer, so the journal must still be empty while
        // the question is open.
        QCOMPARE(m_f->Writes(), QStringList());
        QFETCH(bool, confirm);
        QFETCH(QStringList, writes);
        QFETCH(QString, record);
        QVERIFY(PagesFixture::Answer(confirm));
        QTRY_COMPARE(m_f->Writes(), writes);
        QVERIFY(m_f->HasAction(record));
        QVERIFY(m_f->HasAction(QStringLiteral("click ChampsListView DeleteChamp 3")));
        if (confirm) {
            // Deleted: the list is reloaded from the service.
            QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampionshipsUpdated")));
            // The row is looked up in the reloaded list; with 3 gone, three of the four
            // championships remain.
            QVERIFY(!Row(*list, 3));
            QCOMPARE(list->Championships()->Size(), 3);
        }
    }

    // The delete must keep the championship the question was asked about. The reload drops the
    // selection and another row is then selected, so a command that read SelectedChamp() on
    // confirmation would delete 4 instead of 2.
    void deleteConfirmedAfterAReloadDeletesTheConfirmedChampionship()
    {
        auto list = LoadedList();
        QVERIFY(list);
        m_f->standin->Mark();
        list->setSelectedChamp(Row(*list, 2));
        list->DeleteChamp();
        QVERIFY(PagesFixture::Dialog());
        list->RefreshList();
        QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampionshipsUpdated")));
        QVERIFY(!list->SelectedChamp());
        list->setSelectedChamp(Row(*list, 4));
        QVERIFY(PagesFixture::Answer(true));
        QTRY_COMPARE(m_f->Writes(), QStringList{QStringLiteral("DELETE championships/2/delete")});
    }

    void detailsPageDeletesAndReturnsToTheList()
    {
        auto list = LoadedList();
        QVERIFY(list);
        auto page = Open(Row(*list, 4), false);
        QVERIFY(page);
        page->DeleteChamp();
        QVERIFY(PagesFixture::Answer(true));
        QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampionshipDeleted")));
        QCOMPARE(m_f->Writes(), QStringList{QStringLiteral("DELETE championships/4/delete")});
        // The deleted championship's page has nothing left to show, so it leads to the list. The
        // frame is checked right after the event, with no further wait for the navigation.
        QCOMPARE(m_f->frame->CurrentPage(), NavigationService::ChampsListView);
    }

    void leagueEditsWorkOnACopy()
    {
        auto list = LoadedList();
        QVERIFY(list);
        auto page = Open(Row(*list, 2), true);
        QVERIFY(page);
        QCOMPARE(page->Leagues()->Size(), 1);
        auto *league = page->Leagues()->At(0)->League();
        QCOMPARE(league->Name(), QStringLiteral("Group A"));

        // Cancelled: nothing sent, the row as it was.
        page->EditLeague(league);
        // The dialog edits a league object of its own. Renaming it must reach neither the page's
        // row nor the model's league, and both are checked because they are read through separate
        // lists.
        PagesFixture::Dialog()->League()->setName(QStringLiteral("Group Z"));
        QVERIFY(PagesFixture::Answer(false));
        QCOMPARE(league->Name(), QStringLiteral("Group A"));
        QCOMPARE(m_f->championships->Leagues()->At(0)->Name(), QStringLiteral("Group A"));

        // Refused by the service: the error, the row as it was.
        m_f->standin->Fault(QStringLiteral("championships/2/subchamps/3/update"), 500);
        page->EditLeague(league);
        PagesFixture::Dialog()->League()->setName(QStringLiteral("Group Z"));
        QVERIFY(PagesFixture::Answer(true));
        QVERIFY(m_f->WaitForEvent(QStringLiteral("LeagueUpdateFailed")));
        QVERIFY(PagesFixture::Dialog());
        PagesFixture::CloseDialogs();
        QCOMPARE(page->Leagues()->At(0)->League()->Name(), QStringLiteral("Group A"));
        QCOMPARE(m_f->championships->Leagues()->At(0)->Name(), QStringLiteral("Group A"));

        // Taken: the row shows the new name once the leagues are reloaded.
        m_f->events.Clear();
        page->EditLeague(page->Leagues()->At(0)->League());
        PagesFixture::Dialog()->League()->setName(QStringLiteral("Group Z"));
        QVERIFY(PagesFixture::Answer(true));
        QVERIFY(m_f->WaitForEvent(QStringLiteral("LeaguesLoaded")));
        // The order matters: the row gets its new name from the reload that follows the update,
        // not from the update event itself. Waiting for LeagueUpdated alone would be too early to
        // read the row.
        QCOMPARE(m_f->events.Events(), (QStringList{QStringLiteral("LeagueUpdated"), QStringLiteral("LeaguesLoaded")}));
        // The journal has been counting since Open(), so the refused update and the accepted one
        // are both there, and the cancelled dialog added nothing.
        QCOMPARE(m_f->Writes(), (QStringList{QStringLiteral("POST championships/2/subchamps/3/update"),
                                             QStringLiteral("POST championships/2/subchamps/3/update")}));
        QCOMPARE(m_f->LastBody().value(QLatin1String("Name")).toString(), QStringLiteral("Group Z"));
        QCOMPARE(page->Leagues()->At(0)->League()->Name(), QStringLiteral("Group Z"));
    }

    void leagueCreateSendsOnceAndDeleteTakesTheConfirmedLeague()
    {
        auto list = LoadedList();
        QVERIFY(list);
        auto page = Open(Row(*list, 1), true);
        QVERIFY(page);
        QCOMPARE(page->Leagues()->Size(), 2);

        // A blank name sends nothing.
        page->CreateLeague();
        PagesFixture::Dialog()->League()->setName(QStringLiteral("  "));
        // The dialog is confirmed here, so it is the blank name, not the answer, that stops the
        // request.
        QVERIFY(PagesFixture::Answer(true));
        QTest::qWait(50);
        QCOMPARE(m_f->Writes(), QStringList());

        m_f->standin->Fault(QStringLiteral("championships/1/subchamps/add"), 0, std::nullopt, QString(), 300);
        page->CreateLeague();
        PagesFixture::Dialog()->League()->setName(QStringLiteral("Second division"));
        QVERIFY(PagesFixture::Answer(true));
        // Pressed while the first create is still unanswered. The press is dropped before any
        // dialog opens, so the user is not asked to fill in a league that could not be sent.
        page->CreateLeague();
        QTest::qWait(20);
        QVERIFY(!DialogService::Instance()->Current());
        QVERIFY(m_f->WaitForEvent(QStringLiteral("LeaguesLoaded")));
        QCOMPARE(m_f->Writes(), QStringList{QStringLiteral("POST championships/1/subchamps/add")});
        QCOMPARE(m_f->LastBody().value(QLatin1String("ChampId")).toInt(), 1);
        // Two leagues at the start plus the one created; the blank attempt left no row behind.
        QCOMPARE(page->Leagues()->Size(), 3);
        QCOMPARE(page->ChampLeagues()->Size(), 3);
        QVERIFY(page->HasLeagues());

        // The delete asked for league 1; a reload while the question is open changes nothing.
        m_f->standin->Mark();
        m_f->events.Clear();
        page->DeleteLeague(page->Leagues()->At(0)->League());
        // The dialog is read without a wait, so DeleteLeague() must open it before returning. The
        // text names the league by id and name, here the first row.
        QVERIFY(DialogService::Instance()->Current()->Content().contains(QStringLiteral("#1. Premier")));
        // The reload replaces the leagues under the open question. The delete must go by the id it
        // was asked for, not by a row or position that may have changed.
        m_f->championships->LoadLeagues(1);
        QVERIFY(m_f->WaitForEvent(QStringLiteral("LeaguesLoaded")));
        QVERIFY(PagesFixture::Answer(true));
        QVERIFY(m_f->WaitForEvent(QStringLiteral("LeagueDeleted")));
        QCOMPARE(m_f->Writes(), QStringList{QStringLiteral("DELETE championships/1/subchamps/1/delete")});
        // LeagueDeleted comes before the leagues are read again, so the count is retried until it
        // drops from 3 to 2.
        QTRY_COMPARE(page->Leagues()->Size(), 2);
    }

    // A league's delete, a team's entry and a team's removal pressed twice while the service holds
    // the first answer back: one request, the control shows it under way and takes no press, and
    // no refusal of a second request is told.
    void pressedTwiceWhileUnderWay_data()
    {
        // The command and busy columns are names of Qt properties on the page, which lets one test
        // body drive three different controls. The ids in the routes fit the first row of each
        // list: league 1 of championship 1, offered team 77 and entered team 5 of championship 2.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("champ");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("busy");
        QTest::newRow("league delete") << "DeleteLeagueCommand" << 1 << "championships/1/subchamps/1/delete"
                                       << "IsDeletingLeague";
        QTest::newRow("team entry +") << "AddTeamCommand" << 2 << "championships/2/teams/77/add" << "IsChangingTeams";
        QTest::newRow("team removal -") << "RemoveTeamCommand" << 2 << "championships/2/teams/5/delete"
                                        << "IsChangingTeams";
    }

    void pressedTwiceWhileUnderWay()
    {
        QFETCH(QString, command);
        QFETCH(int, champ);
        QFETCH(QString, route);
        QFETCH(QString, busy);
        auto list = LoadedList();
        QVERIFY(list);
        auto page = Open(Row(*list, champ), true);
        QVERIFY(page);
        const bool isLeague = command == QLatin1String("DeleteLeagueCommand");
        // The three targets have different types, so each is cast to QObject* to give the
        // conditional one type and the command one kind of parameter.
        QObject *target = isLeague ? static_cast<QObject *>(page->Leagues()->At(0)->League())
                        : command == QLatin1String("AddTeamCommand") ? static_cast<QObject *>(page->AvailableTeams()->At(0)->Team())
                                                                     : static_cast<QObject *>(page->ChampTeams()->At(0)->Team());
        auto *relay = page->property(command.toLatin1().constData()).value<Kelvane::Client::Commands::ICommand *>();
        QVERIFY(relay);
        const QVariant parameter = QVariant::fromValue(target);
        // The hold must outlast both presses. A press takes at most about 300 ms of looking for a
        // dialog and 100 ms of settling, so two end near 800 ms, well within 1500.
        m_f->standin->Fault(route, 0, std::nullopt, QString(), 1500);
        int asked = 0;
        bool underWay = true;
        bool refusesPress = true;
        for (int press = 0; press < 2; ++press) {
            relay->Execute(parameter);
            // Team changes ask nothing, so a missing dialog is a normal outcome. The wait is kept
            // short because PagesFixture::Dialog() would wait up to five seconds, long past the
            // held answer.
            if (QTest::qWaitFor([] { return DialogService::Instance()->Current() != nullptr; }, 300)) {
                ++asked;
                QVERIFY(PagesFixture::Answer(true));
            }
            QTest::qWait(100);
            // Both flags are gathered over the two presses and turn false for good on a single
            // miss. They are checked after the loop so that the summary line is still written.
            underWay = underWay && page->property(busy.toLatin1().constData()).toBool();
            refusesPress = refusesPress && !relay->CanExecute(parameter);
        }
        // The first answer, the lists read again, and whatever a second request would have brought.
        QTest::qWait(1800);
        QVERIFY(m_f->WaitForEvent(isLeague ? QStringLiteral("LeaguesLoaded") : QStringLiteral("ChampTeamsUpdated")));
        QTest::qWait(300);
        const QStringList writes = m_f->Writes();
        QString told;
        // A dialog at this point would be an error told to the user, such as the refusal of a
        // second request; its text is kept for the check and the summary.
        if (DialogRequest *dialog = DialogService::Instance()->Current())
            told = dialog->Content();
        // Written before the comparisons, because the first one that fails ends the test and the
        // rest of the findings would be lost.
        qInfo().noquote() << QStringLiteral("PRESSED TWICE | %1 | sent %2 | asked %3 | under way shown %4 | told \"%5\"")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()), writes.join(QStringLiteral(", ")))
                                 .arg(asked)
                                 .arg(underWay && refusesPress ? QStringLiteral("yes") : QStringLiteral("no"), told);
        QCOMPARE(writes.size(), 1);
        QVERIFY2(writes.first().endsWith(route), qPrintable(writes.first()));
        QVERIFY2(told.isEmpty(), qPrintable(QStringLiteral("told: ") + told));
        // The league delete asks for confirmation once; a count of 2 would mean the second press
        // opened the question again.
        QCOMPARE(asked, isLeague ? 1 : 0);
        QVERIFY2(underWay, "the page did not show the first press under way");
        QVERIFY2(refusesPress, "the control took a second press while the first was under way");
        // The control must come back after the answer. The busy flag is retried, since it may be
        // cleared slightly after the reload event, and the command has to accept a press again.
        QTRY_VERIFY(!page->property(busy.toLatin1().constData()).toBool());
        QVERIFY(relay->CanExecute(parameter));
    }

    void teamEntries()
    {
        auto list = LoadedList();
        QVERIFY(list);
        auto page = Open(Row(*list, 2), true);
        QVERIFY(page);

        page->AddTeam(page->AvailableTeams()->At(0)->Team());
        QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampTeamsUpdated")));
        // The lists are rebuilt from the reload after the entry, so ChampTeamsUpdated, not
        // TeamAdded, is the event to wait for before reading them.
        QCOMPARE(m_f->events.Events(), (QStringList{QStringLiteral("TeamAdded"), QStringLiteral("ChampTeamsUpdated")}));
        QCOMPARE(TeamIds(page->ChampTeams()), (QList<int>{5, 6, 7, 8, 77}));
        QCOMPARE(TeamIds(page->AvailableTeams()), (QList<int>{78, 79, 80}));

        // Removing asks nothing.
        m_f->events.Clear();
        page->RemoveTeam(page->ChampTeams()->At(0)->Team());
        QVERIFY(!DialogService::Instance()->Current());
        QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampTeamsUpdated")));
        QCOMPARE(m_f->Writes(), (QStringList{QStringLiteral("POST championships/2/teams/77/add"),
                                             QStringLiteral("DELETE championships/2/teams/5/delete")}));
        QCOMPARE(TeamIds(page->ChampTeams()), (QList<int>{6, 7, 8, 77}));
        // Withdrawn team 5 returns to the front of the offer instead of its end, so the offer is
        // rebuilt in its usual order.
        QCOMPARE(TeamIds(page->AvailableTeams()), (QList<int>{5, 78, 79, 80}));

        // A reload of the entries that fails: said so, the lists as they were.
        m_f->standin->Fault(QStringLiteral("championships/2/teams"), 500);
        m_f->championships->LoadTeams(2);
        QVERIFY(PagesFixture::Dialog());
        QVERIFY(DialogService::Instance()->Current()->Content().startsWith(
            Texts::Error::Champ_LoadFailed().section(QStringLiteral("{0}"), 0, 0)));
        // A failed reload must not empty the list: the last known entries stay, in the same order.
        QCOMPARE(TeamIds(page->ChampTeams()), (QList<int>{6, 7, 8, 77}));
    }

    void cancelShowsTheTeamsTheServiceHolds_data()
    {
        QTest::addColumn<bool>("afterCreate"); // edit mode of a championship just created on its page
        QTest::addColumn<QString>("change");   // "enter", "withdraw" or "both"
        QTest::newRow("a team entered") << false << QStringLiteral("enter");
        QTest::newRow("a team withdrawn") << false << QStringLiteral("withdraw");
        QTest::newRow("one entered, one withdrawn") << false << QStringLiteral("both");
        QTest::newRow("a team entered after the create") << true << QStringLiteral("enter");
    }

    // Entries go to the service at once; Cancel drops only what was typed into the fields.
    void cancelShowsTheTeamsTheServiceHolds()
    {
        QFETCH(bool, afterCreate);
        QFETCH(QString, change);
        std::unique_ptr<ChampsListViewModel> list;
        std::unique_ptr<ChampDetailsViewModel> view;
        std::unique_ptr<ChampDetailsViewModel> page;
        int id = 2;
        if (afterCreate) {
            const Championship empty;
            view = Open(&empty, false, true);
            QVERIFY(view);
            view->Championship()->setName(QStringLiteral("Spring Cup"));
            view->Championship()->setSport(SportItem::Find(2));
            view->Submit();
            QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampionshipCreated")));
            id = view->Championship()->ID();
            view->Edit();
            // The navigation info returned by Shown() is a temporary that lives to the end of this
            // statement, so the championship it gives stays valid throughout Open().
            page = Open(Shown().Championship(), true);
        } else {
            list = LoadedList();
            QVERIFY(list);
            page = Open(Row(*list, id), true);
        }
        QVERIFY(page);
        const QString name = page->Championship()->Name();
        // The two conditions overlap on purpose: "both" passes through each block. For
        // championship 2 that gives 5, 6, 7, 8, 77 after the entry and 6, 7, 8, 77 after the
        // removal.
        if (change != QLatin1String("withdraw")) {
            page->AddTeam(page->AvailableTeams()->At(0)->Team());
            QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampTeamsUpdated")));
            // Otherwise the wait after the removal would be met by the entry's event, and the
            // lists would be read before the removal had arrived.
            m_f->events.Clear();
        }
        if (change != QLatin1String("enter")) {
            page->RemoveTeam(page->ChampTeams()->At(0)->Team());
            QVERIFY(m_f->WaitForEvent(QStringLiteral("ChampTeamsUpdated")));
        }
        // Taken before Cancel() as the entries the user saw last; the name is typed afterwards, so
        // one cancel has both something to keep and something to drop.
        const QList<int> listed = TeamIds(page->ChampTeams());
        page->Championship()->setName(QStringLiteral("Typed, not saved"));

        page->Cancel();
        QCOMPARE(m_f->frame->CurrentPage(), NavigationService::ChampDetailsView);
        QVERIFY(!Shown().IsEdit);
        QCOMPARE(Shown().Championship()->Name(), name);
        // The frame only records the navigation, so the page is opened here on exactly the
        // championship Cancel() passed along. Stale team data carried with it would show up now.
        auto shown = Open(Shown().Championship(), false);
        QVERIFY(shown);
        QList<int> held;
        for (const qint32 team : m_f->standin->Server().store().championship(id)->teamIds)
            held << team;
        QCOMPARE(TeamIds(shown->ChampTeams()), held);
        QCOMPARE(TeamIds(shown->ChampTeams()), listed);
    }

    void createTeamOnTheWay()
    {
        auto list = LoadedList();
        QVERIFY(list);
        auto page = Open(Row(*list, 2), true);
        QVERIFY(page);
        m_f->standin->Fault(QStringLiteral("teams/create"), 0, std::nullopt, QString(), 300);

        page->CreateTeam();
        DialogRequest *dialog = PagesFixture::Dialog();
        QVERIFY(dialog);
        QVERIFY(!dialog->CanSelectSport());
        // The dialog takes the championship's sport and locks it, so a team made from this page
        // fits the championship it is meant for.
        QCOMPARE(dialog->Team()->Sport()->IdValue(), 2);
        dialog->Team()->setName(QStringLiteral("Harbour Hockey"));
        dialog->Team()->setShortName(QStringLiteral("HAR"));
        QVERIFY(PagesFixture::Answer(true));
        // A second press during the held create is dropped without a dialog, the same rule as for
        // leagues.
        page->CreateTeam();
        QTest::qWait(20);
        QVERIFY(!DialogService::Instance()->Current());
        // Team creation is followed by a new read of all teams; the offer shows the new team after
        // that read, so this is the event to wait for.
        QVERIFY(m_f->WaitForEvent(QStringLiteral("TeamsUpdated")));
        QCOMPARE(m_f->Writes(), QStringList{QStringLiteral("POST teams/create")});
        // The new team is offered, not entered.
        QCOMPARE(TeamIds(page->AvailableTeams()), (QList<int>{77, 78, 79, 80, 101}));
        QCOMPARE(TeamIds(page->ChampTeams()), (QList<int>{5, 6, 7, 8}));
        // Index 4 is the fifth offered row, after the four teams 77 to 80, and belongs to the new
        // id 101.
        QCOMPARE(page->AvailableTeams()->At(4)->Team()->Name(), QStringLiteral("Harbour Hockey"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the class. Without it the meta-object code is missing at link
// time.
QTEST_MAIN(TestChampsViewModels)
#include "test_champs_viewmodels.moc"
