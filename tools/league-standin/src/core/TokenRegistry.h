#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace Standin {

// The bearer tokens handed out at sign-in, each bound to its operator's id.
class TokenRegistry
{
public:
    // A new unguessable token for the operator.
    QString issue(qint32 operatorId);
    [[nodiscard]] std::optional<qint32> operatorOf(const QString &token) const;
    void clear() { m_tokens.clear(); }

private:
    QHash<QString, qint32> m_tokens;
};

} // namespace Standin
