#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters::Formatters {

// An integer id as "#{0}"; anything else as its own text.
class IDFormatter : public QObject
{
    Q_OBJECT

public:
    explicit IDFormatter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters::Formatters
