#pragma once

#include "platform/DispatcherTimer.h"

namespace Kelvane::Platform {

// Test double of the dispatcher timer: it never ticks by itself. A test fires ticks by hand or
// advances a virtual clock; starts, stops and interval changes are recorded.
class ManualDispatcherTimer final : public DispatcherTimer
{
    Q_OBJECT

public:
    explicit ManualDispatcherTimer(QObject *parent = nullptr);

    [[nodiscard]] std::chrono::milliseconds Interval() const override;
    void SetInterval(std::chrono::milliseconds interval) override;
    void Start() override;
    void Stop() override;
    [[nodiscard]] bool IsEnabled() const override;

    // One tick, as the real timer would give it: only while the timer runs. True when it ticked.
    bool Fire();
    // Lets virtual time pass and ticks once for every full interval that runs out on the way,
    // following any stop, restart or interval change made by the tick handlers. Returns the ticks.
    int Advance(std::chrono::milliseconds elapsed);

    [[nodiscard]] int StartCount() const;
    [[nodiscard]] int StopCount() const;
    [[nodiscard]] int IntervalChangeCount() const;
    [[nodiscard]] int TickCount() const;
    // Time since the last start (or interval change) towards the next tick.
    [[nodiscard]] std::chrono::milliseconds Elapsed() const;

private:
    std::chrono::milliseconds m_interval{0};
    std::chrono::milliseconds m_elapsed{0};
    bool m_enabled = false;
    int m_startCount = 0;
    int m_stopCount = 0;
    int m_intervalChangeCount = 0;
    int m_tickCount = 0;
};

} // namespace Kelvane::Platform
