#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTcpSocket>

// A loopback league service for the game service tests: it records every request's method, path
// and body and answers each with the next scripted reply. A held reply keeps the request open until
// the test releases it with an answer of its choice.
class ScriptedLeague : public QAbstractHttpServer
{
public:
    struct Request
    {
        QByteArray Method;
        QString Path; // below the base path, with the query: "hockey/goal?gameID=7&nomPlayer=1"
        QByteArray Body;
    };

    ScriptedLeague() { m_port = listen(QHostAddress::LocalHost, 0); }

    [[nodiscard]] QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1/api/").arg(m_port); }

    // The envelope of a good answer around the game's data.
    static QByteArray Good(const QJsonObject &data)
    {
        return QJsonDocument(QJsonObject{{QStringLiteral("Status"), QStringLiteral("OK")},
                                         {QStringLiteral("Error"), QJsonValue()},
                                         {QStringLiteral("CodeError"), 0},
                                         {QStringLiteral("Data"), data}})
            .toJson(QJsonDocument::Compact);
    }
    static QByteArray Refused(const QString &error, int code)
    {
        return QJsonDocument(QJsonObject{{QStringLiteral("Status"), QStringLiteral("Error")},
                                         {QStringLiteral("Error"), error},
                                         {QStringLiteral("CodeError"), code},
                                         {QStringLiteral("Data"), QJsonValue()}})
            .toJson(QJsonDocument::Compact);
    }

    void Answer(QByteArray body) { m_replies.enqueue(std::move(body)); }
    // The next request stays open until Release.
    void Hold() { m_replies.enqueue(QByteArray()); }
    // Answers the oldest held request.
    void Release(const QByteArray &body)
    {
        while (!m_held.isEmpty()) {
            QPointer<QTcpSocket> socket = m_held.takeFirst();
            if (socket) {
                Write(socket, body);
                return;
            }
        }
    }
    // Answers given when nothing is scripted.
    void SetDefault(QByteArray body) { m_default = std::move(body); }

    [[nodiscard]] const QList<Request> &Received() const { return m_received; }
    [[nodiscard]] QStringList Paths() const
    {
        QStringList paths;
        for (const auto &request : m_received)
            paths.append(request.Path);
        return paths;
    }
    void Clear() { m_received.clear(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        Request received;
        received.Method = request.method() == QHttpServerRequest::Method::Get ? "GET" : "POST";
        QString path = request.url().path(QUrl::FullyEncoded);
        if (path.startsWith(QLatin1String("/api/")))
            path = path.mid(5);
        const QString query = request.url().query(QUrl::FullyEncoded);
        if (!query.isEmpty())
            path += QLatin1Char('?') + query;
        received.Path = path;
        received.Body = request.body();
        m_received.append(received);

        const QByteArray body = m_replies.isEmpty() ? m_default : m_replies.dequeue();
        if (body.isNull()) {
            m_held.append(socket);
            return true;
        }
        Write(socket, body);
        return true;
    }

    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    static void Write(QTcpSocket *socket, const QByteArray &body)
    {
        QByteArray raw = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        raw += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        socket->write(raw);
    }

    quint16 m_port = 0;
    QQueue<QByteArray> m_replies;
    QByteArray m_default = Good(QJsonObject{});
    QList<Request> m_received;
    QList<QPointer<QTcpSocket>> m_held;
};
