#pragma once

#include "platform/ManualDispatcherTimer.h"

#include <QList>
#include <QPointer>

namespace Kelvane::Platform {

// For tests: while it lives, every DispatcherTimer::Create gives a ManualDispatcherTimer, and the
// timers made are kept here in creation order. Puts back the factory it replaced when it goes.
class ManualDispatcherTimerFactory
{
public:
    ManualDispatcherTimerFactory();
    ~ManualDispatcherTimerFactory();
    ManualDispatcherTimerFactory(const ManualDispatcherTimerFactory &) = delete;
    ManualDispatcherTimerFactory &operator=(const ManualDispatcherTimerFactory &) = delete;

    // Every timer created so far; a destroyed one is a null pointer at its place.
    [[nodiscard]] const QList<QPointer<ManualDispatcherTimer>> &Timers() const;
    [[nodiscard]] qsizetype Count() const;
    // The index-th timer created (nullptr when out of range or destroyed).
    [[nodiscard]] ManualDispatcherTimer *At(qsizetype index) const;
    [[nodiscard]] ManualDispatcherTimer *Last() const;

private:
    QList<QPointer<ManualDispatcherTimer>> m_timers;
    DispatcherTimer::Factory m_previous;
};

} // namespace Kelvane::Platform
