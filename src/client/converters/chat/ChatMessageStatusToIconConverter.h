#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace Kelvane::Client::Converters::Chat {

// A message's status to the icon of its row: 1 (read) gives ReadedStatusIcon, any other number
// SentStatusIcon, anything else the empty icon name.
class ChatMessageStatusToIconConverter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString SentStatusIcon READ SentStatusIcon WRITE SetSentStatusIcon NOTIFY IconsChanged)
    Q_PROPERTY(QString ReadedStatusIcon READ ReadedStatusIcon WRITE SetReadedStatusIcon NOTIFY IconsChanged)

public:
    explicit ChatMessageStatusToIconConverter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
    [[nodiscard]] Q_INVOKABLE QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {}) const;

    [[nodiscard]] QString SentStatusIcon() const { return m_SentStatusIcon; }
    void SetSentStatusIcon(const QString &value);
    [[nodiscard]] QString ReadedStatusIcon() const { return m_ReadedStatusIcon; }
    void SetReadedStatusIcon(const QString &value);

Q_SIGNALS:
    void IconsChanged();

private:
    QString m_SentStatusIcon;
    QString m_ReadedStatusIcon;
};

} // namespace Kelvane::Client::Converters::Chat
