#pragma once

#include "utils/logging/errorreporting/ErrorReporterOptions.h"
#include "utils/logging/errorreporting/ReportLevel.h"
#include "utils/logging/errorreporting/Scope.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QLockFile>
#include <QMutex>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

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

    // Each gives the report's id, or an empty text when reports are off. A mechanism is written into
    // the report's exception; one that is not handled marks the session crashed.
    QString CaptureException(const std::exception &error, ReportLevel level = ReportLevel::Error,
                             const std::optional<ExceptionMechanism> &mechanism = std::nullopt);
    QString CaptureException(const QString &type, const QString &message, const QString &stackTrace = QString(),
                             ReportLevel level = ReportLevel::Error,
                             const std::optional<ExceptionMechanism> &mechanism = std::nullopt);
    QString CaptureMessage(const QString &message, ReportLevel level = ReportLevel::Info);

    // The session of this run (automatic session tracking): started by Init, ended by EndSession or
    // Close. Each change is sent as a session record: {"type": "session", "sid", "init", "started",
    // "timestamp", "status" ("ok", "exited", "crashed", "abnormal"), "errors", "duration", "did",
    // "attrs"}. With a session folder the running session is also kept on disk; a start first sends
    // every session found there whose run has gone without ending it: "abnormal" (no duration, its
    // end is unknown), or "crashed" when an unhandled error had marked it.
    void StartSession();
    void EndSession();
    [[nodiscard]] QString SessionStatus() const; // empty without a running session

    // One traced operation: a transaction record {"type": "transaction", "transaction", "op",
    // "start_timestamp", "timestamp", "contexts": {"trace": {...}}, "tags"} sent when it finishes,
    // for the share of operations the sample rate picks.
    class Transaction
    {
    public:
        Transaction() = default;
        [[nodiscard]] bool IsSampled() const { return m_sampled; }
        // "ok", or the failure's kind ("internal_error", "unauthenticated", ...); httpCode 0 for none.
        void Finish(const QString &status, int httpCode = 0);

    private:
        friend class ErrorReporter;
        bool m_sampled = false;
        bool m_finished = false;
        QString m_name;
        QString m_operation;
        QString m_traceId;
        QString m_spanId;
        QDateTime m_start;
    };
    [[nodiscard]] Transaction StartTransaction(const QString &name, const QString &operation);
    // For tests: the draw that decides whether an operation is sampled (a number in [0, 1)).
    void SetSampler(std::function<double()> sampler);

    // Waits until the reports handed over are sent, at most timeout; true when nothing is left.
    bool Flush(std::chrono::milliseconds timeout);
    // Flushes (at most timeout) and turns reports off; the scope stays.
    void Close(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

    // The JSON of one report (the key is never part of it).
    [[nodiscard]] static QJsonObject BuildReport(const QString &eventId, const QDateTime &time, ReportLevel level,
                                                 const ErrorReporterOptions &options, const Scope &scope,
                                                 const QString &message, const QString &exceptionType,
                                                 const QString &exceptionValue, const QString &stackTrace,
                                                 const std::optional<ExceptionMechanism> &mechanism = std::nullopt);

private:
    ErrorReporter() = default;
    QString Capture(ReportLevel level, const QString &message, const QString &type, const QString &value,
                    const QString &stackTrace, const std::optional<ExceptionMechanism> &mechanism);
    void FinishTransaction(const Transaction &transaction, const QString &status, int httpCode);

    struct Session
    {
        QString Id;
        QDateTime Started;
        QString Status = QStringLiteral("ok");
        int Errors = 0;
        bool InitSent = false;
    };
    // Under m_lock: the record of the session as it is now; sent: it goes to the service.
    [[nodiscard]] QJsonObject SessionRecord(const QDateTime &now, bool sent);
    void EndSessionLocked(std::shared_ptr<ErrorReportSender> &sender, QByteArray &record);
    // Under m_lock: the running session's record on disk, and its removal at the end.
    void KeepSessionLocked();
    void ForgetSessionLocked();
    // Under m_lock: the end records of the sessions in the folder that no running process holds.
    [[nodiscard]] QList<QByteArray> TakeAbandonedSessionsLocked();

    mutable QMutex m_lock;
    ErrorReporterOptions m_options;
    Scope m_scope;
    std::shared_ptr<ErrorReportSender> m_sender;
    std::optional<Session> m_session;
    // Held while this process's session runs, so that another client's start leaves it alone.
    std::unique_ptr<QLockFile> m_sessionLock;
    std::function<double()> m_sampler;
};

} // namespace Kelvane::Utils::Logging::ErrorReporting
