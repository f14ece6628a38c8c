#pragma once

#include "client/helpers/UI.h"

#include <QMetaMethod>
#include <QObject>
#include <QString>

namespace Kelvane::Client::Model {

// Shared steps of the session models' operations.
class ModelEvents
{
public:
    // A failure's display text: the pattern with the service's message in its placeholder.
    [[nodiscard]] static QString FailureText(const QString &pattern, const QString &message)
    {
        return Helpers::UI::Format(pattern, message.isNull() ? QStringLiteral("") : message);
    }
};

// Ordering of the answers that refill one list. Every request takes a ticket; a good answer is
// applied unless the answer of a newer ticket was applied already, so an older answer that arrives
// late cannot mix in, and a newer request that fails throws no earlier good answer away. A request
// that asks about something else (another championship's list) voids the tickets before it.
class RequestCounter
{
public:
    [[nodiscard]] int Next() { return ++m_last; }
    [[nodiscard]] int Next(int subject)
    {
        if (!m_hasSubject || subject != m_subject) {
            m_hasSubject = true;
            m_subject = subject;
            m_first = m_last + 1;
        }
        return ++m_last;
    }
    // No newer request was made since: a failure of this one is still news.
    [[nodiscard]] bool IsLatest(int ticket) const { return ticket == m_last; }
    // Whether the good answer of this ticket may be applied; if so, it counts as applied.
    [[nodiscard]] bool TryApply(int ticket)
    {
        if (ticket < m_first || ticket <= m_applied)
            return false;
        m_applied = ticket;
        return true;
    }

private:
    int m_last = 0;
    int m_applied = 0;
    int m_first = 0;
    int m_subject = 0;
    bool m_hasSubject = false;
};

} // namespace Kelvane::Client::Model
