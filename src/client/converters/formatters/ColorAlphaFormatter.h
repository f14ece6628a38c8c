#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>


namespace Kelvane::Client::Converters::Formatters {

// Colour texts to colours and back; the text written back carries no alpha ("#RRGGBB").
class ColorAlphaFormatter : public QObject
{
    Q_OBJECT

public:
    explicit ColorAlphaFormatter(QObject *parent = nullptr);

    // A text gives its colour (transparent when it is not one); any other value passes unchanged.
    [[nodiscard]] Q_INVOKABLE static QVariant Convert(const QVariant &value);
    // A colour gives "#RRGGBB" in upper case; any other value passes unchanged.
    [[nodiscard]] Q_INVOKABLE static QVariant ConvertBack(const QVariant &value);
    [[nodiscard]] Q_INVOKABLE static bool IsColorText(const QString &text);
};

} // namespace Kelvane::Client::Converters::Formatters
