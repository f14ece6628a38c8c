#include "platform/StopSignals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using Kelvane::Platform::StopSignals;

namespace {

volatile std::sig_atomic_t g_earlierHandlerRan = 0;

void EarlierHandler(int)
{
    g_earlierHandlerRan = 1;
}

} // namespace

// A stop the system asks for reaches the application through its event loop, never from inside
// the signal handler, and the signals' earlier handling comes back afterwards.
class TestStopSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toldThroughTheEventLoop_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void toldThroughTheEventLoop()
    {
        QFETCH(int, number);
        StopSignals stop;
        QVERIFY(stop.IsInstalled());
        QSignalSpy received(&stop, &StopSignals::Received);
        QCOMPARE(::raise(number), 0);
        // The handler has run and returned; nothing was told from inside it.
        QCOMPARE(received.size(), 0);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), number);
        // Each of a burst is told, in order.
        QCOMPARE(::raise(number), 0);
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_COMPARE(received.size(), 3);
        QCOMPARE(received.at(1).at(0).toInt(), number);
        QCOMPARE(received.at(2).at(0).toInt(), int(SIGTERM));
    }

    void earlierHandlingComesBack()
    {
        struct sigaction earlier = {};
        earlier.sa_handler = &EarlierHandler;
        sigemptyset(&earlier.sa_mask);
        struct sigaction original = {};
        QCOMPARE(::sigaction(SIGTERM, &earlier, &original), 0);
        g_earlierHandlerRan = 0;
        {
            StopSignals stop;
            QSignalSpy received(&stop, &StopSignals::Received);
            QCOMPARE(::raise(SIGTERM), 0);
            QTRY_COMPARE(received.size(), 1);
            QCOMPARE(int(g_earlierHandlerRan), 0);
        }
        QCOMPARE(::raise(SIGTERM), 0);
        QCOMPARE(int(g_earlierHandlerRan), 1);
        QCOMPARE(::sigaction(SIGTERM, &original, nullptr), 0);
    }

    // The process has one stop road: a second object while the first lives takes nothing over.
    void oneHolderAtATime()
    {
        auto first = std::make_unique<StopSignals>();
        StopSignals second;
        QVERIFY(first->IsInstalled());
        QVERIFY(!second.IsInstalled());
        QSignalSpy toFirst(first.get(), &StopSignals::Received);
        QSignalSpy toSecond(&second, &StopSignals::Received);
        QCOMPARE(::raise(SIGINT), 0);
        QTRY_COMPARE(toFirst.size(), 1);
        QCOMPARE(toSecond.size(), 0);
        first.reset();
        StopSignals third;
        QVERIFY(third.IsInstalled());
        QSignalSpy toThird(&third, &StopSignals::Received);
        QCOMPARE(::raise(SIGINT), 0);
        QTRY_COMPARE(toThird.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStopSignals)
#include "tst_stopsignals.moc"
