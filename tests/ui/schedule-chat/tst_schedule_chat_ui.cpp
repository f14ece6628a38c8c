#include "../../support/ClientWindow.h"

#include "client/model/AppModel.h"
#include "client/model/ChatService.h"
#include "client/resources/App.h"
#include "client/resources/StringService.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/composition/QmlTypes.h"
#include "client/settings/Games.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/AppConfiguration.h"
#include "platform/ManualDispatcherTimerFactory.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/LogHelper.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// A statically linked QML module has to be imported by name, or the linker may drop its plugin and
// the engine then cannot resolve the module's types.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationService;
using Kelvane::Client::Services::StringService;
using Kelvane::Platform::ManualDispatcherTimer;

// The scheduled game pages and the chat panel of a management page, run by hand in the window as
// the operator does, against the stand-in. Any warning of the pages' markup fails the test.
class ScheduleChatUiTest : public QObject, protected ClientWindow
{
    Q_OBJECT

    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;

    // The page now on top, or null when the container is missing or empty. It is looked up afresh
    // at each call because navigation replaces the current item.
    QQuickItem *Page() const
    {
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        return pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    // Limits the search to the current page, since names repeat between pages: "gamesList" exists
    // both on the available games page and in the schedule editor. Inside a QTRY macro the call is
    // evaluated again at each poll, so it follows a page change that is still under way.
    QQuickItem *OnPage(const QString &name) const
    {
        QQuickItem *page = Page();
        return page ? page->findChild<QQuickItem *>(name) : nullptr;
    }

    // Searches the whole window, for parts such as the chat panel's message list and input that
    // are not looked up through the current page.
    QQuickItem *Anywhere(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }

    // Emits the control's clicked signal directly, with no mouse event. Invoking a signal would
    // work on a hidden or disabled control too, so those states are tested first; null, hidden and
    // disabled items all give false, which the callers turn into a failure.
    bool Click(QQuickItem *item) const
    {
        return item && item->isVisible() && item->isEnabled() && QMetaObject::invokeMethod(item, "clicked");
    }

    // The delegates of a list view, as they hang from its content item.
    static QList<QQuickItem *> Rows(QQuickItem *list, const QString &name)
    {
        QList<QQuickItem *> rows;
        auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
        // A list view creates delegates just for rows in or near its viewport, so a row scrolled
        // far away is missing here even though the view's count includes it. Filtering by name
        // leaves out the content item's other children, such as a header or highlight. A null list
        // gives no rows.
        for (QQuickItem *item : content ? content->childItems() : QList<QQuickItem *>()) {
            if (item->objectName() == name)
                rows << item;
        }
        return rows;
    }

    // The items below one in the visual tree, by name (a popup's rows hang there only).
    static QList<QQuickItem *> VisualItems(QQuickItem *item, const QString &name)
    {
        QList<QQuickItem *> found;
        // Walks childItems() because findChild follows QObject ownership, which need not match the
        // visual tree. A match is added before the matches below it, and the search goes on
        // beneath matched items as well. The starting item must not be null.
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == name)
                found << child;
            found << VisualItems(child, name);
        }
        return found;
    }

    static QString TextOf(QQuickItem *row, const QString &name)
    {
        auto *cell = row ? row->findChild<QQuickItem *>(name) : nullptr;
        return cell ? cell->property("text").toString() : QStringLiteral("<none>");
    }

    // Finds a scheduled game by the short title of its home team, such as "WES". The first match
    // wins, and null means that no created delegate carries the title, so callers wait for the row
    // with QTRY_VERIFY before clicking it.
    QQuickItem *ScheduledRow(const QString &home) const
    {
        for (QQuickItem *row : Rows(OnPage(QStringLiteral("gamesList")), QStringLiteral("scheduledGame"))) {
            if (TextOf(row, QStringLiteral("homeTeam")) == home)
                return row;
        }
        return nullptr;
    }

    // Goes to the login page from wherever the client is and signs in, so a test can start here
    // whatever page the previous one ended on. It returns once the available games page is
    // current; that page's list may still be loading.
    void SignIn()
    {
        NavigationService::GoAuthPage(false);
        QTRY_VERIFY(OnPage(QStringLiteral("loginBox")));
        OnPage(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
        OnPage(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
        QVERIFY(Click(OnPage(QStringLiteral("loginButton"))));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
    }

    // Types into a team box and presses the suggestion with the title.
    void PickTeam(const QString &box, const QString &typed, const QString &title)
    {
        QQuickItem *field = OnPage(box);
        QVERIFY2(field, qPrintable(box));
        // The box can still be disabled while the page loads, so typing waits for it.
        QTRY_VERIFY(field->isEnabled());
        field->forceActiveFocus();
        field->setProperty("text", typed);
        // Setting the text property from code does not emit textEdited, which stands for user
        // typing, so the signal is raised by hand to bring up the suggestions.
        QVERIFY(QMetaObject::invokeMethod(field, "textEdited"));
        // A Qt Quick popup is a QObject but not a QQuickItem, hence the plain QObject search here
        // and the separate step to its content item.
        auto *popup = field->findChild<QObject *>(QStringLiteral("suggestionList"));
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("visible").toBool());
        auto *content = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        QQuickItem *chosen = nullptr;
        // The lambda runs again at each poll, as suggestion rows may appear after the popup does.
        // The title must match exactly: typing "west" and asking for "WES" presses the row titled
        // "WES", and the box must then read "WES".
        QTRY_VERIFY([&] {
            for (QQuickItem *row : VisualItems(content, QStringLiteral("suggestion"))) {
                if (row->property("modelData").toMap().value(QStringLiteral("Title")).toString() == title)
                    chosen = row;
            }
            return chosen != nullptr;
        }());
        QVERIFY(QMetaObject::invokeMethod(chosen, "clicked"));
        QCOMPARE(field->property("text").toString(), title);
    }

    // Steps a picker's box as the operator does.
    static void Step(QQuickItem *box, int value)
    {
        QVERIFY(box);
        // Assigning the value does not emit valueModified, which a spin box keeps for user
        // changes, so the signal is invoked next. The comparison after it catches a value that the
        // box clamped to its range or the page put back.
        box->setProperty("value", value);
        QVERIFY(QMetaObject::invokeMethod(box, "valueModified"));
        QCOMPARE(box->property("value").toInt(), value);
    }

    // Body of the latest journal entry whose path contains the route, since later matches
    // overwrite earlier ones. No match, or a body that is not a JSON object, gives an empty
    // object, and its fields then read as 0 or empty strings.
    QJsonObject LastBody(const QString &route) const
    {
        QJsonObject body;
        for (const auto &entry : m_server->journal().toJson(0)) {
            const QJsonObject o = entry.toObject();
            if (o.value(QLatin1String("path")).toString().contains(route))
                body = QJsonDocument::fromJson(o.value(QLatin1String("body")).toString().toUtf8()).object();
        }
        return body;
    }

    // Counts the journal entries whose path contains the route. Earlier tests may have added to
    // the journal, so a test either uses a route not used before it or compares with a count taken
    // at its start.
    int Count(const QString &route) const
    {
        int count = 0;
        for (const auto &entry : m_server->journal().toJson(0))
            count += entry.toObject().value(QLatin1String("path")).toString().contains(route) ? 1 : 0;
        return count;
    }

    ManualDispatcherTimer *ChatReloadTimer() const
    {
        // The chat's two timers are made one after the other: the 3-second reload, the 1-second countdown.
        for (qsizetype i = 0; i + 1 < m_timers->Count(); ++i) {
            if (m_timers->At(i) && m_timers->At(i)->Interval() == std::chrono::seconds(3)
                && m_timers->At(i + 1) && m_timers->At(i + 1)->Interval() == std::chrono::seconds(1))
                return m_timers->At(i);
        }
        return nullptr;
    }

    // Puts a message from "demo2" to "demo" into chat 7002, the chat that OpenHockeyGame() waits
    // for. The request is handed straight to the server object and not sent by the client; the
    // page shows it after a ReloadChat().
    void FromOtherOperator(const QString &text)
    {
        Standin::StandinServer::RawRequest request;
        request.method = QStringLiteral("POST");
        request.url = m_server->baseUrl().resolved(QUrl(QStringLiteral("_control/chat")));
        request.body = QJsonDocument(QJsonObject{{QStringLiteral("xchatId"), 7002},
                                                 {QStringLiteral("msg"), text},
                                                 {QStringLiteral("lifeTime"), 45},
                                                 {QStringLiteral("sender"), QStringLiteral("demo2")},
                                                 {QStringLiteral("to"), QStringLiteral("demo")}})
                           .toJson(QJsonDocument::Compact);
        request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
        // Integer division accepts the statuses 200 to 299.
        QVERIFY(m_server->answer(request).reply.httpStatus / 100 == 2);
    }

    // Fires the chat's reload timer once and waits for the service to report the new state. A chat
    // must be open, otherwise there is no timer pair to find and the check fails.
    void ReloadChat()
    {
        ManualDispatcherTimer *timer = ChatReloadTimer();
        QVERIFY(timer);
        // The spy is connected before the timer fires, so it is already listening when the reload
        // answers. Its wait allows 5 seconds for a signal that arrives after Fire() has returned.
        QSignalSpy updated(App::Model()->Chat(), &Kelvane::Client::Model::ChatService::Updated);
        QVERIFY(timer->Fire());
        QVERIFY(updated.wait(5000));
        // Runs the event loop a little longer, so work queued behind the signal can reach the rows
        // before the caller looks at them.
        QTest::qWait(20);
    }

    // Finds a chat row by its exact text, or null. The row belongs to the list view, so callers
    // look it up again after a reload and do not rely on an older pointer.
    QQuickItem *MessageRow(const QString &text) const
    {
        for (QQuickItem *row : Rows(Anywhere(QStringLiteral("MessagesList")), QStringLiteral("ChatMessageListItem"))) {
            if (TextOf(row, QStringLiteral("MessageText")) == text)
                return row;
        }
        return nullptr;
    }

    // Signs in, opens game 102 from the live list and returns once its management page is current
    // and chat 7002 is active. ReloadChat() and the chat checks depend on that last wait.
    void OpenHockeyGame()
    {
        SignIn();
        QTRY_VERIFY(OnPage(QStringLiteral("gamesList")) && OnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        QQuickItem *entry = nullptr;
        auto *list = OnPage(QStringLiteral("gamesList"));
        for (int row = 0; row < list->property("count").toInt() && !entry; ++row) {
            // Scrolls to one index after another so that the delegate for game 102 gets created.
            // The loop ends as soon as it is found, with no more scrolling that could destroy the
            // delegate before the click.
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4));
            for (QQuickItem *item : Rows(list, QStringLiteral("liveGame"))) {
                auto *game = item->property("game").value<QObject *>();
                if (game && game->property("ID").toInt() == 102)
                    entry = item;
            }
        }
        QVERIFY(Click(entry));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::PageForSport(2));
        QTRY_COMPARE(App::Model()->Chat()->ActiveChatId(), qint64(7002));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // POSIX writes the offset with the sign reversed, so "KVT-5" is five hours ahead of UTC.
        // It is set before the client starts, so local times convert the same way on each machine:
        // 18:45 in the pickers is 13:45 UTC in the request.
        qputenv("TZ", "KVT-5");
        // The factory has to exist before the client starts, so that the client's timers are made
        // by it and ChatReloadTimer() can find them.
        m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
        QVERIFY(StartClient(QStringLiteral("en")));
    }

    // Qt drops failOnWarning patterns at the end of each test function, so the pattern is set
    // again here and not once in initTestCase().
    void init()
    {
        // Any complaint of the markup fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|\\.qml|QML|TypeError|ReferenceError|[Bb]inding loop")));
    }

    void cleanup()
    {
        // Closes open dialogs one by one until none is current. A test that stopped halfway would
        // otherwise leave its question on screen for the next one.
        while (DialogService::Instance()->Current())
            DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
    }

    void cleanupTestCase()
    {
        // The client goes first, as its timers come from the factory released on the next line.
        StopClient();
        m_timers.reset();
    }

    void scheduledGameCreatedEditedAndDeletedThroughThePages()
    {
        SignIn();
        QVERIFY(Click(OnPage(QStringLiteral("scheduleButton"))));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleEditorView);
        // Nothing remembered yet: nothing chosen, the empty list shows.
        QTRY_VERIFY(OnPage(QStringLiteral("ChampionshipBox")) && OnPage(QStringLiteral("ChampionshipBox"))->property("count").toInt() == 4);
        QVERIFY(OnPage(QStringLiteral("gamesList"))->isVisible());
        QVERIFY(!OnPage(QStringLiteral("editButton"))->isEnabled());
        // Raises the combo box's activated signal for index 0, as a user's choice would. The index
        // is not the id: the first entry is the championship stored as 1 below.
        QVERIFY(QMetaObject::invokeMethod(OnPage(QStringLiteral("ChampionshipBox")), "activated", Q_ARG(int, 0)));
        QTRY_COMPARE(OnPage(QStringLiteral("gamesList"))->property("count").toInt(), 4);
        QCOMPARE(Kelvane::Client::Settings::Games::LastScheduleChampID(), 1);
        QTRY_VERIFY(ScheduledRow(QStringLiteral("EAS")));
        QCOMPARE(TextOf(Rows(OnPage(QStringLiteral("gamesList")), QStringLiteral("scheduledGame")).value(0), QStringLiteral("gameId")),
                 QStringLiteral("#1"));

        // Create: the remembered championship is there, the teams by type-ahead, the start by the pickers.
        QVERIFY(Click(OnPage(QStringLiteral("createButton"))));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleGameDetailsView);
        QTRY_VERIFY(OnPage(QStringLiteral("OpponentHomeSuggest")) && OnPage(QStringLiteral("OpponentHomeSuggest"))->isEnabled());
        PickTeam(QStringLiteral("OpponentHomeSuggest"), QStringLiteral("west"), QStringLiteral("WES"));
        PickTeam(QStringLiteral("OpponentAwaySuggest"), QStringLiteral("east"), QStringLiteral("EAS"));
        // The first of the month two months on lies ahead whatever today is: from 31 January it is
        // 1 March. Day 1 also exists in every month, so the month and year steps that follow
        // cannot make the date invalid.
        const QDate day = QDate::currentDate().addMonths(2);
        Step(OnPage(QStringLiteral("DayBox")), 1);
        Step(OnPage(QStringLiteral("MonthBox")), day.month());
        Step(OnPage(QStringLiteral("YearBox")), day.year());
        Step(OnPage(QStringLiteral("HourBox")), 18);
        Step(OnPage(QStringLiteral("MinuteBox")), 45);
        QVERIFY(Click(OnPage(QStringLiteral("SubmitButton"))));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleEditorView);
        QCOMPARE(Count(QStringLiteral("schedule/addgame")), 1);
        const QJsonObject created = LastBody(QStringLiteral("schedule/addgame"));
        // The home team goes out as Team1ID and the away team as Team2ID; swapped boxes would give
        // 3 and 4 here.
        QCOMPARE(created.value(QLatin1String("Team1ID")).toInt(), 4);
        QCOMPARE(created.value(QLatin1String("Team2ID")).toInt(), 3);
        QCOMPARE(QDateTime::fromString(created.value(QLatin1String("Date")).toString(), Qt::ISODate),
                 QDateTime(QDate(day.year(), day.month(), 1), QTime(13, 45), Qt::UTC));
        QTRY_COMPARE(OnPage(QStringLiteral("gamesList"))->property("count").toInt(), 5);

        // Edit it: the page opens with its teams and start.
        QTRY_VERIFY(ScheduledRow(QStringLiteral("WES")));
        QVERIFY(Click(ScheduledRow(QStringLiteral("WES"))));
        QTRY_VERIFY(OnPage(QStringLiteral("editButton"))->isEnabled());
        QVERIFY(Click(OnPage(QStringLiteral("editButton"))));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleGameDetailsView);
        QTRY_COMPARE(OnPage(QStringLiteral("OpponentHomeSuggest"))->property("text").toString(), QStringLiteral("WES"));
        QTRY_COMPARE(OnPage(QStringLiteral("OpponentAwaySuggest"))->property("text").toString(), QStringLiteral("EAS"));
        QCOMPARE(OnPage(QStringLiteral("HourBox"))->property("value").toInt(), 18);
        QCOMPARE(OnPage(QStringLiteral("DayBox"))->property("value").toInt(), 1);
        Step(OnPage(QStringLiteral("HourBox")), 20);
        QVERIFY(Click(OnPage(QStringLiteral("SubmitButton"))));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleEditorView);
        QCOMPARE(Count(QStringLiteral("schedule/updategame")), 1);
        // Just the hour was changed, so 20:45 local must arrive as 15:45 UTC with the same day and
        // minutes.
        QCOMPARE(QDateTime::fromString(LastBody(QStringLiteral("schedule/updategame")).value(QLatin1String("Date")).toString(), Qt::ISODate),
                 QDateTime(QDate(day.year(), day.month(), 1), QTime(15, 45), Qt::UTC));

        // Delete it, after the question.
        QTRY_VERIFY(ScheduledRow(QStringLiteral("WES")));
        QVERIFY(Click(ScheduledRow(QStringLiteral("WES"))));
        QTRY_VERIFY(OnPage(QStringLiteral("deleteButton"))->isEnabled());
        QVERIFY(Click(OnPage(QStringLiteral("deleteButton"))));
        QTRY_VERIFY(DialogService::Instance()->Current());
        // The question gives the full team names, home side first, where the rows and boxes show
        // the short titles.
        QVERIFY(DialogService::Instance()->Current()->Content().contains(QStringLiteral("Westbrook Soccer - Eastfield Soccer")));
        DialogService::Instance()->Current()->Close(DialogRequest::Result::Primary);
        // The list falling back to four shows that the deletion has gone through, so the request
        // can be counted straight after without waiting.
        QTRY_COMPARE(OnPage(QStringLiteral("gamesList"))->property("count").toInt(), 4);
        QCOMPARE(Count(QStringLiteral("schedule/deletegame")), 1);
        QVERIFY(!ScheduledRow(QStringLiteral("WES")));
    }

    // A start that has come: said in a message and beside the marked pickers; the form keeps what
    // was chosen, and a later start takes the mark off and goes.
    void aStartThatHasComeIsMarkedAndTheFormKept()
    {
        // Shortly after midnight the start chosen below would hardly have passed, so the test is
        // skipped for the first five minutes of the day.
        if (QTime::currentTime() < QTime(0, 5))
            QSKIP("today's midnight has to lie a few minutes back");
        // The game made at the end goes with the test.
        const auto reset = qScopeGuard([this] { m_server->resetToSeed(); });
        // The create test has already sent such a request, so the later checks compare with this
        // count and not with fixed numbers.
        const int sent = Count(QStringLiteral("schedule/addgame"));
        SignIn();
        NavigationService::GoScheduleGamesListPage();
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleEditorView);
        QTRY_VERIFY(OnPage(QStringLiteral("ChampionshipBox")) && OnPage(QStringLiteral("ChampionshipBox"))->property("count").toInt() == 4);
        QVERIFY(QMetaObject::invokeMethod(OnPage(QStringLiteral("ChampionshipBox")), "activated", Q_ARG(int, 0)));
        QVERIFY(Click(OnPage(QStringLiteral("createButton"))));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleGameDetailsView);
        QTRY_VERIFY(OnPage(QStringLiteral("OpponentHomeSuggest")) && OnPage(QStringLiteral("OpponentHomeSuggest"))->isEnabled());
        PickTeam(QStringLiteral("OpponentHomeSuggest"), QStringLiteral("west"), QStringLiteral("WES"));
        PickTeam(QStringLiteral("OpponentAwaySuggest"), QStringLiteral("east"), QStringLiteral("EAS"));
        QVERIFY(!OnPage(QStringLiteral("StartMark"))->isVisible());
        QVERIFY(!OnPage(QStringLiteral("StartErrorText"))->isVisible());
        // Today at midnight.
        const QDate today = QDate::currentDate();
        Step(OnPage(QStringLiteral("DayBox")), today.day());
        Step(OnPage(QStringLiteral("MonthBox")), today.month());
        Step(OnPage(QStringLiteral("YearBox")), today.year());
        Step(OnPage(QStringLiteral("HourBox")), 0);
        Step(OnPage(QStringLiteral("MinuteBox")), 0);

        QVERIFY(Click(OnPage(QStringLiteral("SubmitButton"))));
        const QString passed = Kelvane::Client::Resources::App::ScheduleGameDetails_StartPassed();
        QTRY_VERIFY(DialogService::Instance()->Current());
        QCOMPARE(DialogService::Instance()->Current()->Content(), passed);
        DialogService::Instance()->Current()->Close(DialogRequest::Result::Primary);
        QTRY_VERIFY(OnPage(QStringLiteral("StartMark"))->isVisible());
        QVERIFY(OnPage(QStringLiteral("StartErrorText"))->isVisible());
        QCOMPARE(OnPage(QStringLiteral("StartErrorText"))->property("text").toString(), passed);
        QCOMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleGameDetailsView);
        // An unchanged count shows that the start was refused in the client, before a request went
        // out.
        QCOMPARE(Count(QStringLiteral("schedule/addgame")), sent);
        QCOMPARE(OnPage(QStringLiteral("OpponentHomeSuggest"))->property("text").toString(), QStringLiteral("WES"));
        QCOMPARE(OnPage(QStringLiteral("OpponentAwaySuggest"))->property("text").toString(), QStringLiteral("EAS"));
        QCOMPARE(OnPage(QStringLiteral("HourBox"))->property("value").toInt(), 0);
        QCOMPARE(OnPage(QStringLiteral("DayBox"))->property("value").toInt(), today.day());

        // Two months on.
        const QDate later = today.addMonths(2);
        // The day goes to 1 before the month changes, because today's day, 31 for instance, may
        // not exist in the later month. Hour and minute stay at 0, so the new start is midnight.
        Step(OnPage(QStringLiteral("DayBox")), 1);
        Step(OnPage(QStringLiteral("MonthBox")), later.month());
        Step(OnPage(QStringLiteral("YearBox")), later.year());
        // The mark must go when the pickers change, before the form is submitted again.
        QTRY_VERIFY(!OnPage(QStringLiteral("StartMark"))->isVisible());
        QVERIFY(!OnPage(QStringLiteral("StartErrorText"))->isVisible());
        QVERIFY(Click(OnPage(QStringLiteral("SubmitButton"))));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleEditorView);
        QCOMPARE(Count(QStringLiteral("schedule/addgame")), sent + 1);
    }

    void chatOnTheManagementPage()
    {
        OpenHockeyGame();
        // A first reload settles the badge, so the number read below is a true starting point. It
        // need not be zero; the test looks for one more and later for the same number again.
        ReloadChat();
        auto *badge = OnPage(QStringLiteral("ChatBadgeText"));
        QVERIFY(badge);
        const int before = badge->property("text").toInt();
        FromOtherOperator(QStringLiteral("Time-out please"));
        ReloadChat();
        QTRY_COMPARE(badge->property("text").toInt(), before + 1);
        QVERIFY(OnPage(QStringLiteral("ChatBadge"))->isVisible());

        QVERIFY(Click(OnPage(QStringLiteral("ChatButton"))));
        auto *drawer = m_window->findChild<QObject *>(QStringLiteral("chatDrawer"));
        QVERIFY(drawer);
        // A popup's opened property turns true after its opening transition has ended, while
        // visible is true from the start.
        QTRY_VERIFY(drawer->property("opened").toBool());
        QTRY_VERIFY(MessageRow(QStringLiteral("Time-out please")));
        QQuickItem *row = MessageRow(QStringLiteral("Time-out please"));
        Save(QStringLiteral("hockey-chat-en"));

        // Answer it.
        auto *input = Anywhere(QStringLiteral("MessageInput"));
        QVERIFY(input);
        QVERIFY(!Anywhere(QStringLiteral("SendButton"))->isEnabled());
        // The spaces around the word check the trimming: the request must carry "Granted" alone,
        // and the box must be empty afterwards.
        input->setProperty("text", QStringLiteral("  Granted  "));
        QVERIFY(Click(Anywhere(QStringLiteral("SendButton"))));
        QTRY_COMPARE(Count(QStringLiteral("xchat/send")), 1);
        QCOMPARE(LastBody(QStringLiteral("xchat/send")).value(QLatin1String("msg")).toString(), QStringLiteral("Granted"));
        QTRY_COMPARE(input->property("text").toString(), QString());
        QTRY_VERIFY(MessageRow(QStringLiteral("Granted")));

        // Mark it read: the badge goes down.
        row = MessageRow(QStringLiteral("Time-out please"));
        QVERIFY(Click(row ? row->findChild<QQuickItem *>(QStringLiteral("MarkAsReadButton")) : nullptr));
        QTRY_COMPARE(Count(QStringLiteral("xchat/markasread")), 1);
        QTRY_COMPARE(badge->property("text").toInt(), before);
        // The message stays in the list once read; its button is what disappears.
        QTRY_VERIFY(!MessageRow(QStringLiteral("Time-out please"))->findChild<QQuickItem *>(QStringLiteral("MarkAsReadButton"))->isVisible());

        // Leaving the page closes the panel and ends its view model.
        QPointer<QObject> panel = Anywhere(QStringLiteral("ChatPanel"));
        QVERIFY(panel);
        QVERIFY(NavigationService::GoGamesListPage());
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QTRY_VERIFY(panel.isNull());
    }

    // Goes through the same pages in Russian. It chooses no championship, so the four games appear
    // through the one remembered from the earlier tests, and the "Time-out please" message is the
    // one sent in chatOnTheManagementPage().
    void russianPages()
    {
        StringService::SetLanguageCode(QStringLiteral("ru"));
        SignIn();
        NavigationService::GoScheduleGamesListPage();
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleEditorView);
        QTRY_COMPARE(OnPage(QStringLiteral("gamesList"))->property("count").toInt(), 4);
        QTRY_VERIFY(ScheduledRow(QStringLiteral("NOR")) && ScheduledRow(QStringLiteral("NOR"))->isVisible());
        QVERIFY(Click(ScheduledRow(QStringLiteral("NOR"))));
        QTRY_VERIFY(OnPage(QStringLiteral("editButton"))->isEnabled());
        QVERIFY(Click(OnPage(QStringLiteral("editButton"))));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::ScheduleGameDetailsView);
        QTRY_VERIFY(!OnPage(QStringLiteral("OpponentAwaySuggest"))->property("text").toString().isEmpty());
        // Signs in a second time on its way, which takes the client off the game details page.
        OpenHockeyGame();
        ReloadChat();
        QTRY_VERIFY(OnPage(QStringLiteral("ChatButton"))->isVisible());
        QVERIFY(Click(OnPage(QStringLiteral("ChatButton"))));
        QTRY_VERIFY(m_window->findChild<QObject *>(QStringLiteral("chatDrawer"))->property("opened").toBool());
        QTRY_VERIFY(MessageRow(QStringLiteral("Time-out please")));
        Save(QStringLiteral("hockey-chat-ru"));
        StringService::SetLanguageCode(QStringLiteral("en"));
    }
};

QTEST_MAIN(ScheduleChatUiTest)
#include "tst_schedule_chat_ui.moc"
