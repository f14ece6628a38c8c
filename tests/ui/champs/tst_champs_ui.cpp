// The championships list, the championship page and the teams list in the main window, against the
// stand-in: a championship made with two teams and a league, edited and deleted; a team made,
// renamed and deleted. Any warning (a QML error or a broken binding among them) fails the test.
#include "../../support/ClientWindow.h"
#include "../../support/QuickItems.h"

#include "client/enums/Enums.h"
#include "client/model/AppModel.h"
#include "client/resources/StringService.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/viewmodels/entities/TeamListItemData.h"
#include "client/viewmodels/teams/TeamsListViewModel.h"
#include "client/composition/QmlTypes.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/AppConfiguration.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/LogHelper.h"

#include <QDir>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationService;
using Kelvane::Client::Services::StringService;

namespace {


} // namespace

// Qt Test runs the private slots as tests, in the order they are declared. The helpers therefore
// stay in the plain private section above them; moved below Q_SLOTS, one without parameters such
// as ConfirmDialog would run as a test of its own.
class ChampsUiTest : public QObject, protected ClientWindow
{
    Q_OBJECT


    [[nodiscard]] QQuickItem *Page() const
    {
        // Read again on each call, since navigation changes the current item. Null when there is
        // no "pages" item or no current page, which the callers below allow for.
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        return pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    // Items of the page now shown by name, along the visual tree (list rows are not QObject children).
    [[nodiscard]] QList<QQuickItem *> OnPage(const QString &name) const
    {
        // With no current page the list is simply empty, so a QTRY check can go on polling through
        // a change of page. Callers that care about visibility test it themselves.
        QList<QQuickItem *> found;
        if (QQuickItem *page = Page())
            CollectItems(page, name, found);
        return found;
    }

    // The page is searched first, so a name found there wins over the same name in a dialog. Null
    // when neither holds it; a caller that uses the result directly must know that the item
    // exists.
    [[nodiscard]] QQuickItem *One(const QString &name) const
    {
        const QList<QQuickItem *> found = OnPage(name);
        if (!found.isEmpty())
            return found.first();
        // The dialog's items live in the window's overlay.
        QList<QQuickItem *> inWindow;
        // The search starts one level above the content item when it has a parent, so that its
        // siblings are covered too; a content item without a parent is itself the root and is
        // searched directly.
        CollectItems(m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem() : m_window->contentItem(),
                     name, inWindow);
        return inWindow.isEmpty() ? nullptr : inWindow.first();
    }

    // The name alone is not enough: the current item may already be the new page while the change
    // is still under way, so "pages" must have stopped being busy before a test presses anything.
    [[nodiscard]] bool IsOn(const QString &pageName) const
    {
        QQuickItem *page = Page();
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        return page && page->objectName() == pageName && pages && !pages->property("busy").toBool();
    }

    // A press of the mouse in the middle of the item, as the operator would.
    bool Press(QQuickItem *item)
    {
        // Null, hidden and disabled items give false instead of a click, so the result of a lookup
        // can be passed in unchecked and QVERIFY(Press(...)) fails at the step that went wrong.
        return item && item->isVisible() && item->isEnabled() && QuickItems::ClickInside(*m_window, item);
    }
    bool Press(const QString &name) { return Press(One(name)); }

    // Types into a text box; the box keeps the focus until something else takes it.
    bool Type(QQuickItem *box, const QString &text)
    {
        // A null or hidden box is refused before any key is sent, since the keys would otherwise
        // land in whatever item has the focus.
        if (!box || !box->isVisible())
            return false;
        // Key events are sent to the window, which hands them to the item with the active focus,
        // so the box has to take it first.
        box->forceActiveFocus();
        // With the old text selected, the first key replaces it. Without this, typing "Harbour
        // Hockey Trophy" over "Harbour Hockey Cup" would leave parts of both. An empty text sends
        // no key at all, so the old content would stay.
        QMetaObject::invokeMethod(box, "selectAll");
        // Each character goes out as one Latin-1 key; toLatin1 gives 0 for anything outside that
        // range, so the text must keep within it.
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
        return box->property("text").toString() == text;
    }

    // Chooses a row of a combo box as a pick from its list would.
    static bool Choose(QQuickItem *box, int index)
    {
        // A negative index is refused because SportRow returns -1 for an unknown sport; the
        // failure then shows at Choose, not as an emptied box.
        if (!box || index < 0)
            return false;
        // Setting currentIndex from code does not emit the combo box's activated signal, which
        // belongs to a pick by the user. It is raised by hand afterwards, so that handlers already
        // find the new index.
        box->setProperty("currentIndex", index);
        return QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    }

    // Turns a sport's id into its position in SportItem::All(), or -1 when it is not there. The
    // position serves as a combo box row only as long as the box lists the sports in that same
    // order.
    [[nodiscard]] static int SportRow(int sport)
    {
        const auto &all = Kelvane::Client::Entities::SportItem::All();
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i)->IdValue() == sport)
                return i;
        }
        return -1;
    }

    [[nodiscard]] QObject *ViewModel() const { return Page() ? Page()->property("viewModel").value<QObject *>() : nullptr; }

    // The row of a list whose record (read through `path`, "Team" or "" for the row itself) has the id.
    [[nodiscard]] QQuickItem *RowOf(const QString &rowName, int id) const
    {
        // The property that holds the record follows from the row name: "champ" for "champRow",
        // "team" for any other name. Hidden rows are passed over, and so are rows the list has not
        // created, so null does not prove that the record is absent from the model.
        for (QQuickItem *row : OnPage(rowName)) {
            QObject *record = row->property(rowName == QLatin1String("champRow") ? "champ" : "team").value<QObject *>();
            if (record && record->property("ID").toInt() == id && row->isVisible())
                return row;
        }
        return nullptr;
    }

    // The looks of the team rows inside a list of the page.
    [[nodiscard]] QSet<QString> RowLooks(const QString &listName) const
    {
        // A set, so comparing it with a single look asserts that every row found has that look. A
        // list without rows gives an empty set and fails such a comparison.
        QSet<QString> looks;
        QList<QQuickItem *> rows;
        if (QQuickItem *list = One(listName))
            CollectItems(list, QStringLiteral("teamRow"), rows);
        for (QQuickItem *row : std::as_const(rows))
            looks.insert(row->property("state").toString());
        return looks;
    }

    // Each row's visible parts against what its look shows: the number and the sport in the full
    // look only, the add and remove buttons in their own looks only. Lists the rows that differ.
    [[nodiscard]] QStringList RowsOutOfLook(const QString &listName) const
    {
        // Keyed by the row's state. The parts of each look stand in the same order as in the list
        // of parts below, because the two string lists are compared element by element.
        static const QHash<QString, QStringList> shown{
            {QStringLiteral("StateFull"), {QStringLiteral("teamId"), QStringLiteral("teamSport"), QStringLiteral("teamDisplayName")}},
            {QStringLiteral("StateName"), {QStringLiteral("teamDisplayName")}},
            {QStringLiteral("StateAdd"), {QStringLiteral("teamDisplayName"), QStringLiteral("AddButton")}},
            {QStringLiteral("StateRemove"), {QStringLiteral("teamDisplayName"), QStringLiteral("RemoveButton")}}};
        // The parts are probed in this order, which makes it the order of the names collected for
        // a row.
        static const QStringList parts{QStringLiteral("teamId"), QStringLiteral("teamSport"), QStringLiteral("teamDisplayName"),
                                       QStringLiteral("AddButton"), QStringLiteral("RemoveButton")};
        QStringList wrong;
        QList<QQuickItem *> rows;
        if (QQuickItem *list = One(listName))
            CollectItems(list, QStringLiteral("teamRow"), rows);
        for (QQuickItem *row : std::as_const(rows)) {
            // The children of a hidden row count as hidden too, so such a row would seem to lack
            // its parts and be reported wrongly.
            if (!row->isVisible())
                continue;
            QStringList seen;
            for (const QString &part : parts) {
                QQuickItem *item = QuickItems::FindItem(row, part);
                if (item && item->isVisible())
                    seen << part;
            }
            const QString look = row->property("state").toString();
            // A row in StateAdd that also showed its remove button would be reported as
            // "StateAdd:teamDisplayName,AddButton,RemoveButton". A state missing from the table
            // gives an empty expectation, so that row is listed as soon as any part of it shows.
            if (seen != shown.value(look))
                wrong << look + u':' + seen.join(u',');
        }
        return wrong;
    }

    // The team row around an item of it (one of its buttons), and the id of that row's team.
    [[nodiscard]] static QQuickItem *RowAround(QQuickItem *item)
    {
        // Climbs the visual parents and stops at the team row itself. Null comes back when the
        // item is null or lies outside a team row.
        while (item && item->objectName() != QLatin1String("teamRow"))
            item = item->parentItem();
        return item;
    }
    [[nodiscard]] static int TeamIdOf(QQuickItem *row)
    {
        // Gives -1 when the row or its team is missing, so callers can tell a failed lookup from a
        // real id by testing for a value above zero.
        QObject *team = row ? row->property("team").value<QObject *>() : nullptr;
        return team ? team->property("ID").toInt() : -1;
    }

    // The first shown item of that name (a button, a text) in a list of the page.
    [[nodiscard]] QQuickItem *ShownPart(const QString &listName, const QString &name) const
    {
        QList<QQuickItem *> buttons;
        if (QQuickItem *list = One(listName))
            CollectItems(list, name, buttons);
        // A row can hold parts that its look hides, so the first match by name may be one that
        // cannot be pressed; the first visible one is taken.
        for (QQuickItem *item : std::as_const(buttons)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }

    // The ids of the teams whose rows show as selected.
    [[nodiscard]] QList<int> HighlightedTeams() const
    {
        // Looks through the whole page, so on the championship page the rows of both team lists
        // are covered by one call.
        QList<int> ids;
        for (QQuickItem *row : OnPage(QStringLiteral("teamRow"))) {
            if (row->property("highlighted").toBool())
                ids << TeamIdOf(row);
        }
        return ids;
    }

    // The teams list's row of the team, brought into view.
    [[nodiscard]] QQuickItem *TeamRow(int id) const
    {
        // Scrolls to the end of the list, whatever the id, because a list view creates rows only
        // around its visible part. This suits team 101, which follows the 100 existing ones; a row
        // far from the end might not be found.
        if (QQuickItem *list = One(QStringLiteral("teamList")))
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
        return RowOf(QStringLiteral("teamRow"), id);
    }

    // Lists the requests other than GET in journal order, as the method and the path without its
    // first character, for example "POST championships/5/teams/7/add". Nothing in these tests
    // clears the journal, so the result covers the whole run so far and a count of 1 means once in
    // all tests up to then.
    [[nodiscard]] QStringList Writes() const
    {
        QStringList writes;
        for (const auto &entry : m_server->journal().toJson(0)) {
            const QJsonObject o = entry.toObject();
            if (o.value(QLatin1String("method")).toString() != QLatin1String("GET"))
                writes << o.value(QLatin1String("method")).toString() + u' ' + o.value(QLatin1String("path")).toString().mid(1);
        }
        return writes;
    }

    void SignIn()
    {
        // The login page may still be loading, so its first box is awaited before the others are
        // used without a check.
        QTRY_VERIFY(!OnPage(QStringLiteral("loginBox")).isEmpty());
        One(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
        One(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
        // The signal is raised directly, without a mouse press; signing in is only the way to the
        // pages tested here.
        QVERIFY(QMetaObject::invokeMethod(One(QStringLiteral("loginButton")), "clicked"));
        QTRY_VERIFY(IsOn(QStringLiteral("AvailableGamesView")));
    }

    // Accepts the dialog that the step before has asked for, whether a name entry or a question
    // before deleting. It returns once the request is gone and the dialog is hidden, so the caller
    // can press on the page at once.
    void ConfirmDialog()
    {
        // The request exists before the dialog is fully open, so each stage is awaited in turn:
        // the request, the opened dialog, then an enabled button.
        QTRY_VERIFY(DialogService::Instance()->Current());
        auto *dialog = m_window->findChild<QObject *>(QStringLiteral("dialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_VERIFY(One(QStringLiteral("primaryButton")) && One(QStringLiteral("primaryButton"))->isEnabled());
        QVERIFY(Press(QStringLiteral("primaryButton")));
        QTRY_VERIFY(!DialogService::Instance()->Current());
        // Until it has faded out, the dialog's shade takes the presses meant for the page.
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // The one league row of the championship page in edit mode: its number and name; a press
    // selects it and the host's choice moves the selection; its buttons reach the page's view model
    // with the league, which is renamed and then deleted.
    void CheckLeagueRow(const QString &name)
    {
        QQuickItem *list = One(QStringLiteral("leagues"));
        QVERIFY(list);
        QList<QQuickItem *> rows;
        CollectItems(list, QStringLiteral("leagueRow"), rows);
        // Exactly one league is a precondition: the lookups by name below take the first match on
        // the page, which is this row's only while there is no other.
        QCOMPARE(rows.size(), 1);
        QQuickItem *row = rows.first();
        QObject *rowData = row->property("rowData").value<QObject *>();
        QObject *league = row->property("league").value<QObject *>();
        QVERIFY(rowData && league);
        const QList<QQuickItem *> texts = OnPage(QStringLiteral("leagueId"));
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first()->property("text").toString(), QStringLiteral("#%1").arg(league->property("ID").toInt()));
        QCOMPARE(OnPage(QStringLiteral("leagueName")).first()->property("text").toString(), name);

        // The selection holds the row's data object, not the league, hence the comparison with
        // rowData. It is read anew on each call.
        const auto selected = [list] { return list->property("selectedLeague").value<QObject *>(); };
        QVERIFY(!selected());
        QVERIFY(Press(OnPage(QStringLiteral("leagueName")).first()));
        QTRY_COMPARE(selected(), rowData);
        QVERIFY(row->property("highlighted").toBool());
        // The host's side of the selection: the property is set from outside and the row's
        // highlight has to follow at once, so it is checked without polling. The null is passed as
        // a typed object pointer to suit the property.
        list->setProperty("selectedLeague", QVariant::fromValue<QObject *>(nullptr));
        QVERIFY(!row->property("highlighted").toBool());
        list->setProperty("selectedLeague", QVariant::fromValue(rowData));
        QVERIFY(row->property("highlighted").toBool());
        // Without selection a press selects nothing, and what was selected is let go.
        list->setProperty("selectionMode", int(Kelvane::Client::Enums::ListViewSelectionMode::None));
        // The row was selected just before the mode changed, so this shows that the change itself
        // clears the selection, before any press.
        QVERIFY(!selected());
        QVERIFY(Press(OnPage(QStringLiteral("leagueName")).first()));
        // That nothing happens cannot be polled for, as QTRY_VERIFY would pass on its first look.
        // The short wait gives an unwanted selection time to appear.
        QTest::qWait(50);
        QVERIFY(!selected());
        list->setProperty("selectionMode", int(Kelvane::Client::Enums::ListViewSelectionMode::Single));

        QVERIFY(Press(QStringLiteral("EditLeagueButton")));
        QTRY_VERIFY(One(QStringLiteral("RootText")) && One(QStringLiteral("RootText"))->isVisible());
        // The box already holding the league's name shows that the button passed on the league of
        // its row.
        QCOMPARE(One(QStringLiteral("RootText"))->property("text").toString(), name);
        QVERIFY(Type(One(QStringLiteral("RootText")), QStringLiteral("Group South")));
        ConfirmDialog();
        // The row is looked up on each try, as the rename may replace it; value(0) gives null for
        // an empty list, and the text then counts as empty. From here on the row pointers taken
        // above are no longer used, only the list.
        QTRY_COMPARE(OnPage(QStringLiteral("leagueName")).value(0) ? OnPage(QStringLiteral("leagueName")).value(0)->property("text").toString()
                                                                    : QString(),
                     QStringLiteral("Group South"));
        QVERIFY(Press(QStringLiteral("DeleteLeagueButton")));
        ConfirmDialog();
        QTRY_COMPARE(list->property("count").toInt(), 0);
        QTRY_VERIFY(One(QStringLiteral("noLeaguesText")) && One(QStringLiteral("noLeaguesText"))->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(StartClient(QStringLiteral("en")));
        SignIn();
    }

    // Runs before each test because Qt Test drops the failOnWarning patterns when a test function
    // ends. Starting the client and signing in happen earlier, in initTestCase, and are not
    // covered.
    void init()
    {
        // Any warning fails: the pages must bind without a single QML error.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }

    void cleanupTestCase()
    {
        StopClient();
    }

    void championshipWithTwoTeamsAndALeague()
    {
        QVERIFY(NavigationService::GoGamesListPage());
        QTRY_VERIFY(IsOn(QStringLiteral("AvailableGamesView")));
        QTRY_VERIFY(One(QStringLiteral("champsButton")));
        QVERIFY(Press(QStringLiteral("champsButton")));
        QTRY_VERIFY(IsOn(QStringLiteral("ChampsListView")));
        // Four championships to begin with, so the new one is expected as number 5, the id used in
        // the request paths below.
        QTRY_COMPARE(OnPage(QStringLiteral("champRow")).size(), 4);

        // New: name and sport, then Create; the page stays, in view mode.
        QVERIFY(Press(QStringLiteral("createButton")));
        QTRY_VERIFY(IsOn(QStringLiteral("ChampDetailsView")));
        // A championship that has not been created has no number to show yet; "#5" is awaited
        // after the submit.
        QVERIFY(!One(QStringLiteral("champIdText"))->isVisible());
        QVERIFY(Type(One(QStringLiteral("nameBox")), QStringLiteral("Harbour Hockey Cup")));
        QVERIFY(Choose(One(QStringLiteral("sportBox")), SportRow(2)));
        QVERIFY(Press(QStringLiteral("submitButton")));
        QTRY_VERIFY(One(QStringLiteral("nameText")) && One(QStringLiteral("nameText"))->isVisible());
        QCOMPARE(One(QStringLiteral("nameText"))->property("text").toString(), QStringLiteral("Harbour Hockey Cup"));
        QCOMPARE(One(QStringLiteral("sportText"))->property("text").toString(),
                 Kelvane::Client::Entities::SportItem::Find(2)->Name());
        QTRY_COMPARE(One(QStringLiteral("champIdText"))->property("text").toString(), QStringLiteral("#5"));
        QVERIFY(!One(QStringLiteral("nameBox"))->isVisible());

        // Edit: two teams and a league.
        QVERIFY(Press(QStringLiteral("editButton")));
        // View and edit mode share one page name, so the visible name box is what tells that edit
        // mode has been reached.
        QTRY_VERIFY(IsOn(QStringLiteral("ChampDetailsView")) && One(QStringLiteral("nameBox"))->isVisible());
        QTRY_COMPARE(One(QStringLiteral("availableTeams"))->property("count").toInt(), 8);
        // Each add button sends the team of its own row.
        QList<int> added;
        // Each round waits for the championship's count to reach the round number before the next
        // button is looked up; otherwise the row just pressed could still be on offer and be taken
        // twice.
        for (int round = 1; round <= 3; ++round) {
            QQuickItem *offered = ShownPart(QStringLiteral("availableTeams"), QStringLiteral("AddButton"));
            // The id is read before the press, because the row leaves the list of available teams
            // once its team is added.
            added << TeamIdOf(RowAround(offered));
            QVERIFY(added.last() > 0);
            QVERIFY(Press(offered));
            QTRY_COMPARE(One(QStringLiteral("champTeams"))->property("count").toInt(), round);
            QVERIFY(Writes().contains(QStringLiteral("POST championships/5/teams/%1/add").arg(added.last())));
        }
        // Eight were on offer and three have been added, which leaves five. The removal further
        // down brings the count back to six, with two teams in the championship.
        QTRY_COMPARE(One(QStringLiteral("availableTeams"))->property("count").toInt(), 5);
        QCOMPARE(RowLooks(QStringLiteral("champTeams")), QSet<QString>{QStringLiteral("StateRemove")});
        QCOMPARE(RowLooks(QStringLiteral("availableTeams")), QSet<QString>{QStringLiteral("StateAdd")});
        QCOMPARE(RowsOutOfLook(QStringLiteral("champTeams")), QStringList());
        QCOMPARE(RowsOutOfLook(QStringLiteral("availableTeams")), QStringList());
        // Neither list selects: a press on a row leaves it unselected.
        QVERIFY(Press(RowAround(ShownPart(QStringLiteral("champTeams"), QStringLiteral("teamDisplayName")))));
        QVERIFY(Press(RowAround(ShownPart(QStringLiteral("availableTeams"), QStringLiteral("teamDisplayName")))));
        QVERIFY(!One(QStringLiteral("champTeams"))->property("selectedTeam").value<QObject *>());
        QVERIFY(!One(QStringLiteral("availableTeams"))->property("selectedTeam").value<QObject *>());
        QVERIFY(HighlightedTeams().isEmpty());
        // The remove button of the last added team's row sends that team.
        QQuickItem *removable = nullptr;
        QList<QQuickItem *> removeButtons;
        CollectItems(One(QStringLiteral("champTeams")), QStringLiteral("RemoveButton"), removeButtons);
        // The button is found by the team of its row, not by position, so the order of the list
        // does not matter. If none matches, the pointer stays null and Press fails.
        for (QQuickItem *button : std::as_const(removeButtons)) {
            if (button->isVisible() && TeamIdOf(RowAround(button)) == added.last())
                removable = button;
        }
        QVERIFY(Press(removable));
        QTRY_COMPARE(One(QStringLiteral("champTeams"))->property("count").toInt(), 2);
        // The three additions above guarantee that the filtered list is not empty, so last() can
        // be called on it.
        QCOMPARE(Writes().filter(QStringLiteral("championships/5/teams/")).last(),
                 QStringLiteral("DELETE championships/5/teams/%1/delete").arg(added.last()));
        QTRY_COMPARE(One(QStringLiteral("availableTeams"))->property("count").toInt(), 6);
        QVERIFY(Press(QStringLiteral("createLeagueButton")));
        QTRY_VERIFY(One(QStringLiteral("RootText")) && One(QStringLiteral("RootText"))->isVisible());
        QVERIFY(Type(One(QStringLiteral("RootText")), QStringLiteral("Group North")));
        ConfirmDialog();
        QTRY_COMPARE(One(QStringLiteral("leagues"))->property("count").toInt(), 1);
        QTRY_COMPARE(OnPage(QStringLiteral("leagueName")).value(0)->property("text").toString(), QStringLiteral("Group North"));
        CheckLeagueRow(QStringLiteral("Group North"));

        // Renamed and saved: the view of the saved championship, then the list shows it.
        QVERIFY(Type(One(QStringLiteral("nameBox")), QStringLiteral("Harbour Hockey Trophy")));
        QVERIFY(Press(QStringLiteral("submitButton")));
        // The page name is the same before and after saving; the visible name text is the sign
        // that the page has returned to view mode.
        QTRY_VERIFY(IsOn(QStringLiteral("ChampDetailsView")) && One(QStringLiteral("nameText"))->isVisible());
        QCOMPARE(One(QStringLiteral("nameText"))->property("text").toString(), QStringLiteral("Harbour Hockey Trophy"));
        QTRY_COMPARE(One(QStringLiteral("champTeams"))->property("count").toInt(), 2);
        QCOMPARE(RowLooks(QStringLiteral("champTeams")), QSet<QString>{QStringLiteral("StateName")});
        QCOMPARE(RowsOutOfLook(QStringLiteral("champTeams")), QStringList());
        QVERIFY(!One(QStringLiteral("availableTeams"))->isVisible());
        QVERIFY(Press(QStringLiteral("goBackButton")));
        QTRY_VERIFY(IsOn(QStringLiteral("ChampsListView")));
        QTRY_VERIFY(RowOf(QStringLiteral("champRow"), 5));
        QCOMPARE(RowOf(QStringLiteral("champRow"), 5)->property("champ").value<QObject *>()->property("Name").toString(),
                 QStringLiteral("Harbour Hockey Trophy"));

        // Deleted from the list.
        QVERIFY(Press(RowOf(QStringLiteral("champRow"), 5)));
        QTRY_VERIFY(One(QStringLiteral("deleteButton"))->isEnabled());
        QVERIFY(Press(QStringLiteral("deleteButton")));
        ConfirmDialog();
        QTRY_VERIFY(!RowOf(QStringLiteral("champRow"), 5));
        // Back to the four championships of the start, which russianPages expects as well.
        QTRY_COMPARE(OnPage(QStringLiteral("champRow")).size(), 4);

        const QStringList writes = Writes();
        // The filters match parts of a string. "championships/5/update" does not count the
        // league's rename, whose path has "subchamps" and an id in between. Three additions and
        // one removal of teams match the steps above.
        QCOMPARE(writes.filter(QStringLiteral("championships/add")).size(), 1);
        QCOMPARE(writes.filter(QRegularExpression(QStringLiteral("championships/5/teams/\\d+/add"))).size(), 3);
        QCOMPARE(writes.filter(QRegularExpression(QStringLiteral("championships/5/teams/\\d+/delete"))).size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("championships/5/subchamps/add")).size(), 1);
        QCOMPARE(writes.filter(QRegularExpression(QStringLiteral("championships/5/subchamps/\\d+/update"))).size(), 1);
        QCOMPARE(writes.filter(QRegularExpression(QStringLiteral("championships/5/subchamps/\\d+/delete"))).size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("championships/5/update")).size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("championships/5/delete")).size(), 1);
    }

    void teamMadeRenamedAndDeleted()
    {
        QVERIFY(NavigationService::GoChampsListPage());
        QTRY_VERIFY(IsOn(QStringLiteral("ChampsListView")));
        QVERIFY(Press(QStringLiteral("teamsButton")));
        QTRY_VERIFY(IsOn(QStringLiteral("TeamsListView")));
        // With 100 teams at the start, the new one is expected as number 101.
        QTRY_COMPARE(One(QStringLiteral("teamsList"))->property("count").toInt(), 100);
        QCOMPARE(RowLooks(QStringLiteral("teamsList")), QSet<QString>{QStringLiteral("StateFull")});
        QCOMPARE(RowsOutOfLook(QStringLiteral("teamsList")), QStringList());

        QVERIFY(Press(QStringLiteral("createButton")));
        // "NameBox" is the name box of the team dialog; the championship page's own box is
        // "nameBox", with a small letter.
        QTRY_VERIFY(One(QStringLiteral("NameBox")) && One(QStringLiteral("NameBox"))->isVisible());
        QVERIFY(Type(One(QStringLiteral("NameBox")), QStringLiteral("Harbour Kabaddi")));
        QVERIFY(Choose(One(QStringLiteral("SportBox")), SportRow(6601)));
        ConfirmDialog();
        QTRY_COMPARE(One(QStringLiteral("teamsList"))->property("count").toInt(), 101);

        // The new team is the last row; select it and rename it.
        QTRY_VERIFY(TeamRow(101));
        QVERIFY(Press(TeamRow(101)));
        QTRY_VERIFY(One(QStringLiteral("editButton"))->isEnabled());
        QVERIFY(Press(QStringLiteral("editButton")));
        QTRY_VERIFY(One(QStringLiteral("NameBox")) && One(QStringLiteral("NameBox"))->isVisible());
        QCOMPARE(One(QStringLiteral("NameBox"))->property("text").toString(), QStringLiteral("Harbour Kabaddi"));
        QVERIFY(Type(One(QStringLiteral("NameBox")), QStringLiteral("Harbour Raiders")));
        ConfirmDialog();
        // TeamRow is tested first because the row can be missing for a moment while the list takes
        // in the change.
        QTRY_VERIFY(TeamRow(101)
                    && TeamRow(101)->property("team").value<QObject *>()->property("Name").toString() == QStringLiteral("Harbour Raiders"));
        // The row is pressed again, so the deletion does not depend on the selection surviving the
        // rename.
        QVERIFY(Press(TeamRow(101)));
        QTRY_VERIFY(One(QStringLiteral("deleteButton"))->isEnabled());
        QVERIFY(Press(QStringLiteral("deleteButton")));
        ConfirmDialog();
        // The list is back at 100 teams, the count the tests below wait for.
        QTRY_COMPARE(One(QStringLiteral("teamsList"))->property("count").toInt(), 100);

        const QStringList writes = Writes();
        QCOMPARE(writes.filter(QStringLiteral("teams/create")).size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("teams/101/update")).size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("teams/101/delete")).size(), 1);
    }

    void teamsListSelectionGoesBothWays()
    {
        QVERIFY(NavigationService::GoTeamsListPage());
        QTRY_VERIFY(IsOn(QStringLiteral("TeamsListView")));
        QTRY_COMPARE(One(QStringLiteral("teamsList"))->property("count").toInt(), 100);
        // The cast gives access to the page's own setter, so the selection can be moved from the
        // view model's side as well as by presses.
        auto *viewModel = qobject_cast<Kelvane::Client::ViewModels::Teams::TeamsListViewModel *>(ViewModel());
        QVERIFY(viewModel);
        QQuickItem *list = One(QStringLiteral("teamsList"));
        const auto listSelection = [list] { return list->property("selectedTeam").value<QObject *>(); };
        // Finds the row's data by team id on each call, so after a reload it returns the new
        // object and not the one seen before.
        const auto rowData = [this](int id) {
            QQuickItem *row = RowOf(QStringLiteral("teamRow"), id);
            return row ? qobject_cast<Kelvane::Client::Entities::TeamListItemData *>(row->property("rowData").value<QObject *>()) : nullptr;
        };
        QTRY_VERIFY(rowData(1) && rowData(2) && rowData(3));

        // A press selects the row, for the page too.
        QVERIFY(Press(RowOf(QStringLiteral("teamRow"), 1)));
        QTRY_COMPARE(viewModel->SelectedTeam(), rowData(1));
        QCOMPARE(listSelection(), rowData(1));
        QCOMPARE(HighlightedTeams(), QList<int>{1});
        QTRY_VERIFY(One(QStringLiteral("editButton"))->isEnabled());

        // The page moves the selection, then clears it.
        viewModel->setSelectedTeam(rowData(2));
        // Checked without polling: the list and the highlight have to follow the setter at once.
        QCOMPARE(listSelection(), rowData(2));
        QCOMPARE(HighlightedTeams(), QList<int>{2});
        viewModel->setSelectedTeam(nullptr);
        QCOMPARE(listSelection(), nullptr);
        QVERIFY(HighlightedTeams().isEmpty());
        QTRY_VERIFY(!One(QStringLiteral("editButton"))->isEnabled());

        // Presses still reach the page after its own moves; a reload replaces every row and leaves
        // nothing selected.
        QVERIFY(Press(RowOf(QStringLiteral("teamRow"), 3)));
        QTRY_COMPARE(viewModel->SelectedTeam(), rowData(3));
        QCOMPARE(listSelection(), rowData(3));
        QCOMPARE(HighlightedTeams(), QList<int>{3});
        // A QPointer turns null when its object is destroyed, which makes the reload observable.
        // Both conditions are needed below: the old data gone and new data for the same team
        // present, since the first alone would also hold for an emptied list.
        const QPointer<QObject> before = rowData(3);
        QVERIFY(Press(QStringLiteral("refreshButton")));
        QTRY_VERIFY(!before && rowData(3));
        QCOMPARE(viewModel->SelectedTeam(), nullptr);
        QCOMPARE(listSelection(), nullptr);
        QVERIFY(HighlightedTeams().isEmpty());
    }

    void russianPages()
    {
        // The language changes before the navigation. The checks are counts that do not depend on
        // it; a binding that breaks under the other language shows as a warning, which init()
        // turns into a failure.
        StringService::SetLanguageCode(QStringLiteral("ru"));
        QVERIFY(NavigationService::GoChampsListPage());
        QTRY_VERIFY(IsOn(QStringLiteral("ChampsListView")));
        QTRY_COMPARE(OnPage(QStringLiteral("champRow")).size(), 4);
        QVERIFY(Press(RowOf(QStringLiteral("champRow"), 2)));
        QTRY_VERIFY(One(QStringLiteral("editButton"))->isEnabled());
        QVERIFY(Press(QStringLiteral("editButton")));
        QTRY_VERIFY(IsOn(QStringLiteral("ChampDetailsView")));
        // Championship 2 already has four teams and one league, with four more teams on offer, so
        // the edit page is loaded here with filled lists.
        QTRY_COMPARE(One(QStringLiteral("champTeams"))->property("count").toInt(), 4);
        QTRY_COMPARE(One(QStringLiteral("leagues"))->property("count").toInt(), 1);
        QTRY_COMPARE(One(QStringLiteral("availableTeams"))->property("count").toInt(), 4);
        QVERIFY(NavigationService::GoTeamsListPage());
        QTRY_VERIFY(IsOn(QStringLiteral("TeamsListView")));
        QTRY_COMPARE(One(QStringLiteral("teamsList"))->property("count").toInt(), 100);
        StringService::SetLanguageCode(QStringLiteral("en"));
    }
};

// Provides main() with the application object and runs the class. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ChampsUiTest)
#include "tst_champs_ui.moc"
