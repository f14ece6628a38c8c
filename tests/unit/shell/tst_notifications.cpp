/*
 * Checks that a notice is first offered to the desktop and appears as a toast in the window only
 * if the desktop did not take it. One test replaces the desktop sender with a function that holds
 * back its answer; the other uses a fake desktop on the session bus.
 */
#include "client/services/NotificationService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

using Kelvane::Client::Helpers::NotificationService;

namespace {

// A desktop's notification service on a connection of its own, as another process would be.
class FakeDesktop : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList Received;

public Q_SLOTS:
    // The parameter types form the D-Bus signature of the call, so they must stay as they are for
    // the call to find this slot.
    uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        // Joins what the test compares, such as "Kelvane|Sent|a &lt; b|120000|1", where the last
        // number counts the hints.
        Received << QStringLiteral("%1|%2|%3|%4|%5").arg(app, summary, body).arg(timeout).arg(hints.size());
        return 1;
    }
};

} // namespace

// Notices go to the desktop without waiting for it; the window's toast shows those it did not take.
class TestNotifications : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Also drops a sender whose captured locals are gone.
    void cleanup() { NotificationService::SetDesktopSender({}); }

    void toastOnlyWhenTheDesktopDidNotShowIt_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown by the desktop") << true;
        QTest::newRow("not shown") << false;
    }
    void toastOnlyWhenTheDesktopDidNotShowIt()
    {
        QFETCH(bool, shown);
        NotificationService::Done pending;
        QStringList sent;
        NotificationService::SetDesktopSender(
            [&](const QString &title, const QString &details, int expirationMs, NotificationService::Done done) {
                sent << title + QLatin1Char('|') + details + QLatin1Char('|') + QString::number(expirationMs);
                // Kept so that the test decides when the desktop answers.
                pending = std::move(done);
            });
        QSignalSpy toast(NotificationService::Instance(), &NotificationService::inWindowToast);
        NotificationService::Show(QStringLiteral("Sent"), QStringLiteral("<b>42</b>"));
        // The sender gets the text unescaped; escaping happens on the way to the bus.
        QCOMPARE(sent, QStringList{QStringLiteral("Sent|<b>42</b>|120000")});
        QCOMPARE(toast.count(), 0); // nothing decided before the desktop answered
        pending(shown);
        QCOMPARE(toast.count(), shown ? 0 : 1);
        if (!shown)
            QCOMPARE(toast.at(0), (QVariantList{QStringLiteral("Sent"), QStringLiteral("<b>42</b>"),
                                                NotificationService::ToastDisplayMs}));
    }

    // Over the session bus: the call leaves at once and the answer comes through the event loop.
    void desktopOverTheBusNeverBlocks()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        const QString service = QStringLiteral("org.freedesktop.Notifications");
        // The name can have only one owner, so the fake could not take its place.
        if (QDBusConnection::sessionBus().interface()->isServiceRegistered(service))
            QSKIP("a real notification service runs on this bus");
        // A second connection gives the fake its own bus identity.
        QDBusConnection desktopBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                                   QStringLiteral("fake-desktop"));
        FakeDesktop desktop;
        // The object is registered before the name, so whoever sees the name finds the object.
        QVERIFY(desktopBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &desktop,
                                          QDBusConnection::ExportAllSlots));
        QVERIFY(desktopBus.registerService(service));
        QSignalSpy toast(NotificationService::Instance(), &NotificationService::inWindowToast);

        NotificationService::Show(QStringLiteral("Sent"), QStringLiteral("a < b"));
        // The fake lives in this thread and can take the call only once events run.
        QVERIFY(desktop.Received.isEmpty()); // Show did not wait for the desktop to take it
        QTRY_COMPARE(desktop.Received, QStringList{QStringLiteral("Kelvane|Sent|a &lt; b|120000|1")});
        // Leaves time for the reply, after which a wrong toast would show.
        QTest::qWait(50);
        QCOMPARE(toast.count(), 0);

        desktopBus.unregisterService(service);
        desktopBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        // With the name released the call fails, and that failure too arrives only through the
        // event loop.
        NotificationService::Show(QStringLiteral("Failed"), QString());
        QCOMPARE(toast.count(), 0);
        QTRY_COMPARE(toast.count(), 1);
        QCOMPARE(toast.at(0).at(0).toString(), QStringLiteral("Failed"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-desktop"));
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
