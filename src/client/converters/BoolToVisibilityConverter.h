#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters {

// A flag to visible (true) or collapsed, as a flag for `visible`; the parameter "Inverce" turns it round.
class BoolToVisibilityConverter : public QObject
{
    Q_OBJECT

public:
    explicit BoolToVisibilityConverter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters
