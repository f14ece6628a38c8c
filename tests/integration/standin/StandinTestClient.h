#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QUrl>

#include <memory>

// Sends one request to the stand-in and waits for its answer (a few seconds at most).
struct StandinAnswer
{
    // Stays 0 when no HTTP answer came, as after a dropped connection or a timeout.
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;

    // A body that is not a JSON object gives an empty object, so later lookups return defaults
    // instead of failing.
    [[nodiscard]] QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    [[nodiscard]] QJsonValue data() const { return json().value(QLatin1String("Data")); }
};

class StandinTestClient
{
public:
    explicit StandinTestClient(QUrl base)
        : m_base(std::move(base))
    {
    }

    void setToken(const QString &token) { m_token = token; }
    [[nodiscard]] QString token() const { return m_token; }

    StandinAnswer send(const QByteArray &verb, const QString &path, const QByteArray &body = {},
                       const QList<QPair<QByteArray, QByteArray>> &headers = {}, int timeoutMs = 10000)
    {
        QNetworkRequest req(m_base.resolved(QUrl(path)));
        req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        if (!body.isEmpty())
            req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=UTF-8"));
        if (!m_token.isEmpty())
            req.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        // Set after the token, so an Authorization header passed in replaces it.
        for (const auto &h : headers)
            req.setRawHeader(h.first, h.second);
        std::unique_ptr<QNetworkReply> reply(m_nam.sendCustomRequest(req, verb, body));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        // A reply that has already finished would not signal again, and waiting would last the
        // full timeout.
        if (!reply->isFinished())
            done.wait(timeoutMs);
        StandinAnswer a;
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.body = reply->readAll();
        a.error = reply->error();
        return a;
    }

    StandinAnswer get(const QString &path) { return send("GET", path); }
    StandinAnswer post(const QString &path, const QByteArray &body) { return send("POST", path, body); }
    StandinAnswer del(const QString &path) { return send("DELETE", path); }

    // Signs in and keeps the token; returns it.
    QString signIn(const QString &login, const QString &password)
    {
        // Clears the old token first, so the request goes out without it and a failed sign-in
        // leaves none behind.
        m_token.clear();
        const QJsonObject body{{QStringLiteral("Username"), login}, {QStringLiteral("Password"), password}};
        const StandinAnswer a = post(QStringLiteral("account/auth"), QJsonDocument(body).toJson(QJsonDocument::Compact));
        m_token = a.data().toObject().value(QLatin1String("Access_token")).toString();
        return m_token;
    }

private:
    QUrl m_base;
    QString m_token;
    QNetworkAccessManager m_nam;
};
