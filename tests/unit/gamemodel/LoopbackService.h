/*
 * Serves canned HTTP replies on a local port, so client code can be driven over real sockets.
 * Tests queue replies first; each request then records its path and takes the oldest one. Requests
 * are handled from the Qt event loop, so a test must let it run before an answer can arrive.
 */
#pragma once

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QQueue>
#include <QStringList>
#include <QTcpSocket>

// A loopback stand-in of the service for the model tests: it answers each request with the next
// queued reply and remembers the paths it was asked for.
class LoopbackService : public QAbstractHttpServer
{
public:
    struct Reply
    {
        int Status = 200;
        QByteArray Body;
    };

    // Port 0 lets the system pick a free port, which listen returns.
    LoopbackService() { m_Port = listen(QHostAddress::LocalHost, 0); }

    [[nodiscard]] QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_Port); }
    void Enqueue(int status, QByteArray body) { m_Replies.enqueue({status, std::move(body)}); }
    [[nodiscard]] const QStringList &Paths() const { return m_Paths; }

    // Only status gets its quotes here; data and error are inserted as raw JSON, so an error text
    // must bring its own.
    static QByteArray Envelope(const QByteArray &data, const QByteArray &status = "OK", const QByteArray &error = "null")
    {
        return R"({"Status":")" + status + R"(","Error":)" + error + R"(,"CodeError":0,"Data":)" + data + "}";
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        // Without the leading slash, /games/games?typesport=0 is recorded as
        // games/games?typesport=0.
        QString path = request.url().path().mid(1);
        if (!request.url().query().isEmpty())
            path += QLatin1Char('?') + request.url().query();
        m_Paths.append(path);
        // With no reply queued, the request succeeds with null data.
        const Reply reply = m_Replies.isEmpty() ? Reply{200, Envelope("null")} : m_Replies.dequeue();
        QByteArray raw = "HTTP/1.1 " + QByteArray::number(reply.Status) + " X\r\nContent-Type: application/json\r\n";
        raw += "Content-Length: " + QByteArray::number(reply.Body.size()) + "\r\n\r\n" + reply.Body;
        socket->write(raw);
        return true;
    }

    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    quint16 m_Port = 0;
    QQueue<Reply> m_Replies;
    QStringList m_Paths;
};
