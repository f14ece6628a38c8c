#include "utils/logging/errorreporting/ErrorReporter.h"

#include "utils/logging/InternalLogger.h"
#include "utils/logging/errorreporting/ErrorReportSender.h"
#include "platform/LoopbackHost.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QUrl>
#include <QUuid>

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
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    return name;
}

void closeAtQuit()
{
    ErrorReporter::Instance().Close(std::chrono::milliseconds(2000));
}

} // namespace

ErrorReporter &ErrorReporter::Instance()
{
    static ErrorReporter instance;
    return instance;
}

bool ErrorReporter::Init(const ErrorReporterOptions &options)
{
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
    if (!options.Key.isEmpty() && scheme != QLatin1String("https") && !Platform::IsLoopbackHost(url.host()))
        return off(QStringLiteral("the key needs https or a loopback address"));
    if (!QCoreApplication::instance())
        return off(QStringLiteral("no application object to send reports"));

    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        qAddPostRoutine(&closeAtQuit);
    }
    auto sender = std::make_shared<ErrorReportSender>(url, options.Key.toUtf8(), options.TransferTimeoutMs);
    QMutexLocker lock(&m_lock);
    m_options = options;
    m_sender = std::move(sender);
    return true;
}

bool ErrorReporter::IsEnabled() const
{
    QMutexLocker lock(&m_lock);
    return m_sender != nullptr;
}

void ErrorReporter::ConfigureScope(const std::function<void(Scope &)> &change)
{
    QMutexLocker lock(&m_lock);
    change(m_scope);
}

Scope ErrorReporter::CurrentScope() const
{
    QMutexLocker lock(&m_lock);
    return m_scope;
}

QString ErrorReporter::CaptureException(const std::exception &error, ReportLevel level)
{
    return Capture(level, QString(), typeName(typeid(error)), QString::fromUtf8(error.what()),
                   QString());
}

QString ErrorReporter::CaptureException(const QString &type, const QString &message, const QString &stackTrace,
                                        ReportLevel level)
{
    return Capture(level, QString(), type, message, stackTrace);
}

QString ErrorReporter::CaptureMessage(const QString &message, ReportLevel level)
{
    return Capture(level, message, QString(), QString(), QString());
}

QString ErrorReporter::Capture(ReportLevel level, const QString &message, const QString &type, const QString &value,
                               const QString &stackTrace)
{
    std::shared_ptr<ErrorReportSender> sender;
    QJsonObject report;
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    {
        QMutexLocker lock(&m_lock);
        if (!m_sender)
            return QString();
        sender = m_sender;
        report = BuildReport(id, QDateTime::currentDateTimeUtc(), level, m_options, m_scope, message, type, value,
                             stackTrace);
    }
    sender->Send(QJsonDocument(report).toJson(QJsonDocument::Compact));
    return id;
}

bool ErrorReporter::Flush(std::chrono::milliseconds timeout)
{
    std::shared_ptr<ErrorReportSender> sender;
    {
        QMutexLocker lock(&m_lock);
        sender = m_sender;
    }
    return sender ? sender->Flush(timeout) : true;
}

void ErrorReporter::Close(std::chrono::milliseconds timeout)
{
    std::shared_ptr<ErrorReportSender> sender;
    {
        QMutexLocker lock(&m_lock);
        sender = std::exchange(m_sender, nullptr);
    }
    if (sender)
        sender->Flush(timeout);
}

QJsonObject ErrorReporter::BuildReport(const QString &eventId, const QDateTime &time, ReportLevel level,
                                       const ErrorReporterOptions &options, const Scope &scope,
                                       const QString &message, const QString &exceptionType,
                                       const QString &exceptionValue, const QString &stackTrace)
{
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
        report.insert(QStringLiteral("exception"), exception);
    }
    return report;
}

} // namespace Kelvane::Utils::Logging::ErrorReporting
