/*
 * Tests timers that share one interface: a real one driven by Qt's event loop and a manual one
 * that moves only when the test tells it to. The real timer is checked with short intervals and
 * generous upper limits, so a slow machine delays a test rather than failing it. While a manual
 * factory object is alive, DispatcherTimer::Create hands out manual timers instead of real ones.
 * Manual timers then let intervals of many seconds pass at once, with exact counts of ticks and of
 * the time left over.
 */
#include "platform/DispatcherTimer.h"
#include "platform/ManualDispatcherTimer.h"
#include "platform/ManualDispatcherTimerFactory.h"
#include "platform/QtDispatcherTimer.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace std::chrono_literals;
using Kelvane::Platform::DispatcherTimer;
using Kelvane::Platform::ManualDispatcherTimer;
using Kelvane::Platform::ManualDispatcherTimerFactory;
using Kelvane::Platform::QtDispatcherTimer;

class DispatcherTimerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realTimerTicksRepeatedlyUntilStopped()
    {
        QObject owner;
        DispatcherTimer *timer = DispatcherTimer::Create(15ms, &owner);
        QVERIFY(qobject_cast<QtDispatcherTimer *>(timer));
        QCOMPARE(timer->parent(), &owner);
        QCOMPARE(timer->Interval(), 15ms);
        QVERIFY(!timer->IsEnabled());

        QSignalSpy ticks(timer, &DispatcherTimer::Tick);
        timer->Start();
        QVERIFY(timer->IsEnabled());
        // Two ticks are needed, since a single-shot timer would also deliver one.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 2000);
        QVERIFY(timer->IsEnabled());

        timer->Stop();
        QVERIFY(!timer->IsEnabled());
        // Drops the ticks counted so far; the 60 ms wait then covers four intervals of 15 ms, in
        // which a timer still running would show itself.
        ticks.clear();
        QTest::qWait(60);
        QCOMPARE(ticks.count(), 0);
    }

    void realTimerTicksOnTheThreadThatCreatedIt()
    {
        QThread worker;
        auto *context = new QObject;
        context->moveToThread(&worker);
        worker.start();
        // Written on the worker thread and read on the test thread, hence atomic.
        std::atomic<QThread *> tickThread{nullptr};
        // Runs the lambda on the worker, where context lives, and waits for it to return. Called
        // from the worker itself, a blocking queued call would deadlock.
        QMetaObject::invokeMethod(
            context,
            [&tickThread, context] {
                DispatcherTimer *timer = DispatcherTimer::Create(5ms, context);
                QObject::connect(timer, &DispatcherTimer::Tick, timer, [&tickThread, timer] {
                    tickThread = QThread::currentThread();
                    timer->Stop();
                });
                timer->Start();
            },
            Qt::BlockingQueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(tickThread.load() != nullptr, 2000);
        QCOMPARE(tickThread.load(), &worker);
        // The context must be deleted on its own thread, so this is queued before quit. The timer
        // was created with context as its parent and goes with it. The wait below keeps the
        // QThread from being destroyed while it runs.
        QMetaObject::invokeMethod(context, [context] { context->deleteLater(); }, Qt::BlockingQueuedConnection);
        worker.quit();
        worker.wait();
    }

    void realTimerIntervalChangeAppliesWhileRunning()
    {
        QtDispatcherTimer timer;
        timer.SetInterval(10s);
        QSignalSpy ticks(&timer, &DispatcherTimer::Tick);
        timer.Start();
        // The old interval of 10 s is longer than the 2 s limit below, so a tick in time proves
        // that the new interval took effect without a restart.
        timer.SetInterval(10ms);
        QVERIFY(timer.IsEnabled());
        QCOMPARE(timer.Interval(), 10ms);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 2000);
    }

    void factoryHandsOutManualTimersWhileInstalled()
    {
        QObject owner;
        {
            // Installed by its constructor and taken out by its destructor, so the enclosing
            // braces decide which timers Create returns.
            ManualDispatcherTimerFactory factory;
            DispatcherTimer *poll = DispatcherTimer::Create(10s, &owner);
            DispatcherTimer *clock = DispatcherTimer::Create(1s, &owner);
            QCOMPARE(factory.Count(), 2);
            QCOMPARE(factory.At(0), poll);
            QCOMPARE(factory.Last(), clock);
            QCOMPARE(factory.At(2), nullptr);
            QCOMPARE(factory.At(0)->Interval(), 10s);
            QCOMPARE(poll->parent(), &owner);

            // A deleted timer keeps its place as a null entry: Count stays 2 and the positions of
            // the others don't shift.
            delete clock;
            QCOMPARE(factory.Last(), nullptr);
            QCOMPARE(factory.Count(), 2);

            {
                ManualDispatcherTimerFactory inner;
                QVERIFY(DispatcherTimer::Create(&owner));
                QCOMPARE(inner.Count(), 1);
            }
            // The outer factory is back once the inner one is gone.
            QVERIFY(DispatcherTimer::Create(&owner));
            QCOMPARE(factory.Count(), 3);
        }
        DispatcherTimer *afterwards = DispatcherTimer::Create(&owner);
        QVERIFY(qobject_cast<QtDispatcherTimer *>(afterwards));
    }

    void manualTimerFiresOnlyWhileRunning()
    {
        ManualDispatcherTimer timer;
        timer.SetInterval(1s);
        QSignalSpy ticks(&timer, &DispatcherTimer::Tick);

        // Before Start, neither firing nor advancing may tick; Fire reports this by returning
        // false and Advance by returning 0.
        QVERIFY(!timer.Fire());
        QCOMPARE(timer.Advance(5s), 0);
        QCOMPARE(ticks.count(), 0);

        timer.Start();
        QVERIFY(timer.Fire());
        QCOMPARE(ticks.count(), 1);
        timer.Stop();
        QVERIFY(!timer.Fire());
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(timer.StartCount(), 1);
        QCOMPARE(timer.StopCount(), 1);
        QCOMPARE(timer.TickCount(), 1);
    }

    void manualTimerAdvance_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<QList<int>>("stepsMs");
        QTest::addColumn<QList<int>>("ticksPerStep");
        QTest::addColumn<int>("elapsedAfterMs");

        QTest::newRow("exact intervals") << 1000 << QList<int>{1000, 1000} << QList<int>{1, 1} << 0;
        // 3500 ms hold three intervals of 1000 ms, and the remaining 500 ms stay as elapsed time.
        QTest::newRow("several in one step") << 1000 << QList<int>{3500} << QList<int>{3} << 500;
        // 4000 and 8000 ms fall short of 10000; the third step reaches 12000, which ticks once and
        // leaves 2000.
        QTest::newRow("partial steps add up") << 10000 << QList<int>{4000, 4000, 4000} << QList<int>{0, 0, 1} << 2000;
        QTest::newRow("just short") << 1000 << QList<int>{999} << QList<int>{0} << 999;
        // An interval of zero must not loop forever inside Advance; the time is merely added up.
        QTest::newRow("zero interval never ticks") << 0 << QList<int>{5000} << QList<int>{0} << 5000;
    }

    void manualTimerAdvance()
    {
        QFETCH(int, intervalMs);
        QFETCH(QList<int>, stepsMs);
        QFETCH(QList<int>, ticksPerStep);
        QFETCH(int, elapsedAfterMs);

        ManualDispatcherTimer timer;
        timer.SetInterval(std::chrono::milliseconds(intervalMs));
        timer.Start();
        QSignalSpy ticks(&timer, &DispatcherTimer::Tick);
        int expectedTotal = 0;
        // Both lists need the same length, one expected count for each step.
        for (qsizetype i = 0; i < stepsMs.size(); ++i) {
            QCOMPARE(timer.Advance(std::chrono::milliseconds(stepsMs[i])), ticksPerStep[i]);
            expectedTotal += ticksPerStep[i];
        }
        QCOMPARE(ticks.count(), expectedTotal);
        QCOMPARE(timer.Elapsed(), std::chrono::milliseconds(elapsedAfterMs));
    }

    void manualTimerAdvanceFollowsTickHandlers()
    {
        // A game clock that stops itself at its limit.
        ManualDispatcherTimer clock;
        clock.SetInterval(1s);
        int seconds = 0;
        connect(&clock, &DispatcherTimer::Tick, &clock, [&] {
            if (++seconds == 3) {
                clock.Stop();
            }
        });
        clock.Start();
        // Ten intervals fit into 10 s, but the handler stops the clock on the third tick and
        // Advance must notice that between ticks.
        QCOMPARE(clock.Advance(10s), 3);
        QVERIFY(!clock.IsEnabled());

        // A poll that switches to the fast interval on its first tick.
        ManualDispatcherTimer poll;
        poll.SetInterval(10s);
        connect(&poll, &DispatcherTimer::Tick, &poll, [&poll] { poll.SetInterval(1s); });
        poll.Start();
        // The first tick comes at 10 s; with the interval now 1 s, the remaining 3 s bring three
        // more, at 11, 12 and 13 s.
        QCOMPARE(poll.Advance(13s), 4);
        QCOMPARE(poll.Interval(), 1s);

        // A handler that destroys its timer ends the advance without touching it again.
        auto *doomed = new ManualDispatcherTimer;
        doomed->SetInterval(1s);
        // The timer is deleted while its own Advance is still running, so after the tick Advance
        // may not read any member.
        connect(doomed, &DispatcherTimer::Tick, doomed, [doomed] { delete doomed; });
        doomed->Start();
        QCOMPARE(doomed->Advance(5s), 1);
    }

    void manualTimerRestartBeginsANewInterval()
    {
        ManualDispatcherTimer timer;
        timer.SetInterval(10s);
        timer.Start();
        QCOMPARE(timer.Advance(9s), 0);
        // Starting a running timer drops the 9 s already elapsed. The next 9 s therefore don't
        // tick, and one more second completes the 10 s.
        timer.Start();
        QCOMPARE(timer.Advance(9s), 0);
        QCOMPARE(timer.Advance(1s), 1);
        timer.Stop();
        timer.Start();
        QCOMPARE(timer.Elapsed(), 0ms);
        // Counts each call to Start, including the one made while the timer was already running.
        QCOMPARE(timer.StartCount(), 3);
    }
};

QTEST_GUILESS_MAIN(DispatcherTimerTest)
#include "tst_dispatchertimer.moc"
