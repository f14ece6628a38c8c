#pragma once

#include "utils/logging/errorreporting/ErrorReporterOptions.h"
#include "utils/logging/errorreporting/ReportLevel.h"
#include "utils/logging/errorreporting/Scope.h"

#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>

namespace Kelvane::Utils::Logging::ErrorReporting {

class ErrorReportSender;

// The process-wide error-reporting client: a scope of tags and contexts, capture of an exception or a
// message as one JSON report posted to the configured endpoint with its key, and a flush with a time
// limit. Without an endpoint it is off: captures do nothing. Safe from any thread.
//
//   ErrorReporter::Instance().Init({version, QStringLiteral("production"), endpoint, key});
//   ErrorReporter::Instance().ConfigureScope([](Scope &scope) { scope.SetTag(u"session.id"_s, id); });
//   ErrorReporter::Instance().CaptureException(error);
//   ErrorReporter::Instance().Flush(std::chrono::seconds(2));
class ErrorReporter
{
public:
    [[nodiscard]] static ErrorReporter &Instance();

    // False, with one warning line in the internal diagnostics, when the options turn reports off:
    // no endpoint, not an http(s) address, or a key that would travel over plain http to another host.
    bool Init(const ErrorReporterOptions &options);
    [[nodiscard]] bool IsEnabled() const;

    // Runs change on the scope under the client's lock; works whether or not reports are on.
    void ConfigureScope(const std::function<void(Scope &)> &change);
    [[nodiscard]] Scope CurrentScope() const;

    // Each gives the report's id, or an empty text when reports are off.
    QString CaptureException(const std::exception &error, ReportLevel level = ReportLevel::Error);
    QString CaptureException(const QString &type, const QString &message, const QString &stackTrace = QString(),
                             ReportLevel level = ReportLevel::Error);
    QString CaptureMessage(const QString &message, ReportLevel level = ReportLevel::Info);

    // Waits until the reports handed over are sent, at most timeout; true when nothing is left.
    bool Flush(std::chrono::milliseconds timeout);
    // Flushes (at most timeout) and turns reports off; the scope stays.
    void Close(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

    // The JSON of one report (the key is never part of it).
    [[nodiscard]] static QJsonObject BuildReport(const QString &eventId, const QDateTime &time, ReportLevel level,
                                                 const ErrorReporterOptions &options, const Scope &scope,
                                                 const QString &message, const QString &exceptionType,
                                                 const QString &exceptionValue, const QString &stackTrace);

private:
    ErrorReporter() = default;
    QString Capture(ReportLevel level, const QString &message, const QString &type, const QString &value,
                    const QString &stackTrace);

    mutable QMutex m_lock;
    ErrorReporterOptions m_options;
    Scope m_scope;
    std::shared_ptr<ErrorReportSender> m_sender;
};

} // namespace Kelvane::Utils::Logging::ErrorReporting
