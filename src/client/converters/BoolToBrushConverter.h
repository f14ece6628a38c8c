/*
 * A QObject converter for QML that holds two colours and returns one of them from Convert; setting
 * either colour emits the shared change signal.
 */
#pragma once

#include <QObject>
#include <QVariant>
#include <QColor>

namespace Kelvane::Client::Converters {

// A flag to one of two colours: false gives InactiveBrush; true, nothing and anything else ActiveBrush.
class BoolToBrushConverter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor ActiveBrush READ ActiveBrush WRITE SetActiveBrush NOTIFY BrushesChanged)
    Q_PROPERTY(QColor InactiveBrush READ InactiveBrush WRITE SetInactiveBrush NOTIFY BrushesChanged)

public:
    explicit BoolToBrushConverter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
    [[nodiscard]] Q_INVOKABLE QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {}) const;

    [[nodiscard]] QColor ActiveBrush() const { return m_ActiveBrush; }
    void SetActiveBrush(const QColor &value);
    [[nodiscard]] QColor InactiveBrush() const { return m_InactiveBrush; }
    void SetInactiveBrush(const QColor &value);

Q_SIGNALS:
    // Notifies for both properties, so setting one colour also re-evaluates bindings that read the
    // other.
    void BrushesChanged();

private:
    // A default QColor is invalid, so Convert returns an invalid colour until this one is set.
    QColor m_ActiveBrush;
    QColor m_InactiveBrush;
};

} // namespace Kelvane::Client::Converters
