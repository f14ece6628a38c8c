#pragma once

#include "platform/DispatcherTimer.h"

#include <QTimer>

namespace Kelvane::Platform {

// The real dispatcher timer: a precise repeating QTimer on the creating thread's event loop.
class QtDispatcherTimer final : public DispatcherTimer
{
    Q_OBJECT

public:
    explicit QtDispatcherTimer(QObject *parent = nullptr);

    [[nodiscard]] std::chrono::milliseconds Interval() const override;
    void SetInterval(std::chrono::milliseconds interval) override;
    void Start() override;
    void Stop() override;
    [[nodiscard]] bool IsEnabled() const override;

private:
    QTimer m_timer;
};

} // namespace Kelvane::Platform
