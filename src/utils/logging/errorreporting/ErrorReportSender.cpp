/*
 * Hands finished reports to a worker object that lives on its own thread and posts them over HTTP.
 * Send and Flush only queue calls to that worker, so its counter, waiters and network access are
 * used on one thread and need no lock. Because the queue keeps its order, a Flush sees the reports
 * that the same caller sent before it, and it ends when the count of open requests falls to zero.
 */
#include "utils/logging/errorreporting/ErrorReportSender.h"

#include "utils/logging/InternalLogger.h"

#include "platform/SentOnce.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

#include <future>
#include <memory>
#include <vector>

namespace Kelvane::Utils::Logging::ErrorReporting {

class ErrorReportSenderWorker : public QObject
{
public:
    ErrorReportSenderWorker(const QUrl &endpoint, const QByteArray &key, int timeoutMs)
        : m_endpoint(endpoint)
        , m_key(key)
        , m_timeoutMs(timeoutMs)
    {
    }

    void Send(const QByteArray &report)
    {
        // Created on first use, not in the constructor: the constructor runs on the caller's
        // thread, while the network manager has to belong to the thread that uses it.
        if (!m_network)
            m_network = new QNetworkAccessManager(this);
        QNetworkRequest request(m_endpoint);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
        if (!m_key.isEmpty())
            request.setRawHeader("X-Report-Key", m_key);
        request.setTransferTimeout(m_timeoutMs);
        // A redirect would carry the key to wherever it points.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        ++m_inFlight;
        // Sent once: a report whose connection closes before its answer is not posted again.
        QNetworkReply *reply = Platform::SendOnce(*m_network, request, QByteArrayLiteral("POST"), report);
        // With the worker as context, the handler runs on the worker's thread and is disconnected
        // when the worker is deleted.
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            const int code = status.toInt();
            // A redirect is not followed and so counts as a failure, logged as "HTTP 302" for
            // example. Without a valid status the name of the network error is logged instead.
            if (!status.isValid() || code < 200 || code > 299) {
                const char *key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
                InternalLogger::Error(QStringLiteral("ErrorReporting: Cannot send the error report"),
                                      status.isValid() ? QStringLiteral("HTTP %1").arg(code)
                                                       : QString::fromLatin1(key ? key : "UnknownNetworkError"));
            }
            if (--m_inFlight == 0) {
                for (auto &waiter : std::exchange(m_waiters, {}))
                    waiter->set_value();
            }
        });
    }

    void Notify(std::shared_ptr<std::promise<void>> done)
    {
        if (m_inFlight == 0)
            done->set_value();
        else
            m_waiters.push_back(std::move(done));
    }

private:
    QUrl m_endpoint;
    QByteArray m_key;
    int m_timeoutMs;
    QNetworkAccessManager *m_network = nullptr;
    int m_inFlight = 0;
    std::vector<std::shared_ptr<std::promise<void>>> m_waiters;
};

ErrorReportSender::ErrorReportSender(const QUrl &endpoint, const QByteArray &key, int transferTimeoutMs)
{
    m_thread = new QThread();
    m_thread->setObjectName(QStringLiteral("error-reports"));
    m_worker = new ErrorReportSenderWorker(endpoint, key, transferTimeoutMs);
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

ErrorReportSender::~ErrorReportSender()
{
    ErrorReportSenderWorker *worker = m_worker;
    // The network manager is a child of the worker, so the worker has to be deleted on its own
    // thread while that thread's event loop still runs; quit comes after. The blocking call would
    // deadlock if made from the worker thread itself.
    QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void ErrorReportSender::Send(const QByteArray &report)
{
    ErrorReportSenderWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, report] { worker->Send(report); }, Qt::QueuedConnection);
}

bool ErrorReportSender::Flush(std::chrono::milliseconds timeout)
{
    // The promise is shared because a Flush that times out returns while the worker may still hold
    // it and fulfil it later.
    auto promise = std::make_shared<std::promise<void>>();
    std::future<void> done = promise->get_future();
    ErrorReportSenderWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, promise] { worker->Notify(promise); }, Qt::QueuedConnection);
    if (done.wait_for(timeout) != std::future_status::ready) {
        // A flush that was not to wait (a reporter started again) gives up nothing worth a line.
        if (timeout.count() > 0)
            InternalLogger::Warn(QStringLiteral("ErrorReporting: the error-report service did not answer within %1 ms; "
                                                "the reports still on their way may be lost")
                                     .arg(timeout.count()));
        return false;
    }
    try {
        done.get();
        return true;
    } catch (const std::future_error &) {
        return false;
    }
}

} // namespace Kelvane::Utils::Logging::ErrorReporting
