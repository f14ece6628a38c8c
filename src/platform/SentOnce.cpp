/*
 * Sends HTTP requests from a body device that refuses to rewind, and sorts the errors their
 * replies end with. The refusal surfaces as ContentReSendError, which is why the functions below
 * count that code as a network failure with a missing answer.
 */
#include "platform/SentOnce.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <cstring>

namespace Kelvane::Platform {

namespace {

// A request body that can be read once and never rewound.
class OnceBody : public QIODevice
{
public:
    OnceBody(QByteArray bytes, QObject *parent)
        : QIODevice(parent)
        , m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    // Bytes that QIODevice has already pulled into its own buffer are past m_read but not yet
    // consumed, so they are added here and checked in atEnd.
    qint64 bytesAvailable() const override { return (m_bytes.size() - m_read) + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_read >= m_bytes.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, qint64(m_bytes.size()) - m_read);
        // -1 marks the end of the body; 0 means that nothing was asked for while bytes remain.
        if (count <= 0)
            return m_read >= m_bytes.size() ? -1 : 0;
        std::memcpy(data, m_bytes.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

} // namespace

QNetworkReply *SendOnce(QNetworkAccessManager &manager, QNetworkRequest request, const QByteArray &verb,
                        const QByteArray &body)
{
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Otherwise Qt would copy the sequential body into a buffer of its own, which it could rewind.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // A sequential device cannot tell its total size, so the length is given up front.
    request.setHeader(QNetworkRequest::ContentLengthHeader, qint64(body.size()));
    auto *device = new OnceBody(body, nullptr);
    QNetworkReply *reply = manager.sendCustomRequest(request, verb, device);
    // The body must last as long as the upload, so the reply, which exists only now, takes it over
    // and deletes it.
    device->setParent(reply);
    return reply;
}

bool IsNetworkFailure(QNetworkReply::NetworkError error)
{
    // Qt gives an answer's failure status its own codes from 201 on (content, protocol and server
    // errors); below them are the connection's and the proxy's.
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        || error == QNetworkReply::ContentReSendError || error == QNetworkReply::ProtocolFailure;
}

bool IsAnswerMissing(QNetworkReply::NetworkError error)
{
    // Refused connections and unknown hosts are left out, as the request never got to a server. A
    // transfer timeout in Qt arrives as OperationCanceledError, the same code as an abort by the
    // caller.
    return error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ContentReSendError
        || error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError
        || error == QNetworkReply::ProtocolFailure;
}

QString NetworkFailureText(const QNetworkReply &reply)
{
    if (reply.error() == QNetworkReply::ContentReSendError)
        return QStringLiteral("Connection closed");
    return reply.errorString();
}

} // namespace Kelvane::Platform
