/*
 * Checks that exceptions escaping from coroutines, slots and timers end up in one process-wide
 * handler while the event loop keeps running, and separately where a secondary window is placed.
 * Before each test a handler is installed that turns the exception into text and adds it to
 * m_seen, and afterwards it is taken out again. The event tests depend on the guarded application
 * object that main creates.
 */
#include "platform/GuardedApplication.h"
#include "platform/UnhandledErrors.h"
#include "platform/window/WindowPlacement.h"

#include <QCoro/QCoroTimer>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using Kelvane::Platform::FireAndForget;
using Kelvane::Platform::GuardedApplication;
using Kelvane::Platform::UnhandledErrors;
using Kelvane::Platform::Window::WindowPlacement;

namespace {

// Rethrowing is the way to look inside an exception_ptr, so the text is picked by the catch clause
// that matches.
QString Message(std::exception_ptr error)
{
    try {
        // Rethrowing a null pointer is undefined behaviour, so null falls through to the last
        // return.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown");
    }
    return QStringLiteral("none");
}

// A background operation that fails after its first suspension, as a request coroutine would.
QCoro::Task<int> FailsAfterAWait(QString message)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(1);
    // The rest runs from the event loop, after the caller has long gone on, so no try block around
    // the call could catch the throw.
    co_await timer;
    throw std::runtime_error(message.toStdString());
}

} // namespace

class UnhandledErrorsTest : public QObject
{
    Q_OBJECT

    QStringList m_seen;

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so messages do not carry
    // over.
    void init()
    {
        m_seen.clear();
        UnhandledErrors::SetHandler([this](std::exception_ptr error) { m_seen << Message(error); });
    }
    // The handler captures this, so it must not outlive the test object. This also drops the
    // throwing handler that one test installs.
    void cleanup() { UnhandledErrors::SetHandler({}); }

    // Without the helper the coroutine library keeps the exception in a task nobody reads.
    void escapedCoroutineErrorReachesTheHandler()
    {
        FireAndForget(FailsAfterAWait(QStringLiteral("background")));
        // The coroutine is still waiting for its timer. The error arrives while the next line runs
        // the event loop.
        QVERIFY(m_seen.isEmpty());
        QTRY_COMPARE(m_seen, QStringList{QStringLiteral("background")});
    }

    void slotAndEventErrorsReachTheHandlerAndTheLoopGoesOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("queued call") << "queued";
        QTest::newRow("timer") << "timer";
    }
    void slotAndEventErrorsReachTheHandlerAndTheLoopGoesOn()
    {
        QFETCH(QString, kind);
        // Under a plain QCoreApplication the exceptions below would pass through Qt's event loop,
        // which does not support that.
        QVERIFY(qobject_cast<GuardedApplication *>(QCoreApplication::instance()));
        QObject receiver;
        const auto fail = [] { throw std::logic_error("in a slot"); };
        if (kind == QLatin1String("queued"))
            QMetaObject::invokeMethod(&receiver, fail, Qt::QueuedConnection);
        else
            QTimer::singleShot(0, &receiver, fail);
        bool after = false;
        // Due after the failing call, so the flag is set only if the loop still delivers events
        // after the throw.
        QTimer::singleShot(5, &receiver, [&after] { after = true; });
        QTRY_VERIFY(after);
        QCOMPARE(m_seen, QStringList{QStringLiteral("in a slot")});
    }

    void failingHandlerDoesNotUnwind()
    {
        // Both the body and the handler throw. If the second exception left RunGuarded, the test
        // function would be aborted before its last line.
        UnhandledErrors::SetHandler([](std::exception_ptr) { throw std::runtime_error("handler"); });
        UnhandledErrors::RunGuarded([] { throw std::runtime_error("body"); });
        QVERIFY(true); // reaching this line is the point
    }

    void boardPlacement_data()
    {
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QList<QRect>>("otherScreens");
        QTest::addColumn<QList<QRect>>("taken");
        QTest::addColumn<QRect>("expected");
        // boardPlacement uses the same rectangle for the screen, so the two must be changed
        // together.
        const QRect screen(0, 0, 1920, 1080);
        const QList<QRect> second{QRect(1920, 0, 1920, 1080)};
        // The wanted 1280x720 is centred: 1920 + (1920 - 1280) / 2 = 2240 across and (1080 - 720)
        // / 2 = 180 down.
        QTest::newRow("second screen: centred there")
            << screen << second << QList<QRect>{} << QRect(2240, 180, 1280, 720);
        QTest::newRow("small second screen: fills it, not below the minimum")
            << screen << QList<QRect>{QRect(-800, 0, 800, 600)} << QList<QRect>{} << QRect(-800, 0, 800, 600);
        // 1920 - 1000 leaves 920 beside the main window, under the wanted 1280 but above the
        // minimum of 800, so the width shrinks and the height stays.
        QTest::newRow("one screen, room on the right")
            << QRect(0, 0, 1000, 1080) << QList<QRect>{} << QList<QRect>{} << QRect(1000, 0, 920, 720);
        QTest::newRow("one screen, room on the left")
            << QRect(1100, 0, 820, 1080) << QList<QRect>{} << QList<QRect>{} << QRect(0, 0, 1100, 720);
        QTest::newRow("one screen, full-screen page: bottom-right quarter")
            << screen << QList<QRect>{} << QList<QRect>{} << QRect(960, 540, 960, 540);
        // A further board never opens on top of one already open.
        QTest::newRow("second screen, a board there: down and right of it")
            << screen << second << QList<QRect>{QRect(2240, 180, 1280, 720)} << QRect(2280, 220, 1280, 720);
        QTest::newRow("second screen, two boards there: past both")
            << screen << second << QList<QRect>{QRect(2240, 180, 1280, 720), QRect(2280, 220, 1280, 720)}
            << QRect(2320, 260, 1280, 720);
        // The open board overlaps the centred place but does not start there, and the new one
        // stays put. In the rows that shift, an open board has exactly the planned corner.
        QTest::newRow("second screen, a board elsewhere on it: centred")
            << screen << second << QList<QRect>{QRect(1920, 0, 800, 450)} << QRect(2240, 180, 1280, 720);
        // A step of 40 to the right would end at 1960, past the screen edge, so only the vertical
        // step is taken.
        QTest::newRow("room on the right taken: lower, within the room")
            << QRect(0, 0, 1000, 1080) << QList<QRect>{} << QList<QRect>{QRect(1000, 0, 920, 720)} << QRect(1000, 40, 920, 720);
        QTest::newRow("bottom-right quarter taken: up and left of it")
            << screen << QList<QRect>{} << QList<QRect>{QRect(960, 540, 960, 540)} << QRect(920, 500, 960, 540);
    }
    void boardPlacement()
    {
        QFETCH(QRect, mainWindow);
        QFETCH(QList<QRect>, otherScreens);
        QFETCH(QList<QRect>, taken);
        QFETCH(QRect, expected);
        const QRect screen(0, 0, 1920, 1080);
        const QRect placed
            = WindowPlacement::SecondaryGeometry(mainWindow, screen, otherScreens, QSize(1280, 720), QSize(800, 450), taken);
        QCOMPARE(placed, expected);
        // On the screen it was meant for.
        QVERIFY((otherScreens.isEmpty() ? screen : otherScreens.front()).contains(placed));
        // On a single screen the board must leave the main window uncovered, unless that window
        // fills the screen and leaves no free room.
        if (otherScreens.isEmpty())
            QVERIFY(!placed.intersects(mainWindow) || mainWindow == screen);
    }
};

// Written out because QTEST_GUILESS_MAIN would create a plain QCoreApplication.
int main(int argc, char *argv[])
{
    GuardedApplication application(argc, argv);
    UnhandledErrorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unhandlederrors.moc"
