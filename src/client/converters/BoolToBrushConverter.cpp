/*
 * Picks a colour for a flag and announces colour changes so that bindings can be evaluated again.
 */
#include "client/converters/BoolToBrushConverter.h"

namespace Kelvane::Client::Converters {

BoolToBrushConverter::BoolToBrushConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant BoolToBrushConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    // The type is checked first, so the number 0 or the text "false" counts as active.
    if (value.metaType() == QMetaType::fromType<bool>() && !value.toBool())
        return m_InactiveBrush;
    return m_ActiveBrush;
}

// One-way: the result is false whatever colour comes in.
QVariant BoolToBrushConverter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return false;
}

void BoolToBrushConverter::SetActiveBrush(const QColor &value)
{
    m_ActiveBrush = value;
    Q_EMIT BrushesChanged();
}

void BoolToBrushConverter::SetInactiveBrush(const QColor &value)
{
    m_InactiveBrush = value;
    Q_EMIT BrushesChanged();
}

} // namespace Kelvane::Client::Converters
