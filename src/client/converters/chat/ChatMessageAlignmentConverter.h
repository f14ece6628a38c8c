#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters::Chat {

// A direction flag to a horizontal alignment: true to the right (outgoing), false to the left,
// anything else centred.
class ChatMessageAlignmentConverter : public QObject
{
    Q_OBJECT

public:
    explicit ChatMessageAlignmentConverter(QObject *parent = nullptr);

    // A Qt::Alignment value.
    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
    [[nodiscard]] Q_INVOKABLE QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters::Chat
