#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters::Formatters {

// A value's text in capitals by the rules of the fixed culture; nothing gives the empty text.
class UppercaseFormatter : public QObject
{
    Q_OBJECT

public:
    explicit UppercaseFormatter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters::Formatters
