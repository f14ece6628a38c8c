#include "platform/GuardedApplication.h"

#include "platform/UnhandledErrors.h"

namespace Kelvane::Platform {

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        UnhandledErrors::Report(std::current_exception());
        // The event counts as handled: nothing else should act on it half done.
        return true;
    }
}

} // namespace Kelvane::Platform
