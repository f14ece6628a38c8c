#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters::Chat {

// A message's seconds of life left to the colour of its lifetime bar: up to ThresholdLow the low
// colour, up to ThresholdMedium the medium one, above it (and for anything but a number) the high one.
class ProgressToBrushConverter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor HighThresholdBrush READ HighThresholdBrush WRITE SetHighThresholdBrush NOTIFY BrushesChanged)
    Q_PROPERTY(QColor MediumThresholdBrush READ MediumThresholdBrush WRITE SetMediumThresholdBrush NOTIFY BrushesChanged)
    Q_PROPERTY(QColor LowThresholdBrush READ LowThresholdBrush WRITE SetLowThresholdBrush NOTIFY BrushesChanged)
    Q_PROPERTY(int ThresholdLow READ ThresholdLow CONSTANT)
    Q_PROPERTY(int ThresholdMedium READ ThresholdMedium CONSTANT)

public:
    explicit ProgressToBrushConverter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
    [[nodiscard]] Q_INVOKABLE QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {}) const;

    [[nodiscard]] QColor HighThresholdBrush() const { return m_HighThresholdBrush; }
    void SetHighThresholdBrush(const QColor &value);
    [[nodiscard]] QColor MediumThresholdBrush() const { return m_MediumThresholdBrush; }
    void SetMediumThresholdBrush(const QColor &value);
    [[nodiscard]] QColor LowThresholdBrush() const { return m_LowThresholdBrush; }
    void SetLowThresholdBrush(const QColor &value);
    [[nodiscard]] static int ThresholdLow();
    [[nodiscard]] static int ThresholdMedium();

Q_SIGNALS:
    void BrushesChanged();

private:
    QColor m_HighThresholdBrush;
    QColor m_MediumThresholdBrush;
    QColor m_LowThresholdBrush;
};

} // namespace Kelvane::Client::Converters::Chat
