#pragma once

#include <QString>

namespace Kelvane::Utils::Logging::ErrorReporting {

struct ErrorReporterOptions
{
    QString Release;     // the package version
    QString Environment; // e.g. "production"
    QString Endpoint;    // the error-reporting address; empty: reports are off
    QString Key;         // the project key, sent with each report (only over https or to loopback)
    int TransferTimeoutMs = 30000;
    // A session record when reports start, its end at quit, "crashed" once an unhandled error was
    // reported.
    bool AutoSessionTracking = false;
    // With session tracking: the folder where the running session is kept between its changes, so
    // that a run that never ended (killed, crashed) is closed by the next start as "abnormal".
    // Empty: the session lives in memory only.
    QString SessionFolder;
    // The share of traced operations that are sent (0 to 1); 0 turns tracing off.
    double TracesSampleRate = 0.0;
};

// How an error reached the reporter; unhandled errors mark the session crashed.
struct ExceptionMechanism
{
    QString Type;
    bool Handled = true;
};

} // namespace Kelvane::Utils::Logging::ErrorReporting
