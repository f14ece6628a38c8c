#pragma once

#include "api/datacontract/APIResponse.h"
#include "api/enums/ErrorType.h"
#include "api/http/CredentialMask.h"
#include "api/http/HttpJsonContent.h"
#include "api/json/JsonCodec.h"
#include "utils/logging/model/HttpRequestLogMessage.h"

#include <QByteArray>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <source_location>

class QNetworkAccessManager;

namespace Kelvane::Api::Http {

// The one HTTP/JSON transport to the league service. Every outcome becomes an envelope (or, for a
// success answer with an empty or null body, no envelope); nothing is thrown to the caller, and every
// request writes one record on the "http" logger.
//
// Answers are std::optional<APIResponse<T>>, always present from this transport. A failure envelope's
// Error names the cause: the network's message, "HTTP <code> <reason>" for a status outside 2xx,
// "Empty answer" for a success without a body (or the JSON null), "Unreadable answer: <parse
// error>" for a body that is not an envelope. The body of a status outside 2xx is never read. The
// request's record logs the envelope the caller gets (the service's as read, or the failure
// envelope; nothing for an empty body) and, where one was raised, the failure as its exception.
class APIHttpClient : public QObject
{
    Q_OBJECT

public:
    template <class T>
    using Answer = std::optional<DataContract::APIResponse<T>>;

    // Lives for the whole process; created by the first reader (always on the GUI thread).
    [[nodiscard]] static APIHttpClient *Instance();

    // The service's base address. Accepted: https, or http to a loopback host (the local stand-in);
    // a missing trailing "/" is added. Anything else is refused (false) and leaves the address unset,
    // so that requests fail without being sent.
    [[nodiscard]] static QUrl ServiceUrl();
    static bool SetServiceUrl(const QUrl &url);

    // A null or empty token removes the Authorization header from later requests.
    void SetAuthToken(const QString &token);

    // A request that gets no data for this long fails (30 s unless changed).
    void SetTransferTimeout(std::chrono::milliseconds timeout);
    [[nodiscard]] std::chrono::milliseconds TransferTimeout() const { return m_transferTimeout; }

    // Every POST and DELETE, and a GET sent with GetCommandAsync, goes out exactly once, whatever its
    // connection does on the way; a plain GET only reads, and the network layer may send it again
    // when its connection closes before the answer. When the connection ends before the whole
    // answer (or no answer comes in time), the envelope's AnswerMissing is set: the service may have
    // run the request.
    template <class T>
    QCoro::Task<Answer<T>> GetAsync(QString relativePath, QString sender)
    {
        return Run<T>(Verb::Get, std::move(relativePath), std::nullopt, std::nullopt, std::move(sender),
                      std::source_location::current());
    }

    // A GET that changes the game on the service (a take-over, an undo, a completion).
    template <class T>
    QCoro::Task<Answer<T>> GetCommandAsync(QString relativePath, QString sender)
    {
        return Run<T>(Verb::GetCommand, std::move(relativePath), std::nullopt, std::nullopt, std::move(sender),
                      std::source_location::current());
    }

    // A body of std::nullptr_t (or an empty std::optional / shared_ptr) is sent as the JSON text null.
    template <class TBody, class T>
    QCoro::Task<Answer<T>> PostAsync(QString relativePath, TBody body, QString sender)
    {
        std::optional<QByteArray> bytes;
        std::optional<QJsonValue> logged;
        QString failure;
        try {
            bytes = HttpJsonContent(QString::fromUtf8(Json::WriteBytes(body))).Bytes();
            logged = LoggedBody(body);
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        } catch (...) {
            failure = QStringLiteral("The request body could not be written");
        }
        if (!bytes)
            return Fail<T>(Verb::Post, std::move(relativePath), std::move(failure), std::move(sender),
                           std::source_location::current());
        return Run<T>(Verb::Post, std::move(relativePath), std::move(bytes), std::move(logged),
                      std::move(sender), std::source_location::current());
    }

    template <class T>
    QCoro::Task<Answer<T>> DeleteAsync(QString relativePath, QString sender)
    {
        return Run<T>(Verb::Delete, std::move(relativePath), std::nullopt, std::nullopt,
                      std::move(sender), std::source_location::current());
    }

Q_SIGNALS:
    // Raised once per 401 answer, after the token has been removed and before the caller resumes.
    void Unauthorized();

private:
    enum class Verb { Get, GetCommand, Post, Delete };

    // What came back from one exchange, before the answer is read.
    struct Exchange
    {
        int HttpCode = 0;
        QString Reason;
        QByteArray Body;
        bool Success = false;
        std::optional<QString> Failure;
        // The request may have reached the service, but its whole answer did not come.
        bool AnswerMissing = false;
        qint64 ElapsedMS = 0;
    };

    struct LogRecord
    {
        Verb Method = Verb::Get;
        QString Sender;
        QString URL;
        std::optional<QJsonValue> RequestData;
        std::function<std::optional<QJsonValue>()> ResponseDataLater;
        qint64 ElapsedMS = 0;
        QString Status;
        int HttpCode = 0;
        std::optional<QString> Failure;
        // The transport operation that sent the request.
        std::source_location Caller;
    };

    APIHttpClient();

    QCoro::Task<Exchange> SendAsync(Verb verb, QString relativePath, std::optional<QByteArray> body);
    static void WriteLog(const LogRecord &record);
    // "HTTP 500 Internal Server Error".
    static QString StatusText(const Exchange &exchange);
    static bool IsSignIn(const QString &sender);
    // What the record says of a request whose answer did not come.
    static QString AnswerMissingText(const QString &cause);
    // Exchanges logged without their bodies: the sign-in (credentials) and the chat (what the
    // operators write to each other).
    static bool IsBodyPrivate(const QString &relativePath, const QString &sender);
    static bool IsChat(const QString &relativePath);
    // The envelope the caller gets, as the record's response_data: written as JSON on the logging
    // worker from a copy (the answer's texts and lists are shared, not copied), credentials masked.
    template <class T>
    static void LogAnswer(LogRecord &record, const DataContract::APIResponse<T> &answer)
    {
        record.ResponseDataLater = Utils::Logging::Model::WrittenOnce(
            [answer]() -> std::optional<QJsonValue> { return MaskCredentials(Json::WriteForLog(answer)); });
    }

    // A chat answer's record keeps the envelope's outcome (a refusal must not read as a success)
    // but never its payload, which holds the messages.
    template <class T>
    static void LogOutcomeOnly(LogRecord &record, const DataContract::APIResponse<T> &answer)
    {
        DataContract::APIResponse<QJsonValue> outcome;
        outcome.Status = answer.Status;
        outcome.Error = answer.Error;
        outcome.ErrorCode = answer.ErrorCode;
        LogAnswer(record, outcome);
    }

    template <class TBody>
    static std::optional<QJsonValue> LoggedBody(const TBody &body)
    {
        const QJsonValue json = Json::WriteForLog(body);
        if (json.isNull() || json.isUndefined())
            return std::nullopt;
        return MaskCredentials(json);
    }

    template <class T>
    static DataContract::APIResponse<T> FailureEnvelope(const QString &message)
    {
        DataContract::APIResponse<T> envelope;
        envelope.Status = QStringLiteral("Error");
        envelope.Error = message;
        envelope.ErrorCode = Enums::ErrorType::Any;
        return envelope;
    }

    template <class T>
    QCoro::Task<Answer<T>> Run(Verb verb, QString relativePath, std::optional<QByteArray> body,
                               std::optional<QJsonValue> loggedBody, QString sender, std::source_location caller)
    {
        Answer<T> result;
        std::optional<QString> failure;
        Exchange exchange;
        try {
            exchange = co_await SendAsync(verb, relativePath, std::move(body));
            failure = exchange.Failure;
            if (!failure && exchange.Success) {
                QString error;
                result = Json::ReadBytes<DataContract::APIResponse<T>>(exchange.Body, &error);
                if (!error.isEmpty())
                    failure = QStringLiteral("Unreadable answer: ") + error;
            }
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        } catch (...) {
            failure = QStringLiteral("Unknown failure");
        }
        // A success without a body (or the JSON null) leaves nothing to log.
        const bool empty = !failure && exchange.Success && !result;
        // Every failure names its cause, so that no message ends in an empty text.
        if (failure) {
            result = FailureEnvelope<T>(*failure);
            if (exchange.AnswerMissing) {
                result->AnswerMissing = true;
                failure = AnswerMissingText(*failure);
            }
        }
        else if (!exchange.Success)
            result = FailureEnvelope<T>(StatusText(exchange));
        else if (!result)
            result = FailureEnvelope<T>(QStringLiteral("Empty answer"));

        LogRecord record;
        record.Method = verb;
        record.Sender = sender;
        record.URL = relativePath;
        record.ElapsedMS = exchange.ElapsedMS;
        record.Status = exchange.Reason;
        record.HttpCode = exchange.HttpCode;
        record.Failure = failure;
        record.Caller = caller;
        if (!IsBodyPrivate(relativePath, sender)) {
            record.RequestData = std::move(loggedBody);
            if (!empty)
                LogAnswer(record, *result);
        } else if (IsChat(relativePath) && !empty) {
            LogOutcomeOnly(record, *result);
        }
        WriteLog(record);
        co_return result;
    }

    // The body could not be written: nothing is sent.
    template <class T>
    QCoro::Task<Answer<T>> Fail(Verb verb, QString relativePath, QString failure, QString sender,
                                std::source_location caller)
    {
        Answer<T> result = FailureEnvelope<T>(failure);
        LogRecord record;
        record.Method = verb;
        record.Sender = sender;
        record.URL = relativePath;
        record.Failure = failure;
        record.Caller = caller;
        if (!IsBodyPrivate(relativePath, sender))
            LogAnswer(record, *result);
        else if (IsChat(relativePath))
            LogOutcomeOnly(record, *result);
        WriteLog(record);
        co_return result;
    }

    QNetworkAccessManager *Manager();
    // Run as the application object goes.
    static void CloseAtQuit();

    QNetworkAccessManager *m_manager = nullptr;
    QByteArray m_authorization;
    std::chrono::milliseconds m_transferTimeout{30000};
};

} // namespace Kelvane::Api::Http
