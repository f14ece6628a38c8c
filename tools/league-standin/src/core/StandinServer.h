#pragma once

#include "control/CapturedPosts.h"
#include "control/SearchIndex.h"
#include "core/FaultInjector.h"
#include "core/Journal.h"
#include "core/StandinClock.h"
#include "core/StandinRequest.h"
#include "core/TokenRegistry.h"
#include "store/LeagueStore.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

namespace Standin {

class ControlRoutes;
class GameRouter;

// The stand-in of the league service: one loopback HTTP server with the service's routes, the
// search server's bulk route, an error-report route and a control interface for tests.
class StandinServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    // One request as it came off the wire.
    struct RawRequest
    {
        QString method;
        QUrl url;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QHostAddress peer = QHostAddress(QHostAddress::LocalHost);
    };
    // How the answer leaves: whole, not at all (the connection closes), or cut short (its whole
    // Content-Length but half its body, then the connection closes).
    enum class Delivery { Whole, Drop, Cut };
    struct Outcome
    {
        StandinReply reply;
        int delayMs = 0;
        Delivery delivery = Delivery::Whole;
    };

    explicit StandinServer(const QJsonObject &seed, QObject *parent = nullptr);
    StandinServer(const QJsonObject &seed, StandinClock clock, QObject *parent = nullptr);
    ~StandinServer() override;

    // Listens on the address (loopback unless told otherwise); 0 picks a free port. Returns the port, 0 on failure.
    quint16 start(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    // Serves https with this certificate and key instead of http; called before start().
    void useTls(const QSslCertificate &certificate, const QSslKey &key);
    [[nodiscard]] QUrl baseUrl() const { return m_baseUrl; }
    // Why the seed could not be loaded; empty when it was.
    [[nodiscard]] QString seedError() const { return m_seedError; }

    // Answers one request without the network; the HTTP side calls it for every request.
    Outcome answer(const RawRequest &request);

    // Basic authentication of the bulk route; an empty login turns the check off.
    void setSearchCredentials(const QString &login, const QString &password);
    // Back to the seed: store, live games, journal, faults, kept posts, clock offset.
    void resetToSeed();
    // Moves every handler's own clock to now.
    void advanceAll();

    [[nodiscard]] LeagueStore &store() { return m_store; }
    [[nodiscard]] Journal &journal() { return m_journal; }
    [[nodiscard]] FaultInjector &faults() { return m_faults; }
    [[nodiscard]] StandinClock &clock() { return m_clock; }
    [[nodiscard]] CapturedPosts &bulkPosts() { return m_bulk; }
    // What the bulk posts stored, document by document.
    [[nodiscard]] SearchIndex &searchIndex() { return m_searchIndex; }
    [[nodiscard]] CapturedPosts &errorReports() { return m_reports; }

    static constexpr int kAdvanceIntervalMs = 200;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    StandinReply serviceAnswer(StandinRequest &request, const RawRequest &raw);
    StandinReply bulkAnswer(const StandinRequest &request, const RawRequest &raw);
    static StandinReply faultAnswer(const FaultInjector::Fault &fault);
    static void deliver(const QHttpServerRequest &request, QTcpSocket *socket, const Outcome &outcome);
    // A dropped answer (nothing) or a cut one (half its body), then the connection closes.
    static void closeWithout(QTcpSocket *socket, const Outcome &outcome);
    void buildHandlers();

    QJsonObject m_seed;
    QString m_seedError;
    StandinClock m_clock;
    LeagueStore m_store;
    TokenRegistry m_tokens;
    Journal m_journal;
    FaultInjector m_faults;
    CapturedPosts m_bulk;
    SearchIndex m_searchIndex;
    CapturedPosts m_reports;
    QString m_searchLogin;
    QString m_searchPassword;
    std::vector<std::unique_ptr<RouteHandler>> m_handlers;
    GameRouter *m_games = nullptr;
    std::unique_ptr<ControlRoutes> m_control;
    QTimer m_advanceTimer;
    QUrl m_baseUrl;
    bool m_tls = false;
};

} // namespace Standin
