#include "api/http/APIHttpClient.h"
#include "api/http/ServiceUrlProblem.h"

#include "api/utils/ApiHelper.h"

#include "platform/LoopbackHost.h"
#include "platform/SentOnce.h"
#include "utils/logging/Log.h"
#include "utils/logging/errorreporting/ErrorReporter.h"

#include <QCoro/QCoroNetworkReply>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace Kelvane::Api::Http {

namespace {

APIHttpClient *s_instance = nullptr;
QUrl s_serviceUrl;
// What a request fails with while there is no usable address: why the address was refused.
QString s_serviceUrlProblem;
// Set as the application object goes: no request leaves after that.
bool s_closed = false;

bool SameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}

struct DeleteLater
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

// The trace status of one exchange.
QString TraceStatus(int httpCode)
{
    if (httpCode >= 200 && httpCode <= 299)
        return QStringLiteral("ok");
    switch (httpCode) {
    case 0: return QStringLiteral("unavailable");
    case 401: return QStringLiteral("unauthenticated");
    case 403: return QStringLiteral("permission_denied");
    case 404: return QStringLiteral("not_found");
    default: return httpCode >= 500 ? QStringLiteral("internal_error") : QStringLiteral("invalid_argument");
    }
}

QString VerbName(int verb)
{
    switch (verb) {
    case 0:
    case 1: return QStringLiteral("GET");
    case 2: return QStringLiteral("POST");
    default: return QStringLiteral("DELETE");
    }
}

} // namespace

APIHttpClient::APIHttpClient() = default;

APIHttpClient *APIHttpClient::Instance()
{
    if (!s_instance)
        s_instance = new APIHttpClient();
    return s_instance;
}

QUrl APIHttpClient::ServiceUrl()
{
    return s_serviceUrl;
}

void SetServiceUrlProblem(const QString &problem)
{
    if (s_serviceUrl.isEmpty())
        s_serviceUrlProblem = problem.isEmpty() ? QStringLiteral("The service address is not set") : problem;
}

bool APIHttpClient::SetServiceUrl(const QUrl &url)
{
    s_serviceUrl.clear();
    s_serviceUrlProblem = QStringLiteral("The service address is not set");
    if (url.isEmpty())
        return false;
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        s_serviceUrlProblem = QStringLiteral("The service address is not an absolute http(s) address");
        return false;
    }
    const QString scheme = url.scheme().toLower();
    const bool allowed = scheme == QLatin1String("https")
        || (scheme == QLatin1String("http") && Platform::IsLoopbackHost(url.host()));
    if (!allowed) {
        s_serviceUrlProblem = scheme == QLatin1String("http")
            ? QStringLiteral("The service address must use https (plain http is accepted only for this machine)")
            : QStringLiteral("The service address is not an absolute http(s) address");
        return false;
    }
    QUrl base = url;
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    s_serviceUrl = base;
    return true;
}

void APIHttpClient::SetAuthToken(const QString &token)
{
    if (token.isEmpty())
        m_authorization.clear();
    else
        m_authorization = QByteArrayLiteral("Bearer ") + token.toUtf8();
}

void APIHttpClient::SetTransferTimeout(std::chrono::milliseconds timeout)
{
    m_transferTimeout = timeout;
}

QNetworkAccessManager *APIHttpClient::Manager()
{
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        qAddPostRoutine(&APIHttpClient::CloseAtQuit);
    }
    return m_manager;
}

// The manager talks to the network on a thread of its own, and a Qt thread must not handle an event
// once the application object is gone: an answer still on its way at quit (a poll, a late command)
// would crash the client on its way out. So the requests in flight end first, as a transfer that
// timed out ends (every caller takes that), and the manager and its thread go; nothing is sent after.
void APIHttpClient::CloseAtQuit()
{
    s_closed = true;
    if (!s_instance || !s_instance->m_manager)
        return;
    QNetworkAccessManager *manager = s_instance->m_manager;
    // An ended request's caller may go on and end another one.
    QList<QPointer<QNetworkReply>> inFlight;
    for (QNetworkReply *reply : manager->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly))
        inFlight << reply;
    for (const QPointer<QNetworkReply> &reply : std::as_const(inFlight)) {
        if (reply && reply->isRunning())
            reply->abort();
    }
    s_instance->m_manager = nullptr;
    delete manager;
}

QString APIHttpClient::AnswerMissingText(const QString &cause)
{
    return Api::Utils::ApiHelper::AnswerMissingText(cause);
}

bool APIHttpClient::IsSignIn(const QString &sender)
{
    return sender == QLatin1String("Authorize");
}

bool APIHttpClient::IsBodyPrivate(const QString &relativePath, const QString &sender)
{
    return IsSignIn(sender) || IsChat(relativePath);
}

bool APIHttpClient::IsChat(const QString &relativePath)
{
    return relativePath.startsWith(QLatin1String("xchat/"));
}

QCoro::Task<APIHttpClient::Exchange> APIHttpClient::SendAsync(Verb verb, QString relativePath,
                                                              std::optional<QByteArray> body)
{
    Exchange exchange;
    if (s_closed) {
        exchange.Failure = QStringLiteral("The client has closed");
        co_return exchange;
    }
    const QUrl base = s_serviceUrl;
    if (base.isEmpty()) {
        exchange.Failure = s_serviceUrlProblem.isEmpty() ? QStringLiteral("The service address is not set")
                                                         : s_serviceUrlProblem;
        co_return exchange;
    }
    const QUrl url = base.resolved(QUrl(relativePath));
    // The bearer token goes to the service's own origin only.
    if (!url.isValid() || !SameOrigin(url, base)) {
        exchange.Failure = QStringLiteral("The request path leaves the service address");
        co_return exchange;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(static_cast<int>(m_transferTimeout.count()));
    if (!m_authorization.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"), m_authorization);

    // A sampled share of the requests that are sent is traced, up to the answer's headers; the route
    // without its query names it.
    auto trace = Kelvane::Utils::Logging::ErrorReporting::ErrorReporter::Instance().StartTransaction(
        VerbName(static_cast<int>(verb)) + QLatin1Char(' ') + relativePath.section(QLatin1Char('?'), 0, 0),
        QStringLiteral("http.client"));
    QElapsedTimer stopwatch;
    stopwatch.start();
    std::unique_ptr<QNetworkReply, DeleteLater> reply;
    switch (verb) {
    case Verb::Get:
        // A read keeps to HTTP/1.1 as well; the network layer may send it again when its connection
        // closes before any byte of the answer, which changes nothing on the service.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        reply.reset(Manager()->get(request));
        break;
    case Verb::GetCommand:
        reply.reset(Platform::SendOnce(*Manager(), request, QByteArrayLiteral("GET"), QByteArray()));
        break;
    case Verb::Post:
        request.setHeader(QNetworkRequest::ContentTypeHeader, HttpJsonContent::ContentType());
        reply.reset(Platform::SendOnce(*Manager(), request, QByteArrayLiteral("POST"),
                                       body.value_or(QByteArrayLiteral("null"))));
        break;
    case Verb::Delete:
        reply.reset(Platform::SendOnce(*Manager(), request, QByteArrayLiteral("DELETE"), QByteArray()));
        break;
    }
    co_await reply.get();
    exchange.ElapsedMS = stopwatch.elapsed();

    exchange.HttpCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    exchange.Reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    trace.Finish(TraceStatus(exchange.HttpCode), exchange.HttpCode);
    // A failure of the connection is the request's failure even after a status line came: an answer
    // whose body ends before its length is not the service's answer.
    const QNetworkReply::NetworkError error = reply->error();
    if (exchange.HttpCode == 0 || Platform::IsNetworkFailure(error)) {
        exchange.AnswerMissing = Platform::IsAnswerMissing(error);
        if (s_closed)
            exchange.Failure = QStringLiteral("The client closed before the answer came");
        else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
            exchange.Failure = QStringLiteral("No answer within %1 ms").arg(m_transferTimeout.count());
        else
            exchange.Failure = Platform::NetworkFailureText(*reply);
        co_return exchange;
    }
    exchange.Success = exchange.HttpCode >= 200 && exchange.HttpCode <= 299;
    // The body of a failure status is never read: neither the answer nor its record shows it.
    if (exchange.Success)
        exchange.Body = reply->readAll();
    if (exchange.HttpCode == 401) {
        SetAuthToken(QString());
        try {
            Q_EMIT Unauthorized();
        } catch (const std::exception &e) {
            exchange.Failure = QString::fromUtf8(e.what());
        } catch (...) {
            exchange.Failure = QStringLiteral("A handler of Unauthorized failed");
        }
    }
    co_return exchange;
}

QString APIHttpClient::StatusText(const Exchange &exchange)
{
    QString text = QStringLiteral("HTTP %1").arg(exchange.HttpCode);
    if (!exchange.Reason.isEmpty())
        text += QLatin1Char(' ') + exchange.Reason;
    return text;
}

void APIHttpClient::WriteLog(const LogRecord &record)
{
    using namespace Kelvane::Utils::Logging;
    Model::HttpRequestLogMessage message;
    switch (record.Method) {
    case Verb::Get:
    case Verb::GetCommand:
        message.Method = QStringLiteral("GET");
        break;
    case Verb::Post:
        message.Method = QStringLiteral("POST");
        break;
    case Verb::Delete:
        message.Method = QStringLiteral("DELETE");
        break;
    }
    message.Sender = record.Sender;
    message.URL = record.URL;
    message.RequestData = record.RequestData;
    message.ResponseDataLater = record.ResponseDataLater;
    message.ElapsedMS = record.ElapsedMS;
    message.Status = record.Status;
    message.HttpCode = record.HttpCode;

    LogEventBuilder event(LogHelper::Loggers().HTTP, record.Failure ? LogLevel::Error : LogLevel::Info,
                          record.Caller);
    if (record.Failure)
        event.Exception(*record.Failure);
    event.Property(LogHelper::Properties().REQUEST, std::move(message)).Write();
}

} // namespace Kelvane::Api::Http
