// The championships list, the championship page and the teams list in the main window, against the
// stand-in: a championship made with two teams and a league, edited and deleted; a team made,
// renamed and deleted. Any warning (a QML error or a broken binding among them) fails the test.
#include "../../support/ClientWindow.h"
#include "../../support/QuickItems.h"

#include "client/model/AppModel.h"
#include "client/resources/StringService.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/composition/QmlTypes.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/AppConfiguration.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/LogHelper.h"

#include <QDir>
#include <QJsonObject>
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

class ChampsUiTest : public QObject, protected ClientWindow
{
    Q_OBJECT


    [[nodiscard]] QQuickItem *Page() const
    {
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        return pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    // Items of the page now shown by name, along the visual tree (list rows are not QObject children).
    [[nodiscard]] QList<QQuickItem *> OnPage(const QString &name) const
    {
        QList<QQuickItem *> found;
        if (QQuickItem *page = Page())
            CollectItems(page, name, found);
        return found;
    }

    [[nodiscard]] QQuickItem *One(const QString &name) const
    {
        const QList<QQuickItem *> found = OnPage(name);
        if (!found.isEmpty())
            return found.first();
        // The dialog's items live in the window's overlay.
        QList<QQuickItem *> inWindow;
        CollectItems(m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem() : m_window->contentItem(),
                     name, inWindow);
        return inWindow.isEmpty() ? nullptr : inWindow.first();
    }

    [[nodiscard]] bool IsOn(const QString &pageName) const
    {
        QQuickItem *page = Page();
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        return page && page->objectName() == pageName && pages && !pages->property("busy").toBool();
    }

    // A press of the mouse in the middle of the item, as the operator would.
    bool Press(QQuickItem *item)
    {
        return item && item->isVisible() && item->isEnabled() && QuickItems::ClickInside(*m_window, item);
    }
    bool Press(const QString &name) { return Press(One(name)); }

    // Types into a text box; the box keeps the focus until something else takes it.
    bool Type(QQuickItem *box, const QString &text)
    {
        if (!box || !box->isVisible())
            return false;
        box->forceActiveFocus();
        QMetaObject::invokeMethod(box, "selectAll");
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
        return box->property("text").toString() == text;
    }

    // Chooses a row of a combo box as a pick from its list would.
    static bool Choose(QQuickItem *box, int index)
    {
        if (!box || index < 0)
            return false;
        box->setProperty("currentIndex", index);
        return QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    }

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
        QSet<QString> looks;
        QList<QQuickItem *> rows;
        if (QQuickItem *list = One(listName))
            CollectItems(list, QStringLiteral("teamRow"), rows);
        for (QQuickItem *row : std::as_const(rows))
            looks.insert(row->property("state").toString());
        return looks;
    }

    // The teams list's row of the team, brought into view.
    [[nodiscard]] QQuickItem *TeamRow(int id) const
    {
        if (QQuickItem *list = One(QStringLiteral("teamList")))
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
        return RowOf(QStringLiteral("teamRow"), id);
    }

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
        QTRY_VERIFY(!OnPage(QStringLiteral("loginBox")).isEmpty());
        One(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
        One(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
        QVERIFY(QMetaObject::invokeMethod(One(QStringLiteral("loginButton")), "clicked"));
        QTRY_VERIFY(IsOn(QStringLiteral("AvailableGamesView")));
    }

    void ConfirmDialog()
    {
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

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(StartClient(QStringLiteral("en")));
        SignIn();
    }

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
        QTRY_COMPARE(OnPage(QStringLiteral("champRow")).size(), 4);
        Save(QStringLiteral("champs-list-en"));

        // New: name and sport, then Create; the page stays, in view mode.
        QVERIFY(Press(QStringLiteral("createButton")));
        QTRY_VERIFY(IsOn(QStringLiteral("ChampDetailsView")));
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
        QTRY_VERIFY(IsOn(QStringLiteral("ChampDetailsView")) && One(QStringLiteral("nameBox"))->isVisible());
        QTRY_COMPARE(One(QStringLiteral("availableTeams"))->property("count").toInt(), 8);
        for (int added = 1; added <= 2; ++added) {
            QQuickItem *offered = nullptr;
            for (QQuickItem *button : OnPage(QStringLiteral("AddButton"))) {
                if (button->isVisible()) {
                    offered = button;
                    break;
                }
            }
            QVERIFY(Press(offered));
            QTRY_COMPARE(One(QStringLiteral("champTeams"))->property("count").toInt(), added);
        }
        QTRY_COMPARE(One(QStringLiteral("availableTeams"))->property("count").toInt(), 6);
        QCOMPARE(RowLooks(QStringLiteral("champTeams")), QSet<QString>{QStringLiteral("StateRemove")});
        QCOMPARE(RowLooks(QStringLiteral("availableTeams")), QSet<QString>{QStringLiteral("StateAdd")});
        QVERIFY(Press(QStringLiteral("createLeagueButton")));
        QTRY_VERIFY(One(QStringLiteral("RootText")) && One(QStringLiteral("RootText"))->isVisible());
        QVERIFY(Type(One(QStringLiteral("RootText")), QStringLiteral("Group North")));
        ConfirmDialog();
        QTRY_COMPARE(One(QStringLiteral("leagues"))->property("count").toInt(), 1);
        QTRY_COMPARE(OnPage(QStringLiteral("leagueName")).value(0)->property("text").toString(), QStringLiteral("Group North"));
        Save(QStringLiteral("champ-details-en"));

        // Renamed and saved: the view of the saved championship, then the list shows it.
        QVERIFY(Type(One(QStringLiteral("nameBox")), QStringLiteral("Harbour Hockey Trophy")));
        QVERIFY(Press(QStringLiteral("submitButton")));
        QTRY_VERIFY(IsOn(QStringLiteral("ChampDetailsView")) && One(QStringLiteral("nameText"))->isVisible());
        QCOMPARE(One(QStringLiteral("nameText"))->property("text").toString(), QStringLiteral("Harbour Hockey Trophy"));
        QTRY_COMPARE(One(QStringLiteral("champTeams"))->property("count").toInt(), 2);
        QCOMPARE(RowLooks(QStringLiteral("champTeams")), QSet<QString>{QStringLiteral("StateName")});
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
        QTRY_COMPARE(OnPage(QStringLiteral("champRow")).size(), 4);

        const QStringList writes = Writes();
        QCOMPARE(writes.filter(QStringLiteral("championships/add")).size(), 1);
        QCOMPARE(writes.filter(QRegularExpression(QStringLiteral("championships/5/teams/\\d+/add"))).size(), 2);
        QCOMPARE(writes.filter(QStringLiteral("championships/5/subchamps/add")).size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("championships/5/update")).size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("championships/5/delete")).size(), 1);
    }

    void teamMadeRenamedAndDeleted()
    {
        QVERIFY(NavigationService::GoChampsListPage());
        QTRY_VERIFY(IsOn(QStringLiteral("ChampsListView")));
        QVERIFY(Press(QStringLiteral("teamsButton")));
        QTRY_VERIFY(IsOn(QStringLiteral("TeamsListView")));
        QTRY_COMPARE(One(QStringLiteral("teamsList"))->property("count").toInt(), 100);
        QCOMPARE(RowLooks(QStringLiteral("teamsList")), QSet<QString>{QStringLiteral("StateFull")});
        Save(QStringLiteral("teams-list-en"));

        QVERIFY(Press(QStringLiteral("createButton")));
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
        QTRY_VERIFY(TeamRow(101)
                    && TeamRow(101)->property("team").value<QObject *>()->property("Name").toString() == QStringLiteral("Harbour Raiders"));
        QVERIFY(Press(TeamRow(101)));
        QTRY_VERIFY(One(QStringLiteral("deleteButton"))->isEnabled());
        QVERIFY(Press(QStringLiteral("deleteButton")));
        ConfirmDialog();
        QTRY_COMPARE(One(QStringLiteral("teamsList"))->property("count").toInt(), 100);

        const QStringList writes = Writes();
        QCOMPARE(writes.filter(QStringLiteral("teams/create")).size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("teams/101/update")).size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("teams/101/delete")).size(), 1);
    }

    void russianPages()
    {
        StringService::SetLanguageCode(QStringLiteral("ru"));
        QVERIFY(NavigationService::GoChampsListPage());
        QTRY_VERIFY(IsOn(QStringLiteral("ChampsListView")));
        QTRY_COMPARE(OnPage(QStringLiteral("champRow")).size(), 4);
        Save(QStringLiteral("champs-list-ru"));
        QVERIFY(Press(RowOf(QStringLiteral("champRow"), 2)));
        QTRY_VERIFY(One(QStringLiteral("editButton"))->isEnabled());
        QVERIFY(Press(QStringLiteral("editButton")));
        QTRY_VERIFY(IsOn(QStringLiteral("ChampDetailsView")));
        QTRY_COMPARE(One(QStringLiteral("champTeams"))->property("count").toInt(), 4);
        QTRY_COMPARE(One(QStringLiteral("leagues"))->property("count").toInt(), 1);
        QTRY_COMPARE(One(QStringLiteral("availableTeams"))->property("count").toInt(), 4);
        Save(QStringLiteral("champ-details-ru"));
        QVERIFY(NavigationService::GoTeamsListPage());
        QTRY_VERIFY(IsOn(QStringLiteral("TeamsListView")));
        QTRY_COMPARE(One(QStringLiteral("teamsList"))->property("count").toInt(), 100);
        Save(QStringLiteral("teams-list-ru"));
        StringService::SetLanguageCode(QStringLiteral("en"));
    }
};

QTEST_MAIN(ChampsUiTest)
#include "tst_champs_ui.moc"
