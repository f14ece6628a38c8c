/*
 * Plays the service side of an HTTP exchange, so that a test can dictate each answer and then look
 * at what was sent. A test queues replies and points its client at the base URL; each arriving
 * request is stored first and then takes the oldest queued reply, so requests and replies pair up
 * in arrival order. The server works from Qt's event loop, so a test that waits for an answer on
 * the server's thread has to keep that loop running. Clearing between tests drops both the stored
 * requests and the unused replies.
 */
#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHttpServerRequest>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTcpSocket>

// A loopback HTTP server for tests: it records every request it receives and answers each with the next
// scripted reply (or a plain "OK" envelope when none is queued).
class ScriptedServer : public QAbstractHttpServer
{
public:
    struct Request
    {
        QByteArray Method;
        QString Path; // path and query below the base path, e.g. "hockey/goal?gameID=7&nomPlayer=1"
        QByteArray Body;
        QList<QPair<QByteArray, QByteArray>> Headers;

        [[nodiscard]] QByteArray Header(const QByteArray &name) const
        {
            for (const auto &header : Headers) {
                if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                    return header.second;
            }
            // An absent header and one sent with an empty value both read as empty here; HasHeader
            // tells them apart.
            return {};
        }
        [[nodiscard]] bool HasHeader(const QByteArray &name) const
        {
            for (const auto &header : Headers) {
                if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            }
            return false;
        }
    };

    // The flags are tested in the order Hold, Drop, Cut, so Status, Reason, Body and Headers
    // matter only when neither Hold nor Drop is set.
    struct Reply
    {
        int Status = 200;
        QByteArray Reason = "OK";
        QByteArray Body = DefaultBody();
        QList<QPair<QByteArray, QByteArray>> Headers;
        bool Hold = false; // never answer
        bool Cut = false;  // the whole Content-Length but half the body, then the connection closes
        bool Drop = false; // the connection closes without an answer

        static QByteArray DefaultBody() { return R"({"Status":"OK","Error":null,"CodeError":0,"Data":null})"; }
        static Reply With(int status, QByteArray reason, QByteArray body = DefaultBody(),
                          QList<QPair<QByteArray, QByteArray>> headers = {})
        {
            Reply reply;
            reply.Status = status;
            reply.Reason = std::move(reason);
            reply.Body = std::move(body);
            reply.Headers = std::move(headers);
            return reply;
        }
        static Reply Held()
        {
            Reply reply;
            reply.Hold = true;
            return reply;
        }
        static Reply CutShort(QByteArray body)
        {
            Reply reply;
            reply.Body = std::move(body);
            reply.Cut = true;
            return reply;
        }
        static Reply Dropped()
        {
            Reply reply;
            reply.Drop = true;
            return reply;
        }
    };

    explicit ScriptedServer(QString basePath = QStringLiteral("/api/"))
        : m_basePath(std::move(basePath))
    {
        // Port 0 lets the system pick a free port, so several servers can run side by side.
        // BaseUrl has a usable address only after this call has stored the port.
        m_port = listen(QHostAddress::LocalHost, 0);
    }

    [[nodiscard]] quint16 Port() const { return m_port; }
    [[nodiscard]] QString BaseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(m_basePath);
    }

    void Enqueue(Reply reply) { m_replies.enqueue(std::move(reply)); }
    [[nodiscard]] const QList<Request> &Received() const { return m_received; }
    void Clear()
    {
        m_received.clear();
        m_replies.clear();
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        Request received;
        received.Method = MethodName(request.method());
        QString path = request.url().path(QUrl::FullyEncoded);
        // With the base "/api/", "/api/teams/7/update" is kept as "teams/7/update". A path outside
        // the base is kept whole, so a wrong base shows up in Path.
        if (path.startsWith(m_basePath))
            path = path.mid(m_basePath.size());
        const QString query = request.url().query(QUrl::FullyEncoded);
        if (!query.isEmpty())
            path += QLatin1Char('?') + query;
        received.Path = path;
        received.Body = request.body();
        received.Headers = request.headers();
        m_received.append(received);

        const Reply reply = m_replies.isEmpty() ? Reply{} : m_replies.dequeue();
        if (reply.Hold) {
            // Nothing is written and the socket is not closed here, so the client waits until it
            // gives up by itself.
            m_held.append(socket);
            return true;
        }
        if (reply.Drop) {
            socket->disconnectFromHost();
            return true;
        }
        QByteArray raw = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + reply.Reason + "\r\n";
        raw += "Content-Type: application/json\r\n";
        for (const auto &header : reply.Headers)
            raw += header.first + ": " + header.second + "\r\n";
        raw += "Content-Length: " + QByteArray::number(reply.Body.size()) + "\r\n\r\n";
        // The length above covers the whole body: a 57-byte body that is cut sends 28 bytes, and
        // the client sees the connection end too early. An empty body cannot be cut, since half of
        // 0 is 0.
        raw += reply.Cut ? reply.Body.first(reply.Body.size() / 2) : reply.Body;
        socket->write(raw);
        // disconnectFromHost lets the bytes already written go out before it closes, so the first
        // half does reach the client.
        if (reply.Cut)
            socket->disconnectFromHost();
        return true;
    }

    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    static QByteArray MethodName(QHttpServerRequest::Method method)
    {
        switch (method) {
        case QHttpServerRequest::Method::Get:
            return "GET";
        case QHttpServerRequest::Method::Post:
            return "POST";
        case QHttpServerRequest::Method::Delete:
            return "DELETE";
        case QHttpServerRequest::Method::Put:
            return "PUT";
        default:
            return "OTHER";
        }
    }

    QString m_basePath;
    quint16 m_port = 0;
    QQueue<Reply> m_replies;
    QList<Request> m_received;
    QList<QPointer<QTcpSocket>> m_held;
};
