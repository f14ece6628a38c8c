/*
 * Maps the type and truth of one value to an alignment number, without any state.
 */
#include "client/converters/chat/ChatMessageAlignmentConverter.h"

namespace Kelvane::Client::Converters::Chat {

ChatMessageAlignmentConverter::ChatMessageAlignmentConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant ChatMessageAlignmentConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    // The type is tested first, as toBool would turn a missing value into false and so place it
    // left.
    if (value.metaType() != QMetaType::fromType<bool>())
        return int(Qt::AlignHCenter);
    // The cast makes the variant hold a plain int and not a Qt enum type.
    return int(value.toBool() ? Qt::AlignRight : Qt::AlignLeft);
}

QVariant ChatMessageAlignmentConverter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return false;
}

} // namespace Kelvane::Client::Converters::Chat
