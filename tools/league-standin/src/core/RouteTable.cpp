/*
 * Finds the action for a request by comparing path segments one by one with patterns that add()
 * has split at the slashes. dispatch() scans the routes in the order they were added, and the
 * first full match wins. Near misses are only remembered during the scan and decide the error
 * reply if no route matches.
 */
#include "RouteTable.h"

namespace Standin {

namespace {
const QString kId = QStringLiteral("{}");

StandinReply methodNotAllowed()
{
    StandinReply r;
    r.httpStatus = 405;
    r.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    r.body = QByteArrayLiteral("method not allowed");
    return r;
}
} // namespace

std::optional<qint32> parseInt32(const QString &text)
{
    // The longest 32-bit value, -2147483648, has 11 characters.
    if (text.isEmpty() || text.size() > 11)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // isDigit() also accepts digits of other scripts, hence the ASCII test. A minus counts
        // only in first place and with something after it.
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && c == QLatin1Char('-') && text.size() > 1))
            return std::nullopt;
    }
    bool ok = false;
    const qint32 v = text.toInt(&ok);
    // Ten digits can still overflow: 2147483648 fails here.
    if (!ok)
        return std::nullopt;
    return v;
}

void RouteTable::add(const QString &method, const QString &pattern, Action action)
{
    m_routes.push_back(Route{method, pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts), std::move(action)});
}

std::optional<StandinReply> RouteTable::dispatch(const StandinRequest &request) const
{
    bool otherVerb = false;
    bool badId = false;
    const Route *hit = nullptr;
    PathIds hitIds;

    for (const Route &route : m_routes) {
        if (route.segments.size() != request.path.size())
            continue;
        bool literalsMatch = true;
        bool idsOk = true;
        PathIds ids;
        for (qsizetype i = 0; i < route.segments.size(); ++i) {
            const QString &want = route.segments.at(i);
            const QString &got = request.path.at(i);
            if (want == kId) {
                const auto id = parseInt32(got);
                if (id)
                    ids.append(*id);
                else
                    idsOk = false;
            } else if (want != got) {
                literalsMatch = false;
                break;
            }
        }
        if (!literalsMatch)
            continue;
        // The scan goes on, because a later route may have a literal here: "teams/list" fails
        // "teams/{}" but can still match a route "teams/list".
        if (!idsOk) {
            badId = true;
            continue;
        }
        if (route.method != request.method) {
            otherVerb = true;
            continue;
        }
        hit = &route;
        hitIds = ids;
        break;
    }

    if (hit)
        return hit->action(request, hitIds);
    // A path that fits with another verb outranks one with a bad id, so 405 is tested before 400.
    if (otherVerb)
        return methodNotAllowed();
    if (badId)
        return StandinReply::badRequest(QStringLiteral("an id in the path is not an integer"));
    return std::nullopt;
}

} // namespace Standin
