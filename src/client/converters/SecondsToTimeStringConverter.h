#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters {

// A whole number of seconds (an integer, or a number without a fraction) to "mm:ss" of the span
// (total minutes, no sign); anything else gives "0".
class SecondsToTimeStringConverter : public QObject
{
    Q_OBJECT

public:
    explicit SecondsToTimeStringConverter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
    [[nodiscard]] Q_INVOKABLE QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters
