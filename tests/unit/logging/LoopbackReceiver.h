/*
 * Serves HTTP on a local port so that tests can see what a client sent and decide what it gets
 * back. Each request is copied into m_requests, then the next status is taken from m_script. The
 * answer is either written at once or its responder is parked in m_held, together with the item
 * count needed to write it later. The containers have no lock, so they belong to the thread the
 * server runs on.
 */
#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QList>
#include <QUrl>

#include <deque>
#include <memory>
#include <vector>

// A loopback HTTP receiver for the tests: keeps every request and answers each with the next scripted
// status (200 when the script is empty); a status of 0 holds the answer until Release(). A 2xx answer
// is a bulk answer that takes every item of the post, as a search server that stored them all.
class LoopbackReceiver : public QAbstractHttpServer
{
public:
    struct Received
    {
        QByteArray Method;
        QString Path;
        QString Query;
        QByteArray Body;
        QList<QPair<QByteArray, QByteArray>> Headers;

        // Names are compared without regard to case and the first match wins. An absent header and
        // an empty one both give an empty result; HasHeader tells them apart.
        [[nodiscard]] QByteArray Header(const QByteArray &name) const
        {
            for (const auto &[key, value] : Headers) {
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    return value;
            }
            return {};
        }
        [[nodiscard]] bool HasHeader(const QByteArray &name) const
        {
            for (const auto &[key, value] : Headers) {
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            }
            return false;
        }
    };

    // Port 0 lets the system choose a free port, so receivers running side by side do not collide.
    // Address() builds on the port that listen reports.
    LoopbackReceiver() { m_port = listen(QHostAddress::LocalHost, 0); }

    [[nodiscard]] QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // Adds to the end, so statuses from several calls are used up in the order they were given.
    void Script(std::initializer_list<int> statuses) { m_script.insert(m_script.end(), statuses); }
    [[nodiscard]] const std::vector<Received> &Requests() const { return m_requests; }
    [[nodiscard]] int HeldCount() const { return int(m_held.size()); }

    // Answers the request held longest, and does nothing when none is held.
    void Release(int status)
    {
        if (m_held.empty())
            return;
        m_held.front().first->write(AnswerFor(status, m_held.front().second), QByteArrayLiteral("application/json"),
                                    static_cast<QHttpServerResponder::StatusCode>(status));
        m_held.erase(m_held.begin());
    }

    // The bulk answer that takes all `items` of a post.
    static QByteArray AnswerFor(int status, qsizetype items)
    {
        if (status < 200 || status > 299)
            return QByteArrayLiteral("{}");
        QByteArray answer = "{\"took\":0,\"errors\":false,\"items\":[";
        // The comma goes before each item but the first. Zero items give an empty list.
        for (qsizetype i = 0; i < items; ++i)
            answer += i ? ",{\"create\":{\"status\":201}}" : "{\"create\":{\"status\":201}}";
        return answer + "]}";
    }
    // A bulk post has two lines per item, an action and its document. Blank lines are skipped, so
    // four lines with a closing newline split into five pieces, count as four and give two items.
    static qsizetype ItemsOf(const QByteArray &body)
    {
        qsizetype lines = 0;
        for (const QByteArray &line : body.split('\n'))
            lines += line.trimmed().isEmpty() ? 0 : 1;
        return lines / 2;
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        Received received;
        switch (request.method()) {
        case QHttpServerRequest::Method::Post: received.Method = "POST"; break;
        case QHttpServerRequest::Method::Get: received.Method = "GET"; break;
        default: received.Method = "OTHER"; break;
        }
        received.Path = request.url().path();
        received.Query = request.url().query();
        received.Body = request.body();
        received.Headers = request.headers();
        // Recorded before the answer is chosen, so a held request is already visible in
        // Requests().
        m_requests.push_back(received);

        int status = 200;
        if (!m_script.empty()) {
            status = m_script.front();
            m_script.pop_front();
        }
        // On the heap because a held responder must outlive this call; it is moved into m_held and
        // written to later.
        auto responder = std::make_unique<QHttpServerResponder>(makeResponder(request, socket));
        if (status == 0) {
            m_held.emplace_back(std::move(responder), ItemsOf(received.Body));
            return true;
        }
        if (status >= 300 && status < 400) {
            // Points back at this receiver, so a client that follows the redirect shows up as
            // another request with the path /moved.
            const QByteArray location = (Address() + QStringLiteral("/moved")).toUtf8();
            responder->write(QByteArray(), {{"Location", location}, {"Content-Type", "application/json"}},
                             static_cast<QHttpServerResponder::StatusCode>(status));
            return true;
        }
        responder->write(AnswerFor(status, ItemsOf(received.Body)), QByteArrayLiteral("application/json"),
                         static_cast<QHttpServerResponder::StatusCode>(status));
        return true;
    }
    // Never reached for an unhandled request, since handleRequest returns true on every path.
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    quint16 m_port = 0;
    std::deque<int> m_script;
    std::vector<Received> m_requests;
    // Oldest first, each responder with the item count of its post.
    std::vector<std::pair<std::unique_ptr<QHttpServerResponder>, qsizetype>> m_held;
};
