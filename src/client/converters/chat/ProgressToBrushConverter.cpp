/*
 * Sorts the remaining seconds into three bands and returns the colour held for the band. The
 * limits come from the chat settings, the colours from the setters. The bands hold only while the
 * low limit is below the medium one.
 */
#include "client/converters/chat/ProgressToBrushConverter.h"

#include "client/settings/Chat.h"

namespace Kelvane::Client::Converters::Chat {

ProgressToBrushConverter::ProgressToBrushConverter(QObject *parent)
    : QObject(parent)
{
}

int ProgressToBrushConverter::ThresholdLow()
{
    return Settings::Chat::MessageLifetimeThresholdLow;
}

int ProgressToBrushConverter::ThresholdMedium()
{
    return Settings::Chat::MessageLifetimeThresholdMedium;
}

QVariant ProgressToBrushConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    // A missing value is caught here, as toInt would make it 0 and it could then show as nearly
    // expired.
    if (value.metaType() != QMetaType::fromType<int>())
        return m_HighThresholdBrush;
    const int left = value.toInt();
    // The low limit has to be tested first, since a value under it passes the medium test too.
    // With limits of 5 and 15, for example, 5 gives low, 6 and 15 medium, and 16 high.
    if (left <= ThresholdLow())
        return m_LowThresholdBrush;
    if (left <= ThresholdMedium())
        return m_MediumThresholdBrush;
    return m_HighThresholdBrush;
}

QVariant ProgressToBrushConverter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return 0;
}

void ProgressToBrushConverter::SetHighThresholdBrush(const QColor &value)
{
    m_HighThresholdBrush = value;
    // One signal serves all three colours, so setting one makes the bindings on the others read
    // again too.
    Q_EMIT BrushesChanged();
}

void ProgressToBrushConverter::SetMediumThresholdBrush(const QColor &value)
{
    m_MediumThresholdBrush = value;
    Q_EMIT BrushesChanged();
}

void ProgressToBrushConverter::SetLowThresholdBrush(const QColor &value)
{
    m_LowThresholdBrush = value;
    Q_EMIT BrushesChanged();
}

} // namespace Kelvane::Client::Converters::Chat
