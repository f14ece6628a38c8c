#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace Standin {

// Failures that tests ask for: each applies to the next `count` requests whose path matches its route.
class FaultInjector
{
public:
    // Cut: the route runs and its answer goes with its whole Content-Length but half its body, then
    // the connection closes.
    enum class BodyFault { None, Malformed, Empty, Cut };
    // The connection closes without an answer: before the route runs (it changes nothing), or after.
    enum class DropFault { None, BeforeRoute, AfterRoute };

    struct Fault
    {
        QString route;          // path below the root without query: equal, or a prefix ending at "/"; "*" = any
        QString method;         // empty = any verb
        int remaining = 1;
        int delayMs = 0;
        int httpStatus = 0;     // 0 = the route's own status
        BodyFault body = BodyFault::None;
        std::optional<int> codeError;
        QString errorText;
        int itemErrors = 0;     // bulk route: the route runs, but its first N items are refused
        DropFault drop = DropFault::None;

        // Whether the route still runs (a delay, a drop after it and a cut answer let it); otherwise
        // the fault is the answer.
        [[nodiscard]] bool replacesAnswer() const
        {
            return httpStatus != 0 || (body != BodyFault::None && body != BodyFault::Cut) || codeError.has_value()
                || drop == DropFault::BeforeRoute;
        }
    };

    // Reads a fault from its control form; nothing when the form is not valid (why in `error`).
    static std::optional<Fault> fromJson(const QJsonObject &o, QString *error);

    void add(const Fault &fault);
    void clear() { m_faults.clear(); }
    // The first fault that matches, used up by one; nothing when none does.
    std::optional<Fault> take(const QString &method, const QString &path);
    [[nodiscard]] QJsonArray toJson() const;

private:
    static bool matches(const Fault &fault, const QString &method, const QString &path);
    std::vector<Fault> m_faults;
};

} // namespace Standin
