/*
 * Collects errors, messages, timed transactions and run sessions, turns them into JSON and hands
 * them to a sender. Init checks the options and installs the sender; without one the capturing
 * calls give up early. Session, scope, options and sender are shared state under m_lock, and the
 * methods ending in Locked expect it to be held. Records are built under the lock but sent after
 * it is released, through a shared pointer that keeps the sender alive if Close runs meanwhile. An
 * open session can also be kept on disk, so that a later run can report one that never ended.
 */
#include "utils/logging/errorreporting/ErrorReporter.h"

#include "utils/logging/InternalLogger.h"
#include "utils/logging/errorreporting/ErrorReportSender.h"
#include "platform/LoopbackHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace Kelvane::Utils::Logging::ErrorReporting {

QString ReportLevelName(ReportLevel level)
{
    switch (level) {
    case ReportLevel::Debug: return QStringLiteral("debug");
    case ReportLevel::Info: return QStringLiteral("info");
    case ReportLevel::Warning: return QStringLiteral("warning");
    case ReportLevel::Error: return QStringLiteral("error");
    case ReportLevel::Fatal: return QStringLiteral("fatal");
    }
    return QStringLiteral("error");
}

namespace {

QString typeName(const std::type_info &type)
{
    int status = 0;
    // The buffer comes from malloc, hence free and not delete; free also accepts the null left by
    // a failure, in which case the mangled name is used.
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    return name;
}

// Runs while the application object goes away, and may wait up to two seconds for open reports.
void closeAtQuit()
{
    ErrorReporter::Instance().Close(std::chrono::milliseconds(2000));
}

QString timestamp(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString hexId(int bytes)
{
    // The id has 32 hex digits, so at most 16 bytes can be asked for; 8 bytes give 16 digits.
    return QUuid::createUuid().toString(QUuid::Id128).left(bytes * 2);
}

const QLatin1String SessionSuffix(".session.json");
const QLatin1String LockSuffix(".session.lock");

QString sessionFile(const QString &folder, const QString &id, QLatin1String suffix)
{
    return QDir(folder).filePath(id + suffix);
}

} // namespace

ErrorReporter &ErrorReporter::Instance()
{
    static ErrorReporter instance;
    return instance;
}

bool ErrorReporter::Init(const ErrorReporterOptions &options)
{
    // The old sender and session go first, so a refused set of options leaves reporting off rather
    // than running with the earlier ones.
    Close(std::chrono::milliseconds(0));
    const auto off = [](const QString &why) {
        InternalLogger::Warn(QStringLiteral("ErrorReporting: %1; error reports are off").arg(why));
        return false;
    };
    const QString endpoint = options.Endpoint.trimmed();
    if (endpoint.isEmpty())
        return off(QStringLiteral("no endpoint is set"));
    const QUrl url(endpoint, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return off(QStringLiteral("the endpoint is not an http or https address"));
    if (!url.userInfo().isEmpty())
        return off(QStringLiteral("the endpoint must not carry an account"));
    // Over plain http the key would travel readable, so that is accepted only when the host is a
    // loopback one.
    if (!options.Key.isEmpty() && scheme != QLatin1String("https") && !Platform::IsLoopbackHost(url.host()))
        return off(QStringLiteral("the key needs https or a loopback address"));
    if (!QCoreApplication::instance())
        return off(QStringLiteral("no application object to send reports"));

    // Init may run again with new options, but the quit routine must be registered once, as it
    // would run once per registration.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        qAddPostRoutine(&closeAtQuit);
    }
    auto sender = std::make_shared<ErrorReportSender>(url, options.Key.toUtf8(), options.TransferTimeoutMs);
    {
        QMutexLocker lock(&m_lock);
        m_options = options;
        m_options.TracesSampleRate = std::clamp(options.TracesSampleRate, 0.0, 1.0);
        m_sender = std::move(sender);
    }
    if (options.AutoSessionTracking)
        StartSession();
    return true;
}

// Needs m_lock held and a session present. The sent argument tells whether the record goes to the
// service: only then is InitSent set, so "init" is true in the first sent record and false in
// later ones, and a copy written to disk does not use it up. The duration is in seconds, 1500 ms
// giving 1.5.
QJsonObject ErrorReporter::SessionRecord(const QDateTime &now, bool sent)
{
    QJsonObject record{{QStringLiteral("type"), QStringLiteral("session")},
                       {QStringLiteral("sid"), m_session->Id},
                       {QStringLiteral("init"), !m_session->InitSent},
                       {QStringLiteral("started"), timestamp(m_session->Started)},
                       {QStringLiteral("timestamp"), timestamp(now)},
                       {QStringLiteral("status"), m_session->Status},
                       {QStringLiteral("errors"), m_session->Errors},
                       {QStringLiteral("duration"), double(m_session->Started.msecsTo(now)) / 1000.0}};
    const QString device = m_scope.Tags().value(QStringLiteral("device.id"));
    if (!device.isEmpty())
        record.insert(QStringLiteral("did"), device);
    QJsonObject attrs;
    if (!m_options.Release.isEmpty())
        attrs.insert(QStringLiteral("release"), m_options.Release);
    if (!m_options.Environment.isEmpty())
        attrs.insert(QStringLiteral("environment"), m_options.Environment);
    record.insert(QStringLiteral("attrs"), attrs);
    if (sent)
        m_session->InitSent = true;
    return record;
}

void ErrorReporter::KeepSessionLocked()
{
    if (!m_session || m_options.SessionFolder.isEmpty())
        return;
    const QString folder = m_options.SessionFolder;
    // The lock file marks the session as live for other clients that scan the folder. It is taken
    // once and held until ForgetSessionLocked; after a failure m_sessionLock stays empty, so the
    // next call tries again.
    if (!m_sessionLock) {
        auto lock = std::make_unique<QLockFile>(sessionFile(folder, m_session->Id, LockSuffix));
        // Only a lock whose process is gone is stale, however long a run lasts.
        lock->setStaleLockTime(0);
        if (!QDir().mkpath(folder) || !lock->tryLock(0)) {
            InternalLogger::Warn(QStringLiteral("ErrorReporting: Cannot keep the session in %1").arg(folder));
            return;
        }
        m_sessionLock = std::move(lock);
    }
    // QSaveFile replaces the old record only on commit, so a run that dies while writing leaves
    // the earlier record whole.
    QSaveFile file(sessionFile(folder, m_session->Id, SessionSuffix));
    const QByteArray text = QJsonDocument(SessionRecord(QDateTime::currentDateTimeUtc(), false)).toJson(QJsonDocument::Compact);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        InternalLogger::Warn(QStringLiteral("ErrorReporting: Cannot keep the session: %1").arg(file.errorString()));
}

void ErrorReporter::ForgetSessionLocked()
{
    if (!m_sessionLock)
        return;
    // The record goes before the lock, so that no record is ever left without the lock of a live run.
    QString record = m_sessionLock->fileName();
    // The session may already be reset here, so the record's path is derived from the lock's:
    // "X.session.lock" becomes "X" and then "X.session.json".
    record.chop(LockSuffix.size());
    QFile::remove(record + SessionSuffix);
    m_sessionLock->unlock();
    m_sessionLock.reset();
}

// Collects the records of runs that ended without closing their session, ready to send. A record
// is taken only if its lock can be had, and its file is deleted before the lock is released at the
// end of the pass, so that no other client reports the same session again.
QList<QByteArray> ErrorReporter::TakeAbandonedSessionsLocked()
{
    QList<QByteArray> ended;
    const QString folder = m_options.SessionFolder;
    if (folder.isEmpty())
        return ended;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*") + SessionSuffix}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString id = name.chopped(SessionSuffix.size());
        if (m_session && m_session->Id == id)
            continue;
        QLockFile lock(sessionFile(folder, id, LockSuffix));
        lock.setStaleLockTime(0);
        // Held: another client runs this session now.
        if (!lock.tryLock(0))
            continue;
        QFile file(dir.filePath(name));
        QJsonObject record;
        if (file.open(QIODevice::ReadOnly))
            record = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QFile::remove(file.fileName());
        // A file that cannot be opened or parsed leaves an empty object, whose missing sid also
        // fails this test.
        if (record.value(QLatin1String("sid")).toString() != id) {
            InternalLogger::Warn(QStringLiteral("ErrorReporting: Dropped an unreadable session record %1").arg(name));
            continue;
        }
        record.insert(QStringLiteral("init"), false);
        record.insert(QStringLiteral("timestamp"), timestamp(QDateTime::currentDateTimeUtc()));
        if (record.value(QLatin1String("status")).toString() != QLatin1String("crashed")) {
            record.insert(QStringLiteral("status"), QStringLiteral("abnormal"));
            // How long the run went on after its last change is not known.
            record.remove(QStringLiteral("duration"));
        }
        ended << QJsonDocument(record).toJson(QJsonDocument::Compact);
    }
    return ended;
}

void ErrorReporter::StartSession()
{
    QByteArray ended;
    QList<QByteArray> abandoned;
    QByteArray started;
    std::shared_ptr<ErrorReportSender> sender;
    {
        QMutexLocker lock(&m_lock);
        if (!m_sender)
            return;
        // The old session is closed before the folder is scanned, so its own record is not taken
        // for an abandoned one. The start record is built before KeepSessionLocked, which is why
        // the copy on disk already says "init" false.
        EndSessionLocked(sender, ended);
        abandoned = TakeAbandonedSessionsLocked();
        m_session = Session{QUuid::createUuid().toString(QUuid::WithoutBraces), QDateTime::currentDateTimeUtc()};
        started = QJsonDocument(SessionRecord(m_session->Started, true)).toJson(QJsonDocument::Compact);
        KeepSessionLocked();
        sender = m_sender;
    }
    if (!ended.isEmpty())
        sender->Send(ended);
    for (const QByteArray &record : std::as_const(abandoned))
        sender->Send(record);
    sender->Send(started);
}

void ErrorReporter::EndSessionLocked(std::shared_ptr<ErrorReportSender> &sender, QByteArray &record)
{
    // Leaves both output arguments untouched if there is nothing to end, which the callers
    // recognise by an empty record.
    if (!m_session || !m_sender)
        return;
    // A session that an unhandled error marked stays crashed; any other ends normally.
    if (m_session->Status == QLatin1String("ok"))
        m_session->Status = QStringLiteral("exited");
    // The record reads m_session, so it has to be built before the reset.
    record = QJsonDocument(SessionRecord(QDateTime::currentDateTimeUtc(), true)).toJson(QJsonDocument::Compact);
    m_session.reset();
    ForgetSessionLocked();
    sender = m_sender;
}

void ErrorReporter::EndSession()
{
    QByteArray record;
    std::shared_ptr<ErrorReportSender> sender;
    {
        QMutexLocker lock(&m_lock);
        EndSessionLocked(sender, record);
    }
    if (sender && !record.isEmpty())
        sender->Send(record);
}

QString ErrorReporter::SessionStatus() const
{
    QMutexLocker lock(&m_lock);
    return m_session ? m_session->Status : QString();
}

// The sampler replaces the random draw in StartTransaction, and an empty one brings that draw
// back. It is called with m_lock held, so it must not wait for a thread that uses the reporter.
void ErrorReporter::SetSampler(std::function<double()> sampler)
{
    QMutexLocker lock(&m_lock);
    m_sampler = std::move(sampler);
}

ErrorReporter::Transaction ErrorReporter::StartTransaction(const QString &name, const QString &operation)
{
    Transaction transaction;
    {
        QMutexLocker lock(&m_lock);
        if (!m_sender || m_options.TracesSampleRate <= 0.0)
            return transaction;
        // The random draw is below 1, so a rate of 1 takes everything, while a draw of 0.25 at a
        // rate of 0.2 is left out. An unsampled transaction stays without ids, and its Finish does
        // nothing.
        const double draw = m_sampler ? m_sampler() : QRandomGenerator::global()->generateDouble();
        transaction.m_sampled = draw < m_options.TracesSampleRate;
    }
    if (!transaction.m_sampled)
        return transaction;
    transaction.m_name = name;
    transaction.m_operation = operation;
    transaction.m_traceId = hexId(16);
    transaction.m_spanId = hexId(8);
    transaction.m_start = QDateTime::currentDateTimeUtc();
    return transaction;
}

void ErrorReporter::Transaction::Finish(const QString &status, int httpCode)
{
    // The exchange marks the transaction as finished and tells whether it was before, so a second
    // call sends nothing.
    if (!m_sampled || std::exchange(m_finished, true))
        return;
    ErrorReporter::Instance().FinishTransaction(*this, status, httpCode);
}

void ErrorReporter::FinishTransaction(const Transaction &transaction, const QString &status, int httpCode)
{
    std::shared_ptr<ErrorReportSender> sender;
    QJsonObject record;
    {
        QMutexLocker lock(&m_lock);
        if (!m_sender)
            return;
        sender = m_sender;
        QJsonObject tags;
        for (auto it = m_scope.Tags().cbegin(); it != m_scope.Tags().cend(); ++it)
            tags.insert(it.key(), it.value());
        // A code of 0 adds no tag. Any other is inserted after the scope's tags and so replaces a
        // scope tag of the same name; 404 becomes the text "404".
        if (httpCode != 0)
            tags.insert(QStringLiteral("http.status_code"), QString::number(httpCode));
        record = QJsonObject{{QStringLiteral("type"), QStringLiteral("transaction")},
                             {QStringLiteral("event_id"), QUuid::createUuid().toString(QUuid::Id128)},
                             {QStringLiteral("transaction"), transaction.m_name},
                             {QStringLiteral("start_timestamp"), timestamp(transaction.m_start)},
                             {QStringLiteral("timestamp"), timestamp(QDateTime::currentDateTimeUtc())},
                             {QStringLiteral("platform"), QStringLiteral("native")},
                             {QStringLiteral("tags"), tags},
                             {QStringLiteral("contexts"),
                              QJsonObject{{QStringLiteral("trace"),
                                           QJsonObject{{QStringLiteral("trace_id"), transaction.m_traceId},
                                                       {QStringLiteral("span_id"), transaction.m_spanId},
                                                       {QStringLiteral("op"), transaction.m_operation},
                                                       {QStringLiteral("status"), status}}}}}};
        if (!m_options.Release.isEmpty())
            record.insert(QStringLiteral("release"), m_options.Release);
        if (!m_options.Environment.isEmpty())
            record.insert(QStringLiteral("environment"), m_options.Environment);
    }
    sender->Send(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

bool ErrorReporter::IsEnabled() const
{
    QMutexLocker lock(&m_lock);
    return m_sender != nullptr;
}

// The callback runs with m_lock held and gets the scope itself, not a copy, so it must not keep
// the reference or wait for another thread that uses the reporter.
void ErrorReporter::ConfigureScope(const std::function<void(Scope &)> &change)
{
    QMutexLocker lock(&m_lock);
    change(m_scope);
    // The kept record carries the device id once the scope has it.
    KeepSessionLocked();
}

Scope ErrorReporter::CurrentScope() const
{
    QMutexLocker lock(&m_lock);
    return m_scope;
}

QString ErrorReporter::CaptureException(const std::exception &error, ReportLevel level,
                                        const std::optional<ExceptionMechanism> &mechanism)
{
    // As std::exception has virtual functions, typeid looks through the reference, so the report
    // names the actual class and not the base.
    return Capture(level, QString(), typeName(typeid(error)), QString::fromUtf8(error.what()), QString(), mechanism);
}

QString ErrorReporter::CaptureException(const QString &type, const QString &message, const QString &stackTrace,
                                        ReportLevel level, const std::optional<ExceptionMechanism> &mechanism)
{
    return Capture(level, QString(), type, message, stackTrace, mechanism);
}

QString ErrorReporter::CaptureMessage(const QString &message, ReportLevel level)
{
    // The null type and value tell Capture and BuildReport that this is no exception, so it does
    // not add to the session's errors.
    return Capture(level, message, QString(), QString(), QString(), std::nullopt);
}

// Common path of the capturing calls. Gives the id of the report, or a null string when no sender
// is installed. An id only says that the report was handed over, not that it arrived.
QString ErrorReporter::Capture(ReportLevel level, const QString &message, const QString &type, const QString &value,
                               const QString &stackTrace, const std::optional<ExceptionMechanism> &mechanism)
{
    std::shared_ptr<ErrorReportSender> sender;
    QJsonObject report;
    QByteArray sessionUpdate;
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    {
        QMutexLocker lock(&m_lock);
        if (!m_sender)
            return QString();
        sender = m_sender;
        report = BuildReport(id, QDateTime::currentDateTimeUtc(), level, m_options, m_scope, message, type, value,
                             stackTrace, mechanism);
        // Null and not empty is tested: an exception with empty texts still counts.
        if (m_session && (!type.isNull() || !value.isNull())) {
            ++m_session->Errors;
            // An unhandled error marks the session at once: the record says so even if the run
            // never reaches its normal end.
            if (mechanism && !mechanism->Handled && m_session->Status != QLatin1String("crashed")) {
                // Only the first unhandled error sends an update; later ones raise the count,
                // which goes out with the record of the session's end.
                m_session->Status = QStringLiteral("crashed");
                sessionUpdate = QJsonDocument(SessionRecord(QDateTime::currentDateTimeUtc(), true)).toJson(QJsonDocument::Compact);
            }
            // Saved after the count and status have changed, so that the record on disk holds them
            // if the run dies next.
            KeepSessionLocked();
        }
    }
    sender->Send(QJsonDocument(report).toJson(QJsonDocument::Compact));
    if (!sessionUpdate.isEmpty())
        sender->Send(sessionUpdate);
    return id;
}

bool ErrorReporter::Flush(std::chrono::milliseconds timeout)
{
    std::shared_ptr<ErrorReportSender> sender;
    {
        QMutexLocker lock(&m_lock);
        sender = m_sender;
    }
    // With no sender there is nothing to wait for, which counts as success.
    return sender ? sender->Flush(timeout) : true;
}

void ErrorReporter::Close(std::chrono::milliseconds timeout)
{
    std::shared_ptr<ErrorReportSender> sender;
    QByteArray sessionEnd;
    {
        QMutexLocker lock(&m_lock);
        std::shared_ptr<ErrorReportSender> ending;
        EndSessionLocked(ending, sessionEnd);
        // Taking the sender out under the lock makes later calls find none, and of two concurrent
        // Close calls only one gets it. Calls that copied it earlier still finish; the last owner
        // destroys it and thereby ends its thread.
        sender = std::exchange(m_sender, nullptr);
    }
    if (!sender)
        return;
    if (!sessionEnd.isEmpty())
        sender->Send(sessionEnd);
    // The session end was queued before this, so the flush waits for it too.
    sender->Flush(timeout);
}

QJsonObject ErrorReporter::BuildReport(const QString &eventId, const QDateTime &time, ReportLevel level,
                                       const ErrorReporterOptions &options, const Scope &scope,
                                       const QString &message, const QString &exceptionType,
                                       const QString &exceptionValue, const QString &stackTrace,
                                       const std::optional<ExceptionMechanism> &mechanism)
{
    // Starts from the scope's object, so the fields inserted below win over scope entries of the
    // same name. Capture passes m_scope and m_options by reference and therefore holds m_lock
    // during the call.
    QJsonObject report = scope.ToJson();
    report.insert(QStringLiteral("event_id"), eventId);
    report.insert(QStringLiteral("timestamp"), time.toUTC().toString(Qt::ISODateWithMs));
    report.insert(QStringLiteral("level"), ReportLevelName(level));
    report.insert(QStringLiteral("platform"), QStringLiteral("native"));
    if (!options.Release.isEmpty())
        report.insert(QStringLiteral("release"), options.Release);
    if (!options.Environment.isEmpty())
        report.insert(QStringLiteral("environment"), options.Environment);
    if (!message.isNull())
        report.insert(QStringLiteral("message"), message);
    if (!exceptionType.isNull() || !exceptionValue.isNull()) {
        QJsonObject exception{{QStringLiteral("type"), exceptionType}, {QStringLiteral("value"), exceptionValue}};
        if (!stackTrace.isEmpty())
            exception.insert(QStringLiteral("stacktrace"), stackTrace);
        if (mechanism)
            exception.insert(QStringLiteral("mechanism"), QJsonObject{{QStringLiteral("type"), mechanism->Type},
                                                                      {QStringLiteral("handled"), mechanism->Handled}});
        report.insert(QStringLiteral("exception"), exception);
    }
    return report;
}

} // namespace Kelvane::Utils::Logging::ErrorReporting
