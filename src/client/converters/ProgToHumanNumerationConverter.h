#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters {

// A zero-based index to its one-based text; anything else passes unchanged.
class ProgToHumanNumerationConverter : public QObject
{
    Q_OBJECT

public:
    explicit ProgToHumanNumerationConverter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters
