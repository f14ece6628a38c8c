#pragma once

#include "utils/logging/targets/MemoryTarget.h"
#include "utils/logging/targets/Outlet.h"

#include "utils/logging/targets/BufferedLogEvent.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QString>

#include <spdlog/common.h>

#include <memory>
#include <vector>

class QThread;

namespace Kelvane::Utils::Logging::Targets {

class ElasticWorker;

struct ElasticOutletSettings
{
    QString Uri;
    QString Username;
    QString Password;
    bool RequireAuth = false;
    QString Index;
    bool IsDataStream = false;
    int BufferSize = 100;
    int FlushTimeoutMs = 3000;
    int MemoryCapacity = MemoryTarget::DefaultCapacity;
    int TransferTimeoutMs = 30000;
};

// The search-server outlet: fallback group, buffer, bulk target and memory fallback on a worker thread
// of their own with their own network access. Writers only hand over the rendered line.
class ElasticOutlet final : public Outlet, public std::enable_shared_from_this<ElasticOutlet>
{
public:
    // Null, with one warning line in the internal diagnostics, when the settings turn the outlet off:
    // no address, not an http(s) address, an account in the address, basic authentication to a
    // non-loopback plain-http address, or no application object to run the worker thread.
    [[nodiscard]] static std::shared_ptr<ElasticOutlet> Create(const ElasticOutletSettings &settings);
    ~ElasticOutlet() override;

    // From any thread.
    void Write(const QDateTime &time, const QByteArray &line);
    bool Flush(std::chrono::milliseconds timeout) override;
    void Stop() override;

    [[nodiscard]] MemoryTarget &Memory() { return m_memory; }
    // The spdlog sink that hands every event's line to this outlet.
    [[nodiscard]] spdlog::sink_ptr Sink();

private:
    explicit ElasticOutlet(const ElasticOutletSettings &settings);
    // Hands the waiting events to the chain; on the worker thread.
    void Drain(ElasticWorker *worker);

    ElasticOutletSettings m_settings;
    MemoryTarget m_memory;
    QThread *m_thread = nullptr;
    ElasticWorker *m_worker = nullptr;
    // Writers queue here; the worker is woken once and takes what came within DrainDelayMs, so a
    // writer does not pay a thread wake-up per event.
    static constexpr int DrainDelayMs = 50;
    QMutex m_queueLock;
    std::vector<BufferedLogEvent> m_queue;
    bool m_drainScheduled = false;
    // Document ids: a random prefix of this outlet and a running number, unique across processes.
    QByteArray m_idPrefix;
    quint64 m_nextId = 0;
};

} // namespace Kelvane::Utils::Logging::Targets
