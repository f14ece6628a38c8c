#pragma once

#include <QObject>
#include <QVariant>
#include <QColor>

namespace Kelvane::Client::Converters {

// The fault marker: red, nearly opaque for true, faint for false, full for anything else.
class TennisFaultToBrushConverter : public QObject
{
    Q_OBJECT

public:
    explicit TennisFaultToBrushConverter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters
