/*
 * Turns control forms into faults, keeps them in the order they came and hands them out to
 * matching requests until their counts run out. The checking is done in fromJson, while add stores
 * what it is given. A request uses up one count of the first fault that matches it, so the order
 * of adding decides which failure comes first.
 */
#include "FaultInjector.h"

#include <cmath>

namespace Standin {

namespace {
constexpr int kMaxDelayMs = 120000;

// Accepts 2 and 2.0 but not 2.5 or the text "2". On failure the target stays untouched.
bool wholeNumber(const QJsonValue &v, int lo, int hi, int *out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined.
    if (!(d >= lo && d <= hi) || std::trunc(d) != d)
        return false;
    *out = static_cast<int>(d);
    return true;
}
} // namespace

std::optional<FaultInjector::Fault> FaultInjector::fromJson(const QJsonObject &o, QString *error)
{
    auto bad = [error](const QString &why) {
        if (error)
            *error = why;
        return std::optional<Fault>();
    };
    Fault f;
    const QJsonValue route = o.value(QLatin1String("route"));
    if (!route.isString() || route.toString().isEmpty())
        return bad(QStringLiteral("\"route\" must be a non-empty text"));
    f.route = route.toString();
    // Routes are compared with paths that have no leading slash, so "/a/b" is stored as "a/b".
    while (f.route.startsWith(QLatin1Char('/')))
        f.route.remove(0, 1);
    if (o.contains(QLatin1String("method"))) {
        if (!o.value(QLatin1String("method")).isString())
            return bad(QStringLiteral("\"method\" must be a text"));
        // The comparison in matches is exact, so "post" has to become "POST" here.
        f.method = o.value(QLatin1String("method")).toString().toUpper();
    }
    // This and the checks below follow one pattern: an absent key keeps the default from Fault,
    // here one use, and a present key must be valid.
    if (o.contains(QLatin1String("count")) && !wholeNumber(o.value(QLatin1String("count")), 1, 1000000, &f.remaining))
        return bad(QStringLiteral("\"count\" must be a whole number from 1"));
    if (o.contains(QLatin1String("delayMs")) && !wholeNumber(o.value(QLatin1String("delayMs")), 0, kMaxDelayMs, &f.delayMs))
        return bad(QStringLiteral("\"delayMs\" must be a whole number from 0 to 120000"));
    if (o.contains(QLatin1String("status")) && !wholeNumber(o.value(QLatin1String("status")), 100, 599, &f.httpStatus))
        return bad(QStringLiteral("\"status\" must be an HTTP status"));
    if (o.contains(QLatin1String("body"))) {
        const QString b = o.value(QLatin1String("body")).toString();
        if (b == QLatin1String("malformed"))
            f.body = BodyFault::Malformed;
        else if (b == QLatin1String("empty"))
            f.body = BodyFault::Empty;
        else if (b == QLatin1String("cut"))
            f.body = BodyFault::Cut;
        else
            return bad(QStringLiteral("\"body\" must be \"malformed\", \"empty\" or \"cut\""));
    }
    if (o.contains(QLatin1String("drop"))) {
        const QString d = o.value(QLatin1String("drop")).toString();
        if (d == QLatin1String("beforeRoute"))
            f.drop = DropFault::BeforeRoute;
        else if (d == QLatin1String("afterRoute"))
            f.drop = DropFault::AfterRoute;
        else
            return bad(QStringLiteral("\"drop\" must be \"beforeRoute\" or \"afterRoute\""));
        // The code error is tested by its key, because its value is read only further down. A
        // delay may still go with a drop.
        if (f.httpStatus != 0 || f.body != BodyFault::None || o.contains(QLatin1String("codeError")))
            return bad(QStringLiteral("a dropped connection has no status, body or codeError"));
    }
    if (o.contains(QLatin1String("codeError"))) {
        int code = 0;
        if (!wholeNumber(o.value(QLatin1String("codeError")), -2147483647, 2147483647, &code))
            return bad(QStringLiteral("\"codeError\" must be a whole number"));
        // Zero is a valid code, which is why the field is an optional and not a number with 0 for
        // none.
        f.codeError = code;
        f.errorText = o.value(QLatin1String("error")).toString();
    }
    if (o.contains(QLatin1String("itemErrors"))
        && !wholeNumber(o.value(QLatin1String("itemErrors")), 1, 1000000, &f.itemErrors))
        return bad(QStringLiteral("\"itemErrors\" must be a whole number from 1"));
    // Refuses a form that would have no effect, such as a route with only a count. Cut and a drop
    // after the route are tested by name because replacesAnswer is false for them.
    if (!f.replacesAnswer() && f.delayMs == 0 && f.itemErrors == 0 && f.drop == DropFault::None
        && f.body != BodyFault::Cut)
        return bad(QStringLiteral("a fault needs one of delayMs, status, body, codeError, itemErrors or drop"));
    return f;
}

void FaultInjector::add(const Fault &fault)
{
    m_faults.push_back(fault);
}

// The slash keeps a prefix to whole path segments: route "a/b" matches "a/b" and "a/b/7" but not
// "a/bc". Route "a/b/" matches "a/b/7" but not "a/b".
bool FaultInjector::matches(const Fault &fault, const QString &method, const QString &path)
{
    if (!fault.method.isEmpty() && fault.method != method)
        return false;
    if (fault.route == QLatin1String("*"))
        return true;
    if (path == fault.route)
        return true;
    if (fault.route.endsWith(QLatin1Char('/')))
        return path.startsWith(fault.route);
    return path.startsWith(fault.route + QLatin1Char('/'));
}

// With two faults on one route, the first with a count of 2, requests one and two get the first
// fault and request three gets the second.
std::optional<FaultInjector::Fault> FaultInjector::take(const QString &method, const QString &path)
{
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (!matches(*it, method, path))
            continue;
        // Copied first, because the erase below destroys the stored fault and ends the iterator's
        // validity.
        Fault hit = *it;
        if (--it->remaining <= 0)
            m_faults.erase(it);
        return hit;
    }
    return std::nullopt;
}

QJsonArray FaultInjector::toJson() const
{
    QJsonArray out;
    for (const Fault &f : m_faults) {
        QJsonObject o;
        o.insert(QStringLiteral("route"), f.route);
        o.insert(QStringLiteral("method"), f.method);
        // Gives the uses that are left, not the count first asked for; a used-up fault is no
        // longer in the list.
        o.insert(QStringLiteral("count"), f.remaining);
        o.insert(QStringLiteral("delayMs"), f.delayMs);
        o.insert(QStringLiteral("status"), f.httpStatus);
        o.insert(QStringLiteral("body"), f.body == BodyFault::Malformed ? QStringLiteral("malformed")
                                         : f.body == BodyFault::Empty   ? QStringLiteral("empty")
                                         : f.body == BodyFault::Cut     ? QStringLiteral("cut")
                                                                        : QString());
        if (f.drop != DropFault::None)
            o.insert(QStringLiteral("drop"), f.drop == DropFault::BeforeRoute ? QStringLiteral("beforeRoute")
                                                                              : QStringLiteral("afterRoute"));
        // Tests whether a code is set and not its value, so a code of 0 is listed too.
        if (f.codeError) {
            o.insert(QStringLiteral("codeError"), *f.codeError);
            o.insert(QStringLiteral("error"), f.errorText);
        }
        if (f.itemErrors)
            o.insert(QStringLiteral("itemErrors"), f.itemErrors);
        out.append(o);
    }
    return out;
}

} // namespace Standin
