#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters::Formatters {

// A caption followed by ":" (once); nothing and the empty text stay empty.
class ColonFormatter : public QObject
{
    Q_OBJECT

public:
    explicit ColonFormatter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;

    [[nodiscard]] static QString WithEnding(const QVariant &value, QChar ending);
};

} // namespace Kelvane::Client::Converters::Formatters
