#include "../../support/ClientWindow.h"

#include "client/model/AppModel.h"
#include "client/model/ChatService.h"
#include "client/resources/App.h"
#include "client/composition/App.h"
#include "client/services/NavigationService.h"
#include "core/StandinServer.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Nothing else here refers to the module's static plugin, so without this line the linker could
// drop it and the QML import would fail at run time.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;
using Kelvane::Client::Helpers::NavigationService;
using Kelvane::Platform::ManualDispatcherTimer;

namespace {

// One instant of the service and how an operator of the zone reads it, "dd.MM.yyyy HH:mm". The
// year is next year's (%Y), so that every start lies ahead and the pickers offer it; %D is the
// day in March on which New York's clocks go forward that year. The offset (minutes east of
// UTC) is the zone's at that instant: a run without the zone's data fails on it.
struct Moment
{
    const char *Zone;
    // Ends in Z, so Qt::ISODate reads it as UTC whatever TZ says.
    const char *Instant;
    int OffsetMinutes;
    const char *Shown;
};

// The rows cross midnight both ways: 14:30Z plus 600 minutes is 00:30 on the next day, 03:30Z
// minus 300 is 22:30 on the day before. On the day of the change 06:30Z reads 01:30 but 07:30Z
// reads 03:30, one real hour and two on the clock, which a fixed offset would get wrong.
constexpr Moment Moments[] = {
    {"UTC", "%Y-12-28T10:21:00Z", 0, "28.12.%Y 10:21"},
    {"Asia/Vladivostok", "%Y-12-28T10:21:00Z", 600, "28.12.%Y 20:21"},
    {"Asia/Vladivostok", "%Y-12-28T14:30:00Z", 600, "29.12.%Y 00:30"},
    {"America/New_York", "%Y-12-29T03:30:00Z", -300, "28.12.%Y 22:30"},
    // The day the clocks change: midnight and 01:30 still on standard time, 03:30 on summer time.
    {"America/New_York", "%Y-03-%DT05:00:00Z", -300, "%D.03.%Y 00:00"},
    {"America/New_York", "%Y-03-%DT06:30:00Z", -300, "%D.03.%Y 01:30"},
    {"America/New_York", "%Y-03-%DT07:30:00Z", -240, "%D.03.%Y 03:30"},
};

// Each place of the client that shows a service time, and what of "dd.MM.yyyy HH:mm" it shows.
enum class Place { ScheduleList, ScheduledGamePage, CreationForm, Chat };

QString PlaceName(Place place)
{
    switch (place) {
    case Place::ScheduleList: return QStringLiteral("schedule list");
    case Place::ScheduledGamePage: return QStringLiteral("scheduled game page");
    case Place::CreationForm: return QStringLiteral("creation form");
    case Place::Chat: return QStringLiteral("chat");
    }
    return {};
}

// Cuts by position, so it relies on the exact layout of the full text: of "28.12.2030 20:21",
// left(5) is "28.12" and mid(11) is "20:21". The creation form then expects "[28.12 20:21]" and
// the chat "20:21".
QString ShownAt(Place place, const QString &shown)
{
    switch (place) {
    case Place::ScheduleList:
    case Place::ScheduledGamePage: return shown;
    case Place::CreationForm: return QStringLiteral("[%1 %2]").arg(shown.left(5), shown.mid(11));
    case Place::Chat: return shown.mid(11);
    }
    return {};
}

int Year()
{
    return QDate::currentDate().year() + 1;
}

// The second Sunday of March.
int ClocksForwardDay()
{
    // Walks from 1 March to the first Sunday and adds a week, so the result lies between 8 and 14.
    // In 2027 1 March is a Monday: the walk stops on the 7th and the 14th is returned.
    QDate day(Year(), 3, 1);
    while (day.dayOfWeek() != Qt::Sunday)
        day = day.addDays(1);
    return day.addDays(7).day();
}

// The day is padded to two digits, 8 becoming "08", because both the ISO parser and the "dd" of
// the shown text need them. A pattern without %D passes through with only its year filled.
QString Filled(const char *pattern)
{
    return QString::fromLatin1(pattern)
        .replace(QStringLiteral("%Y"), QString::number(Year()))
        .replace(QStringLiteral("%D"), QStringLiteral("%1").arg(ClocksForwardDay(), 2, 10, QLatin1Char('0')));
}

// Empty when TZ is not set; that matches no row of the table, so initTestCase stops the run.
QString Zone()
{
    return qEnvironmentVariable("TZ");
}

} // namespace

// The times of the service as the operator reads them and sends them back, in the zone this run
// is in (each zone of the table is a test of its own, with TZ set): the schedule list, the
// scheduled game page (and what its save sends), the creation form's scheduled entries and the
// chat's messages, in the window against the stand-in.
class TimesInZoneTest : public QObject, protected ClientWindow
{
    Q_OBJECT

    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;
    // Filled instant to the id the store gave its game. UTC and Vladivostok share an instant, but
    // a run inserts the rows of one zone only, so the keys do not collide. An unknown instant
    // reads as 0, which the test rejects.
    QHash<QString, int> m_gameIds;

    QQuickItem *OnPage(const QString &name) const { return PageItem(name); }

    // The frame shows `page` (a navigation name such as "Schedule.ScheduleEditorView"), still.
    bool Shows(const QString &page) const
    {
        // Two waits in turn: up to 10 seconds for the frame to name the page, then for the page
        // itself, known by the part after the last dot ("ScheduleEditorView").
        return QTest::qWaitFor([&] { return NavigationService::RootFrame()->CurrentPage() == page; }, 10000)
            && ComesToPage(page.section(u'.', -1));
    }

    static bool Click(QQuickItem *item)
    {
        // Emits the signal by name instead of sending a mouse event. That would work on a hidden
        // or disabled button too, so both are checked first, and a null item gives false.
        return item && item->isVisible() && item->isEnabled() && QMetaObject::invokeMethod(item, "clicked");
    }

    static QList<QQuickItem *> Rows(QQuickItem *list, const QString &name)
    {
        // Looks only at direct children of the list's content item. A Qt Quick view creates items
        // just for the rows in or near its viewport, so a row scrolled away may be absent; a null
        // list gives no rows.
        QList<QQuickItem *> rows;
        auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
        for (QQuickItem *item : content ? content->childItems() : QList<QQuickItem *>()) {
            if (item->objectName() == name)
                rows << item;
        }
        return rows;
    }

    static QString TextOf(QQuickItem *row, const QString &name)
    {
        auto *cell = row ? row->findChild<QQuickItem *>(name) : nullptr;
        return cell ? cell->property("text").toString() : QStringLiteral("<none>");
    }

    QQuickItem *ScheduledRow(int id) const
    {
        // Null until the list has created the row, so callers poll for it with QTRY_VERIFY before
        // they use it.
        for (QQuickItem *row : Rows(OnPage(QStringLiteral("gamesList")), QStringLiteral("scheduledGame"))) {
            if (TextOf(row, QStringLiteral("gameId")) == QStringLiteral("#%1").arg(id))
                return row;
        }
        return nullptr;
    }

    QJsonObject LastBody(const QString &route) const
    {
        // Each matching entry of the journal overwrites the one before, so the last request
        // stands. The object stays empty if no path matches or the body is not a JSON object.
        QJsonObject body;
        for (const auto &entry : m_server->journal().toJson(0)) {
            const QJsonObject o = entry.toObject();
            if (o.value(QLatin1String("path")).toString().contains(route))
                body = QJsonDocument::fromJson(o.value(QLatin1String("body")).toString().toUtf8()).object();
        }
        return body;
    }

    void SignIn()
    {
        NavigationService::GoAuthPage(false);
        QTRY_VERIFY(OnPage(QStringLiteral("loginBox")));
        OnPage(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
        OnPage(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
        QVERIFY(Click(OnPage(QStringLiteral("loginButton"))));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
    }

    void OpenScheduleList()
    {
        // The page may still be open from the previous data row, or be back after a save; then it
        // is used as it is.
        if (NavigationService::RootFrame()->CurrentPage() != NavigationService::ScheduleEditorView) {
            NavigationService::GoScheduleGamesListPage();
            QVERIFY(Shows(NavigationService::ScheduleEditorView));
        }
        // The championship of the games made for the test (remembered once chosen).
        QTRY_VERIFY(OnPage(QStringLiteral("ChampionshipBox")) && OnPage(QStringLiteral("ChampionshipBox"))->property("count").toInt() == 4);
        if (OnPage(QStringLiteral("ChampionshipBox"))->property("currentIndex").toInt() != 0)
            QVERIFY(QMetaObject::invokeMethod(OnPage(QStringLiteral("ChampionshipBox")), "activated", Q_ARG(int, 0)));
    }

    // Picks the entry of a drop-down whose text is `text`, as the operator does.
    bool Choose(const QString &name, const QString &text) const
    {
        QQuickItem *box = OnPage(name);
        // False while the box cannot be used, and also when no entry has the text, so a caller can
        // poll until the entries have loaded.
        if (!box || !box->isVisible() || !box->isEnabled())
            return false;
        for (int i = 0; i < box->property("count").toInt(); ++i) {
            QVariant shown;
            // A box with its own optionText function is read through that. An untyped QML function
            // takes and returns QVariant, hence the signature looked up here. Other boxes give
            // their text through textAt, which returns a QString.
            if (box->metaObject()->indexOfMethod("optionText(QVariant)") >= 0)
                QMetaObject::invokeMethod(box, "optionText", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, i));
            else {
                QString plain;
                QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, plain), Q_ARG(int, i));
                shown = plain;
            }
            if (shown.toString() == text) {
                // Setting currentIndex from code does not emit activated, so both steps are
                // needed. The index goes first, so that a handler reading it sees the new choice.
                box->setProperty("currentIndex", i);
                return QMetaObject::invokeMethod(box, "activated", Q_ARG(int, i));
            }
        }
        return false;
    }

    QString TextOfPickers() const
    {
        // Builds the layout of the table's shown text from five separate boxes, so values below
        // ten are padded: 8, 3, 3 and 30 give "08.03." and "03:30". The month is taken as it is,
        // so MonthBox has to count from 1.
        const auto value = [this](const char *box) { return OnPage(QLatin1String(box))->property("value").toInt(); };
        return QStringLiteral("%1.%2.%3 %4:%5")
            .arg(value("DayBox"), 2, 10, QLatin1Char('0'))
            .arg(value("MonthBox"), 2, 10, QLatin1Char('0'))
            .arg(value("YearBox"))
            .arg(value("HourBox"), 2, 10, QLatin1Char('0'))
            .arg(value("MinuteBox"), 2, 10, QLatin1Char('0'));
    }

    ManualDispatcherTimer *ChatReloadTimer() const
    {
        // The timer is known only by its intervals: the first of 3 seconds directly followed by
        // one of 1 second. Changing either interval, or the order in which the factory lists them,
        // makes this return null and OpenChat fail.
        for (qsizetype i = 0; i + 1 < m_timers->Count(); ++i) {
            if (m_timers->At(i) && m_timers->At(i)->Interval() == std::chrono::seconds(3)
                && m_timers->At(i + 1) && m_timers->At(i + 1)->Interval() == std::chrono::seconds(1))
                return m_timers->At(i);
        }
        return nullptr;
    }

    void OpenChat()
    {
        // The drawer stays open from one chat row to the next, so only the first of them goes
        // through the steps below.
        if (m_window->findChild<QObject *>(QStringLiteral("chatDrawer"))
            && m_window->findChild<QObject *>(QStringLiteral("chatDrawer"))->property("opened").toBool())
            return;
        NavigationService::GoGamesListPage();
        QVERIFY(Shows(NavigationService::AvailableGamesView));
        auto *list = OnPage(QStringLiteral("gamesList"));
        QTRY_VERIFY(list && list->property("count").toInt() > 0);
        QQuickItem *entry = nullptr;
        for (int row = 0; row < list->property("count").toInt() && !entry; ++row) {
            // Brings each row into view in turn, so that its item exists when Rows looks for it.
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4));
            for (QQuickItem *item : Rows(list, QStringLiteral("liveGame"))) {
                auto *game = item->property("game").value<QObject *>();
                if (game && game->property("ID").toInt() == 102)
                    entry = item;
            }
        }
        // If no row held the game, entry is null and Click fails the test here.
        QVERIFY(Click(entry));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::PageForSport(2));
        // The same chat id as that of the messages seeded in initTestCase; in another chat they
        // would not be found.
        QTRY_COMPARE(App::Model()->Chat()->ActiveChatId(), qint64(7002));
        ManualDispatcherTimer *timer = ChatReloadTimer();
        QVERIFY(timer);
        QSignalSpy updated(App::Model()->Chat(), &Kelvane::Client::Model::ChatService::Updated);
        // The timer is fired by hand to reload the chat. wait() counts only a signal that arrives
        // while it waits, so this relies on Updated coming after Fire has returned.
        QVERIFY(timer->Fire());
        QVERIFY(updated.wait(5000));
        QVERIFY(Click(OnPage(QStringLiteral("ChatButton"))));
        QTRY_VERIFY(m_window->findChild<QObject *>(QStringLiteral("chatDrawer"))->property("opened").toBool());
    }

    QQuickItem *MessageRow(const QString &text) const
    {
        for (QQuickItem *row : Rows(m_window->findChild<QQuickItem *>(QStringLiteral("MessagesList")),
                                    QStringLiteral("ChatMessageListItem"))) {
            if (TextOf(row, QStringLiteral("MessageText")) == text)
                return row;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A zone outside the table would seed nothing and give no data rows, so nothing would be
        // compared; this turns such a run into a failure.
        bool known = false;
        for (const Moment &moment : Moments)
            known = known || Zone() == QLatin1String(moment.Zone);
        QVERIFY2(known, qPrintable(QStringLiteral("TZ \"%1\" is none of the table's zones").arg(Zone())));
        m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
        QVERIFY(StartClient(QStringLiteral("en")));
        // One scheduled game (Westbrook against Eastfield, Demo Soccer League) and one chat message
        // of the game the operator takes over, at each instant of this zone.
        Standin::LeagueStore &store = m_server->store();
        // Seeding comes before SignIn, so the games and messages are in the store before the
        // client asks for them.
        for (const Moment &moment : Moments) {
            if (Zone() != QLatin1String(moment.Zone))
                continue;
            const QDateTime instant = QDateTime::fromString(Filled(moment.Instant), Qt::ISODate);
            QVERIFY(instant.isValid());
            Standin::ScheduledGameRecord game;
            game.startAt = instant;
            game.champId = 1;
            game.homeId = 4;
            game.awayId = 3;
            m_gameIds.insert(Filled(moment.Instant), store.createScheduledGame(game).id);
            Standin::ChatMessageRecord message;
            message.chatId = 7002;
            // The instant in the text makes each message unique, and the chat case finds its row
            // by this exact text.
            message.text = QStringLiteral("Sent at ") + Filled(moment.Instant);
            message.lifetimeSeconds = 600;
            message.senderId = store.operatorByLogin(QStringLiteral("demo2"))->id;
            message.operatorId = store.operatorByLogin(QStringLiteral("demo"))->id;
            // Milliseconds since the epoch do not depend on a zone, so the message holds the
            // instant itself.
            message.createdMs = instant.toMSecsSinceEpoch();
            store.addMessage(message);
        }
        SignIn();
    }

    // Qt drops the warning patterns when a test ends, so they are set anew before each data row.
    // Warnings during initTestCase come before this and are not covered.
    void init()
    {
        // Any complaint of the markup fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|\\.qml|QML|TypeError|ReferenceError|[Bb]inding loop")));
    }

    void cleanupTestCase()
    {
        // The client goes first, so the timer factory outlives whatever still uses its timers.
        StopClient();
        m_timers.reset();
    }

    void timeShownAndSent_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("instant");
        QTest::addColumn<int>("offsetMinutes");
        QTest::addColumn<QString>("shown");
        // The place is the outer loop, so the rows of one place run together and can reuse its
        // open page or drawer. New York's four instants give 16 rows, Vladivostok's two give 8.
        // The zone filter has to match the one in initTestCase, or a row would have no game.
        for (Place place : {Place::ScheduleList, Place::ScheduledGamePage, Place::CreationForm, Place::Chat}) {
            for (const Moment &moment : Moments) {
                if (Zone() != QLatin1String(moment.Zone))
                    continue;
                const QString instant = Filled(moment.Instant);
                QTest::addRow("%s, %s, %s", moment.Zone, qPrintable(PlaceName(place)), qPrintable(instant))
                    << int(place) << instant << moment.OffsetMinutes << ShownAt(place, Filled(moment.Shown));
            }
        }
    }

    void timeShownAndSent()
    {
        QFETCH(int, place);
        QFETCH(QString, instant);
        QFETCH(int, offsetMinutes);
        QFETCH(QString, shown);
        const QDateTime at = QDateTime::fromString(instant, Qt::ISODate);
        // The zone as the machine knows it: without its data TZ would silently be UTC.
        QCOMPARE(at.toLocalTime().offsetFromUtc(), offsetMinutes * 60);
        const int id = m_gameIds.value(instant);
        QVERIFY(id > 0);

        switch (Place(place)) {
        case Place::ScheduleList: {
            OpenScheduleList();
            QTRY_VERIFY(ScheduledRow(id));
            QQuickItem *row = ScheduledRow(id);
            QCOMPARE(TextOf(row, QStringLiteral("startDate")) + u' ' + TextOf(row, QStringLiteral("startTime")), shown);
            // One report line per data row; the last field is the time the save sent, or "-" where
            // nothing is sent.
            qInfo("%s | schedule list | %s | \"%s\" | -", qPrintable(Zone()), qPrintable(instant), qPrintable(shown));
            break;
        }
        case Place::ScheduledGamePage: {
            OpenScheduleList();
            QTRY_VERIFY(ScheduledRow(id));
            QVERIFY(Click(ScheduledRow(id)));
            // The button is waited for because it may become enabled only after the click on the
            // row has been handled.
            QTRY_VERIFY(OnPage(QStringLiteral("editButton"))->isEnabled());
            QVERIFY(Click(OnPage(QStringLiteral("editButton"))));
            QVERIFY(Shows(NavigationService::ScheduleGameDetailsView));
            // The loaded game is in the form once its teams are.
            QTRY_COMPARE(OnPage(QStringLiteral("OpponentAwaySuggest"))->property("text").toString(), QStringLiteral("EAS"));
            QCOMPARE(TextOfPickers(), shown);
            // Saved as it stands, it goes back as the same instant.
            QVERIFY(Click(OnPage(QStringLiteral("SubmitButton"))));
            QVERIFY(Shows(NavigationService::ScheduleEditorView));
            // Read only after the client is back on the list; straight after the click the journal
            // might not hold the request yet.
            const QJsonObject saved = LastBody(QStringLiteral("schedule/updategame?id=%1").arg(id));
            // Compares instants, not text: 20:21 at +10:00 equals 10:21Z, so the client may send
            // either form.
            QCOMPARE(QDateTime::fromString(saved.value(QLatin1String("Date")).toString(), Qt::ISODate), at);
            qInfo("%s | scheduled game page | %s | \"%s\" | %s", qPrintable(Zone()), qPrintable(instant), qPrintable(shown),
                  qPrintable(saved.value(QLatin1String("Date")).toString()));
            break;
        }
        case Place::CreationForm: {
            NavigationService::GoGameCreatePage();
            QVERIFY(Shows(NavigationService::GameCreateView));
            QVERIFY(Choose(QStringLiteral("gameTypeBox"), Kelvane::Client::Resources::App::CreateGame_GameType_Schedule()));
            // Polled, because Choose returns false until the championship is among the entries.
            QTRY_VERIFY(Choose(QStringLiteral("championshipBox"), QStringLiteral("Demo Soccer League")));
            auto *games = OnPage(QStringLiteral("scheduledGameBox"));
            QTRY_VERIFY(games->isEnabled() && games->property("count").toInt() > 0);
            // The entry of the game as the drop-down shows it: "[dd.MM HH:mm] id. ..."
            QString entry;
            QTRY_VERIFY([&] {
                for (int i = 0; i < games->property("count").toInt(); ++i) {
                    QVariant text;
                    QMetaObject::invokeMethod(games, "optionText", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, i));
                    // The bracket before and the dot after the number bound the id, so 5 does not
                    // match the entry of 15.
                    if (text.toString().contains(QStringLiteral("] %1. ").arg(id)))
                        entry = text.toString();
                }
                return !entry.isEmpty();
            }());
            // The first two words, "[28.12" and "20:21]", joined again by their space.
            QCOMPARE(entry.section(u' ', 0, 1), shown);
            qInfo("%s | creation form | %s | \"%s\" | -", qPrintable(Zone()), qPrintable(instant), qPrintable(shown));
            break;
        }
        case Place::Chat: {
            OpenChat();
            const QString text = QStringLiteral("Sent at ") + instant;
            QTRY_VERIFY(MessageRow(text));
            QCOMPARE(TextOf(MessageRow(text), QStringLiteral("SentAtText")), shown);
            qInfo("%s | chat | %s | \"%s\" | -", qPrintable(Zone()), qPrintable(instant), qPrintable(shown));
            break;
        }
        }
    }
};

// The Q_OBJECT class is defined in this source file, so moc's output for it has to be included
// below, after the class.
QTEST_MAIN(TimesInZoneTest)

#include "tst_times_in_zone.moc"
