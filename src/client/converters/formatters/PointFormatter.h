#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters::Formatters {

// As ColonFormatter with "." in place of ":".
class PointFormatter : public QObject
{
    Q_OBJECT

public:
    explicit PointFormatter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters::Formatters
