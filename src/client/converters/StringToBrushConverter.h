#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters {

// A colour text to its colour; anything else, or a text that is not a colour, gives transparent.
class StringToBrushConverter : public QObject
{
    Q_OBJECT

public:
    explicit StringToBrushConverter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace Kelvane::Client::Converters
