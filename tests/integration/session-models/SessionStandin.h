#pragma once

#include "api/http/APIHttpClient.h"
#include "client/model/AccountModel.h"
#include "client/resources/StringService.h"
#include "core/FaultInjector.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/LocalSettingsStore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The league stand-in on a free loopback port in this process, the transport pointed at it, the
// settings in a temporary file and the texts in English.
class SessionStandin
{
public:
    SessionStandin()
        : SessionStandin(Standin::SeedLoader::builtIn())
    {
    }

    // Over other demo data (the built-in seed with a few changes, say).
    explicit SessionStandin(const QJsonObject &seed)
        : m_server(std::make_unique<Standin::StandinServer>(seed))
    {
        Kelvane::Platform::LocalSettingsStore::UseFile(m_dir.filePath(QStringLiteral("settings.json")));
        Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
        m_port = m_server->start();
        Kelvane::Api::Http::APIHttpClient::SetServiceUrl(m_server->baseUrl());
    }

    ~SessionStandin()
    {
        Kelvane::Api::Http::APIHttpClient::Instance()->SetAuthToken(QString());
        Kelvane::Platform::LocalSettingsStore::UseFile(QString());
    }

    [[nodiscard]] bool IsListening() const { return m_port != 0; }
    [[nodiscard]] Standin::StandinServer &Server() { return *m_server; }

    // Signs in as the demo operator through the account model.
    bool SignIn(Kelvane::Client::Model::AccountModel &account)
    {
        QSignalSpy loggedIn(&account, &Kelvane::Client::Model::AccountModel::LoggedIn);
        QSignalSpy updated(&account, &Kelvane::Client::Model::AccountModel::UserUpdated);
        account.Login(QStringLiteral("demo"), QStringLiteral("demo"));
        return (loggedIn.count() || loggedIn.wait(5000)) && (updated.count() || updated.wait(5000));
    }

    // The next `count` requests to the route answer with the fault.
    void Fault(const QString &route, int httpStatus, std::optional<int> codeError = {}, const QString &error = {},
               int delayMs = 0, int count = 1)
    {
        Standin::FaultInjector::Fault fault;
        fault.route = route;
        fault.remaining = count;
        fault.httpStatus = httpStatus;
        fault.codeError = codeError;
        fault.errorText = error;
        fault.delayMs = delayMs;
        m_server->faults().add(fault);
    }

    // "METHOD path" of every request since the mark.
    [[nodiscard]] QStringList Requests()
    {
        QStringList out;
        for (const auto &entry : m_server->journal().toJson(m_mark)) {
            const QJsonObject o = entry.toObject();
            QString path = o.value(QLatin1String("path")).toString();
            if (path.startsWith(u'/'))
                path.remove(0, 1);
            out << o.value(QLatin1String("method")).toString() + u' ' + path;
        }
        return out;
    }
    [[nodiscard]] QJsonObject LastRequest()
    {
        const QJsonArray entries = m_server->journal().toJson(m_mark);
        return entries.isEmpty() ? QJsonObject() : entries.last().toObject();
    }
    void Mark()
    {
        const QJsonArray entries = m_server->journal().toJson(0);
        m_mark = entries.isEmpty() ? 0 : entries.last().toObject().value(QLatin1String("seq")).toInteger();
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Standin::StandinServer> m_server;
    quint16 m_port = 0;
    qint64 m_mark = 0;
};

// Records the names of the events a model raises, in order.
class EventLog : public QObject
{
public:
    template <class Object, class... Args>
    void Watch(Object *sender, void (Object::*signal)(Args...), const QString &name)
    {
        connect(sender, signal, this, [this, name](Args... args) {
            QStringList parts{name};
            ((parts << Text(args)), ...);
            m_events << parts.join(u':');
        });
    }
    [[nodiscard]] const QStringList &Events() const { return m_events; }
    void Clear() { m_events.clear(); }
    // Waits until `count` events were seen.
    bool WaitFor(qsizetype count, int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (m_events.size() < count && timer.elapsed() < timeoutMs)
            QTest::qWait(5);
        return m_events.size() >= count;
    }

private:
    template <class T> static QString Text(const T &value)
    {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_convertible_v<V, QString>)
            return QString(value);
        else if constexpr (std::is_arithmetic_v<V>)
            return QString::number(value);
        else
            return QStringLiteral("*");
    }
    QStringList m_events;
};
