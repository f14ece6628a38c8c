#pragma once

#include <QGuiApplication>

namespace Kelvane::Platform {

// The application object of the process: an exception that escapes an event handler or a slot
// called through the event loop (a queued call, a timer, a network reply) goes to the
// unhandled-error handling, and the loop goes on.
class GuardedApplication : public QGuiApplication
{
    Q_OBJECT

public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace Kelvane::Platform
