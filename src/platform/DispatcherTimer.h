#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace Kelvane::Platform {

// A repeating timer that ticks on the thread that created it (the UI thread for every page,
// service and view model). Services hold it through this interface so that tests can hand them
// a timer they drive by hand.
class DispatcherTimer : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<DispatcherTimer *(QObject *parent)>;

    ~DispatcherTimer() override;

    [[nodiscard]] virtual std::chrono::milliseconds Interval() const = 0;
    // Changing the interval of a running timer starts the wait for the next tick anew.
    virtual void SetInterval(std::chrono::milliseconds interval) = 0;
    // Starting a running timer starts the wait for the next tick anew.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;

    // A new stopped timer from the installed factory (a QTimer-backed one unless a test installed
    // another). The parent owns it.
    [[nodiscard]] static DispatcherTimer *Create(QObject *parent);
    [[nodiscard]] static DispatcherTimer *Create(std::chrono::milliseconds interval, QObject *parent);
    // Installs the factory used by Create and returns the one it replaces; an empty factory
    // restores the default.
    static Factory SetFactory(Factory factory);

Q_SIGNALS:
    void Tick();

protected:
    explicit DispatcherTimer(QObject *parent = nullptr);
};

} // namespace Kelvane::Platform
