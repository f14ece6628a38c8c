#pragma once

#include "StandinRequest.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace Standin {

// The integer path segments that a route pattern captured, in path order.
using PathIds = QList<qint32>;

// Matches a request's verb and path segments against patterns such as "championships/{}/teams/{}/add",
// where "{}" stands for a 32-bit integer segment.
class RouteTable
{
public:
    using Action = std::function<StandinReply(const StandinRequest &, const PathIds &)>;

    void add(const QString &method, const QString &pattern, Action action);

    // nothing: no pattern has this shape. Otherwise the action's reply, HTTP 405 for a known path
    // with another verb, or HTTP 400 for a known path whose id segment is not an integer.
    [[nodiscard]] std::optional<StandinReply> dispatch(const StandinRequest &request) const;

private:
    struct Route
    {
        QString method;
        QStringList segments;
        Action action;
    };
    std::vector<Route> m_routes;
};

// A 32-bit integer from a path segment or query value: plain decimal digits with an optional minus sign.
std::optional<qint32> parseInt32(const QString &text);

} // namespace Standin
