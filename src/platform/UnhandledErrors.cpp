/*
 * Passes an exception on to one process-wide handler, or logs it when none is set. RunGuarded
 * catches what its body throws and gives it to Report; a mutex guards the handler, as Report may
 * run on a different thread than SetHandler.
 */
#include "platform/UnhandledErrors.h"

#include <QMutex>
#include <QtDebug>

namespace Kelvane::Platform {

namespace {
QMutex handlerLock;
UnhandledErrors::Handler &handler()
{
    static UnhandledErrors::Handler instance;
    return instance;
}
} // namespace

void UnhandledErrors::SetHandler(Handler value)
{
    QMutexLocker lock(&handlerLock);
    handler() = std::move(value);
}

void UnhandledErrors::Report(std::exception_ptr error)
{
    // Copied out so that the handler runs without the lock: it may call Report or SetHandler
    // itself without a deadlock.
    Handler current;
    {
        QMutexLocker lock(&handlerLock);
        current = handler();
    }
    if (current) {
        try {
            current(error);
        } catch (...) {
            qCritical("The unhandled-error handling failed itself");
        }
        return;
    }
    try {
        // rethrow_exception must not be given a null pointer.
        if (error)
            std::rethrow_exception(error);
        qCritical("Unhandled error without an exception");
    } catch (const std::exception &e) {
        qCritical("Unhandled error: %s", e.what());
    } catch (...) {
        qCritical("Unhandled error of an unknown kind");
    }
}

void UnhandledErrors::RunGuarded(const std::function<void()> &body)
{
    try {
        body();
    } catch (...) {
        Report(std::current_exception());
    }
}

} // namespace Kelvane::Platform
