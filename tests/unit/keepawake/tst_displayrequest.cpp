/*
 * Checks that requests to keep the display on are matched by releases towards the desktop's screen
 * saver service. A fake service on a second bus connection records the cookies it gives out and
 * gets back, and the tests compare that record with the counts DisplayRequest reports. Calls and
 * answers cross the bus asynchronously, so expected results are waited for, and calls that must
 * not happen are given time to show up. The test without a service has to run before any other
 * starts the fake.
 */
#include "platform/keepawake/DisplayRequest.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

using Kelvane::Platform::DisplayRequest;

// The desktop's screen saver as far as inhibition goes, on its own bus connection.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Holds the cookies still in force, while Released keeps every cookie handed back. A surplus
    // release therefore shows in Released even when Held is already empty.
    QList<uint> Held;
    QList<uint> Released;
    QStringList Applications;

public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &reason)
    {
        Q_UNUSED(reason);
        Applications.append(application);
        // The counter is raised before use, so the first cookie is 101, the next 102, and the
        // value stored is the value returned.
        Held.append(++m_next);
        return m_next;
    }
    void UnInhibit(uint cookie)
    {
        Released.append(cookie);
        Held.removeOne(cookie);
    }

private:
    uint m_next = 100;
};

class TestDisplayRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: the warning is written once per process.
    void withoutServiceWarnsOnceAndCountsRequests();
    void requestsArePairedWithTheDesktop();
    void releaseWhileInhibitIsOnItsWayUndoesItOnArrival();
    void destructionReleasesWhatIsHeld();

private:
    bool StartFake();
    void StopFake();
    // Gives calls that should not be made a moment to arrive.
    void Settle();

    FakeScreenSaver *m_fake = nullptr;
    QString m_connectionName = QStringLiteral("fake-screensaver");
};

// Returns false when the bus, the object or the name cannot be had. The object is registered
// before the name, so a caller that sees the service finds the object in place.
bool TestDisplayRequest::StartFake()
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
    if (!bus.isConnected())
        return false;
    m_fake = new FakeScreenSaver;
    return bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), m_fake, QDBusConnection::ExportAllSlots)
        && bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
}

// Undoes StartFake in reverse and deletes the fake last, when the bus can no longer reach it.
void TestDisplayRequest::StopFake()
{
    QDBusConnection bus(m_connectionName);
    bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    QDBusConnection::disconnectFromBus(m_connectionName);
    delete m_fake;
    m_fake = nullptr;
}

void TestDisplayRequest::Settle()
{
    // qWait keeps the event loop running, so a stray call can really be delivered in this time.
    QTest::qWait(20);
}

void TestDisplayRequest::withoutServiceWarnsOnceAndCountsRequests()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "tests run on a private session bus");
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.ScreenSaver")));

    // Accepts one such warning, and the test fails if it never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The display cannot be kept on")));
    DisplayRequest request;
    QSignalSpy answered(&request, &DisplayRequest::InhibitAnswered);
    request.RequestActive();
    request.RequestActive();
    QTRY_COMPARE(answered.size(), 2);
    QCOMPARE(answered.at(0).at(0).toBool(), false);
    // ActiveCount counts what the page asked for and HeldCount what the desktop granted, so
    // refused requests still count as active.
    QCOMPARE(request.ActiveCount(), 2);
    QCOMPARE(request.HeldCount(), 0);
    request.RequestRelease();
    request.RequestRelease();
    request.RequestRelease(); // one too many: ignored
    QCOMPARE(request.ActiveCount(), 0);

    // No bus at all: still no second warning, and the page carries on.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("display")));
    DisplayRequest offline(QDBusConnection(QStringLiteral("no-such-connection")));
    offline.RequestActive();
    QCOMPARE(offline.ActiveCount(), 1);
    offline.RequestRelease();
    QCOMPARE(offline.ActiveCount(), 0);
}

void TestDisplayRequest::requestsArePairedWithTheDesktop()
{
    QVERIFY(StartFake());
    {
        DisplayRequest request;
        QSignalSpy answered(&request, &DisplayRequest::InhibitAnswered);
        // Two arrivals of a page without a leave in between, then both leaves.
        request.RequestActive();
        request.RequestActive();
        QTRY_COMPARE(answered.size(), 2);
        QVERIFY(answered.at(0).at(0).toBool());
        // Each request gets a cookie of its own; the second is not folded into the first.
        QCOMPARE(m_fake->Held.size(), 2);
        QCOMPARE(request.HeldCount(), 2);
        QVERIFY(!m_fake->Applications.at(0).isEmpty());

        request.RequestRelease();
        QTRY_COMPARE(m_fake->Held.size(), 1);
        request.RequestRelease();
        // The third release for two requests. It must send nothing, which the wait and the count
        // of two released cookies below confirm.
        request.RequestRelease();
        QTRY_COMPARE(m_fake->Held.size(), 0);
        Settle();
        QCOMPARE(m_fake->Released.size(), 2);
        QCOMPARE(request.ActiveCount(), 0);
    }
    // The destructor has run by now. A release it sent would need the event loop to arrive, so the
    // count is read after a wait.
    Settle();
    QCOMPARE(m_fake->Released.size(), 2); // nothing left to release on destruction
    StopFake();
}

void TestDisplayRequest::releaseWhileInhibitIsOnItsWayUndoesItOnArrival()
{
    QVERIFY(StartFake());
    DisplayRequest request;
    QSignalSpy answered(&request, &DisplayRequest::InhibitAnswered);
    request.RequestActive();
    // No event loop runs between the two calls, so the answer to the first cannot have been
    // handled yet and there is no cookie to give back.
    request.RequestRelease(); // before the cookie came back
    QCOMPARE(request.ActiveCount(), 0);
    QTRY_COMPARE(answered.size(), 1);
    // The release can go out only after the cookie is known, so it is waited for after the answer.
    QTRY_COMPARE(m_fake->Released.size(), 1);
    QCOMPARE(m_fake->Held.size(), 0);
    QCOMPARE(request.HeldCount(), 0);
    StopFake();
}

void TestDisplayRequest::destructionReleasesWhatIsHeld()
{
    QVERIFY(StartFake());
    {
        DisplayRequest request;
        QSignalSpy answered(&request, &DisplayRequest::InhibitAnswered);
        request.RequestActive();
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(m_fake->Held.size(), 1);
    }
    // Leaving the block destroyed the request without a RequestRelease, so the destructor alone
    // has to give the cookie back.
    QTRY_COMPARE(m_fake->Held.size(), 0);
    StopFake();
}

QTEST_GUILESS_MAIN(TestDisplayRequest)
#include "tst_displayrequest.moc"
