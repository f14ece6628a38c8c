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

// Newest-request-wins bookkeeping of one list: every load takes a ticket; only the answer of the
// last ticket handed out is applied, so an older answer that arrives late cannot mix in.
class RequestCounter
{
public:
    [[nodiscard]] int Next() { return ++m_last; }
    [[nodiscard]] bool IsLatest(int ticket) const { return ticket == m_last; }

private:
    int m_last = 0;
};

} // namespace Kelvane::Client::Model
