#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>

namespace Kelvane::Platform {

// The one road of an error that nothing caught: command bodies, Qt event handlers and slots, and
// every coroutine that nobody awaits end here, at the application's unhandled-error handling
// (report, Fatal log, error dialog; the application goes on). Without a handler the error is
// written to the console and dropped, so that it never unwinds through the event loop.
class UnhandledErrors
{
public:
    using Handler = std::function<void(std::exception_ptr)>;

    UnhandledErrors() = delete;

    static void SetHandler(Handler handler);
    // Hands the error to the handler; from any thread (the handler decides where it runs on).
    static void Report(std::exception_ptr error);
    // Runs body; what it throws goes to Report.
    static void RunGuarded(const std::function<void()> &body);
};

namespace Detail {
template <class T>
QCoro::Task<> Guarded(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        UnhandledErrors::Report(std::current_exception());
    }
}
} // namespace Detail

// Starts a coroutine that nobody awaits: it runs on by itself, and an exception that escapes it goes
// to the unhandled-error handling instead of being kept in a task nobody reads.
template <class T>
void FireAndForget(QCoro::Task<T> task)
{
    (void)Detail::Guarded(std::move(task));
}

} // namespace Kelvane::Platform
