#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters::Formatters {

// Whole seconds to "mm:ss" of the span; anything else counts as 0.
class GameTimeFormatter : public QObject
{
    Q_OBJECT

public:
    explicit GameTimeFormatter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
    [[nodiscard]] Q_INVOKABLE QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters::Formatters
