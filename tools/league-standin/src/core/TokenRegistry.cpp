/*
 * Issues random sign-in tokens and finds the operator id behind each; both work on one in-memory
 * hash, so clear() ends every session at once.
 */
#include "TokenRegistry.h"

#include <QRandomGenerator>

#include <iterator>

namespace Standin {

QString TokenRegistry::issue(qint32 operatorId)
{
    quint32 words[8];
    QRandomGenerator::system()->generate(std::begin(words), std::end(words));
    const QByteArray raw(reinterpret_cast<const char *>(words), sizeof words);
    // 32 random bytes encode to 43 URL-safe characters once the single padding sign is dropped.
    const QString token = QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    m_tokens.insert(token, operatorId);
    return token;
}

std::optional<qint32> TokenRegistry::operatorOf(const QString &token) const
{
    const auto it = m_tokens.constFind(token);
    if (it == m_tokens.constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace Standin
