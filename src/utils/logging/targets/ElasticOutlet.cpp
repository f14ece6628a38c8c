/*
 * Carries rendered log lines from the calling threads to a chain of targets on a worker thread.
 * Write numbers the line and queues it, and a delayed Drain on the worker passes the queue through
 * fallback group and buffer to the bulk target. Flush sends a promise along the same way and waits
 * for it outside the locks. Stop takes the worker pointer away under the exclusive lock, after
 * which Write and Flush find null and return at once.
 */
#include "utils/logging/targets/ElasticOutlet.h"

#include "utils/logging/InternalLogger.h"
#include "utils/logging/targets/BufferingTargetWrapper.h"
#include "utils/logging/targets/ElasticSearchTarget.h"
#include "utils/logging/targets/FallbackGroupTarget.h"
#include "platform/LoopbackHost.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

#include <future>
#include <shared_mutex>

namespace Kelvane::Utils::Logging::Targets {

// The chain of the outlet, living on its worker thread.
class ElasticWorker : public QObject
{
public:
    // Runs as the first call queued to the worker, so the objects made here belong to its thread.
    // memory is dereferenced for the group and must not be null.
    void Build(const ElasticOutletSettings &settings, MemoryTarget *memory)
    {
        m_target = new ElasticSearchTarget(this);
        m_target->Uri = settings.Uri;
        m_target->Username = settings.Username;
        m_target->Password = settings.Password;
        m_target->RequireAuth = settings.RequireAuth;
        m_target->Index = settings.Index;
        m_target->IsDataStream = settings.IsDataStream;
        m_target->TransferTimeoutMs = settings.TransferTimeoutMs;
        m_target->InitializeTarget(memory);
        m_buffer = new BufferingTargetWrapper(*m_target, settings.BufferSize, settings.FlushTimeoutMs, this);
        m_group = std::make_unique<FallbackGroupTarget>(*m_buffer, *memory);
        // The list is emptied before the promises are set, so each waiter is answered once.
        connect(m_target, &ElasticSearchTarget::Idle, this, [this] {
            for (auto &waiter : std::exchange(m_waiters, {}))
                waiter->set_value();
        });
    }

    void Write(const BufferedLogEvent &event) { m_group->Write(event); }

    // With nothing in flight the promise is set at once; otherwise it waits for Idle, which comes
    // after any re-post the answers set off.
    void FlushAndNotify(std::shared_ptr<std::promise<void>> done)
    {
        m_buffer->Flush();
        if (m_target->InFlight() == 0)
            done->set_value();
        else
            m_waiters.push_back(std::move(done));
    }

private:
    ElasticSearchTarget *m_target = nullptr;
    BufferingTargetWrapper *m_buffer = nullptr;
    std::unique_ptr<FallbackGroupTarget> m_group;
    // Promises still here when the worker is deleted break, which ends the waiting Flush with a
    // future_error.
    std::vector<std::shared_ptr<std::promise<void>>> m_waiters;
};

namespace {

// One lock for all outlets. Holding it shared keeps m_worker valid while a call is posted to it;
// Stop holds it exclusively to clear the pointer.
std::shared_mutex &outletLock()
{
    static std::shared_mutex lock;
    return lock;
}

// Hands each event's rendered line (the payload) to the outlet.
class ElasticSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex>
{
public:
    // A weak pointer, so a logger that keeps the sink does not keep the outlet and its thread
    // alive.
    explicit ElasticSink(std::weak_ptr<ElasticOutlet> outlet)
        : m_outlet(std::move(outlet))
    {
    }

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        if (auto outlet = m_outlet.lock()) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(msg.time.time_since_epoch());
            // UTC here: the local-time conversion is left to the worker (ActionLine).
            outlet->Write(QDateTime::fromMSecsSinceEpoch(ms.count(), Qt::UTC),
                          QByteArray(msg.payload.data(), qsizetype(msg.payload.size())));
        }
    }
    void flush_() override {}

private:
    std::weak_ptr<ElasticOutlet> m_outlet;
};

} // namespace

std::shared_ptr<ElasticOutlet> ElasticOutlet::Create(const ElasticOutletSettings &settings)
{
    const auto off = [](const QString &why) {
        InternalLogger::Warn(QStringLiteral("ElasticSearch: %1; the search-server outlet is off").arg(why));
        return std::shared_ptr<ElasticOutlet>();
    };
    if (settings.Uri.trimmed().isEmpty())
        return off(QStringLiteral("Service URI is empty"));
    const QUrl url(settings.Uri.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return off(QStringLiteral("Service URI is not an http or https address"));
    if (!url.userInfo().isEmpty())
        return off(QStringLiteral("Service URI must not carry an account"));
    // The same three conditions under which InitializeTarget builds the authorization header, so
    // plain http is refused only when credentials would really be sent.
    const bool withAuth = settings.RequireAuth && !settings.Username.isEmpty() && !settings.Password.isEmpty();
    if (withAuth && scheme != QLatin1String("https") && !Platform::IsLoopbackHost(url.host()))
        return off(QStringLiteral("basic authentication needs https or a loopback address"));
    if (!QCoreApplication::instance())
        return off(QStringLiteral("no application object to run the outlet"));
    return std::shared_ptr<ElasticOutlet>(new ElasticOutlet(settings));
}

ElasticOutlet::ElasticOutlet(const ElasticOutletSettings &settings)
    : m_settings(settings)
    , m_memory(settings.MemoryCapacity)
{
    m_settings.Uri = m_settings.Uri.trimmed();
    // With a prefix of "1f-" the ids run "1f-1", "1f-2" and so on.
    m_idPrefix = QByteArray::number(QRandomGenerator::system()->generate64(), 16) + '-';
    m_thread = new QThread();
    m_thread->setObjectName(QStringLiteral("search-log"));
    m_worker = new ElasticWorker();
    m_worker->moveToThread(m_thread);
    m_thread->start();
    ElasticWorker *worker = m_worker;
    MemoryTarget *memory = &m_memory;
    const ElasticOutletSettings copy = m_settings;
    // Queued, so Build waits for the thread's event loop and runs ahead of every later call.
    QMetaObject::invokeMethod(m_worker, [worker, memory, copy] { worker->Build(copy, memory); },
                              Qt::QueuedConnection);
}

ElasticOutlet::~ElasticOutlet()
{
    Stop();
}

void ElasticOutlet::Write(const QDateTime &time, const QByteArray &line)
{
    std::shared_lock lock(outletLock());
    if (!m_worker)
        return;
    bool wake = false;
    {
        QMutexLocker queueLock(&m_queueLock);
        m_queue.push_back(BufferedLogEvent{time, line, m_idPrefix + QByteArray::number(++m_nextId)});
        // True only for the first event since the last drain: three writes within the delay cause
        // one wake-up.
        wake = !std::exchange(m_drainScheduled, true);
    }
    if (wake) {
        ElasticWorker *worker = m_worker;
        // The timer has to start on the worker thread, hence the queued call around it. With the
        // worker as context, both calls are dropped once it is deleted, so neither uses this after
        // Stop.
        QMetaObject::invokeMethod(m_worker, [this, worker] {
            QTimer::singleShot(DrainDelayMs, worker, [this, worker] { Drain(worker); });
        }, Qt::QueuedConnection);
    }
}

void ElasticOutlet::Drain(ElasticWorker *worker)
{
    std::vector<BufferedLogEvent> events;
    {
        QMutexLocker queueLock(&m_queueLock);
        // Swap and flag change share one lock section: an event queued just afterwards finds the
        // flag false and schedules its own drain. The slower writes follow without the lock.
        events.swap(m_queue);
        m_drainScheduled = false;
    }
    for (const BufferedLogEvent &event : events)
        worker->Write(event);
}

bool ElasticOutlet::Flush(std::chrono::milliseconds timeout)
{
    std::future<void> done;
    {
        std::shared_lock lock(outletLock());
        if (!m_worker)
            return true;
        auto promise = std::make_shared<std::promise<void>>();
        done = promise->get_future();
        ElasticWorker *worker = m_worker;
        // Draining first picks up events whose delay has not run out yet. The shared promise
        // outlives a Flush that timed out, so the worker can still set it.
        QMetaObject::invokeMethod(m_worker, [this, worker, promise] {
            Drain(worker);
            worker->FlushAndNotify(promise);
        }, Qt::QueuedConnection);
    }
    if (done.wait_for(timeout) != std::future_status::ready)
        return false;
    try {
        done.get();
        return true;
    } catch (const std::future_error &) {
        return false; // stopped before it was done
    }
}

void ElasticOutlet::Stop()
{
    ElasticWorker *worker = nullptr;
    {
        std::unique_lock lock(outletLock());
        // Only the first caller gets the worker; a second Stop, such as the destructor's, returns
        // below.
        worker = std::exchange(m_worker, nullptr);
    }
    if (!worker)
        return;
    // Deleted on its own thread, where its timer and network objects live, after the calls queued
    // earlier. Calling Stop from that thread would deadlock. Events still waiting are not sent, so
    // Flush comes first when they matter.
    QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

spdlog::sink_ptr ElasticOutlet::Sink()
{
    // weak_from_this needs a shared owner, which Create provides.
    return std::make_shared<ElasticSink>(weak_from_this());
}

} // namespace Kelvane::Utils::Logging::Targets
