#pragma once

#include <QByteArray>
#include <QUrl>

#include <chrono>

class QThread;

namespace Kelvane::Utils::Logging::ErrorReporting {

class ErrorReportSenderWorker;

// Posts error reports from a worker thread of its own with its own network access. Not retried: a
// report that cannot be sent gives one diagnostic line.
class ErrorReportSender
{
public:
    ErrorReportSender(const QUrl &endpoint, const QByteArray &key, int transferTimeoutMs);
    ~ErrorReportSender();
    ErrorReportSender(const ErrorReportSender &) = delete;
    ErrorReportSender &operator=(const ErrorReportSender &) = delete;

    // From any thread.
    void Send(const QByteArray &report);
    // Waits until every report handed over is answered, at most timeout.
    bool Flush(std::chrono::milliseconds timeout);

private:
    QThread *m_thread = nullptr;
    ErrorReportSenderWorker *m_worker = nullptr;
};

} // namespace Kelvane::Utils::Logging::ErrorReporting
