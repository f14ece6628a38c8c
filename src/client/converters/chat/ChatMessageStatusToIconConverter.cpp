/*
 * Chooses between two icon names that are set from outside and held as members. Convert reads the
 * names held at the moment of the call, so both have to be set before it can give an icon.
 */
#include "client/converters/chat/ChatMessageStatusToIconConverter.h"

namespace Kelvane::Client::Converters::Chat {

ChatMessageStatusToIconConverter::ChatMessageStatusToIconConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant ChatMessageStatusToIconConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    // A missing value must not reach toInt, which would give 0 and so the sent icon.
    if (value.metaType() != QMetaType::fromType<int>())
        return QStringLiteral("");
    return value.toInt() == 1 ? m_ReadedStatusIcon : m_SentStatusIcon;
}

QVariant ChatMessageStatusToIconConverter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return 0;
}

void ChatMessageStatusToIconConverter::SetSentStatusIcon(const QString &value)
{
    // The name is stored before the signal goes out, so a listener that reads it back gets the new
    // one.
    m_SentStatusIcon = value;
    Q_EMIT IconsChanged();
}

void ChatMessageStatusToIconConverter::SetReadedStatusIcon(const QString &value)
{
    m_ReadedStatusIcon = value;
    Q_EMIT IconsChanged();
}

} // namespace Kelvane::Client::Converters::Chat
