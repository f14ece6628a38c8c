#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>

class QNetworkAccessManager;
class QNetworkRequest;

namespace Kelvane::Platform {

// Sends a request that goes out exactly once, whatever its connection does on the way.
//
// Qt's HTTP/1.1 layer sends a request again, on a new connection, when its connection closes before
// the first byte of the answer (up to three times), for a POST as for a GET: the service may have
// run it each time. Before such a resend the layer rewinds the request's upload data, and it gives
// the request up (ContentReSendError) when that data cannot be rewound. So every request sent here
// carries its body (an empty one for a GET or DELETE, sent as "Content-Length: 0") in a device that
// refuses to rewind, unbuffered, with its length given. The request keeps to HTTP/1.1: an HTTP/2
// connection that is going away would hold the requests queued on it unsent until they time out.
//
// `verb` is "GET", "POST" or "DELETE"; the reply belongs to the caller.
[[nodiscard]] QNetworkReply *SendOnce(QNetworkAccessManager &manager, QNetworkRequest request,
                                      const QByteArray &verb, const QByteArray &body);

// Whether a reply ended by a failure of its connection or of the network (the request may not have
// been sent, or its answer came short), as opposed to an answer whose HTTP status is a failure.
[[nodiscard]] bool IsNetworkFailure(QNetworkReply::NetworkError error);

// Whether the request may have reached the server while its whole answer did not come back: the
// connection closed before the answer ended, or the answer did not come in time. The server's state
// is then unknown to the sender.
[[nodiscard]] bool IsAnswerMissing(QNetworkReply::NetworkError error);

// The cause of a network failure as the operator reads it: the network layer's message, and
// "Connection closed" for a request that the layer was kept from sending again.
[[nodiscard]] QString NetworkFailureText(const QNetworkReply &reply);

} // namespace Kelvane::Platform
