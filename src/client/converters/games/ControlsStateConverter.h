#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters::Games {

// What QML sees of every state converter: Convert gives whether a value is the converter's
// ValidState. The per-enum classes below it only name the type.
class ControlsStateConverter : public QObject
{
    Q_OBJECT

public:
    explicit ControlsStateConverter(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    [[nodiscard]] Q_INVOKABLE virtual QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const = 0;
    [[nodiscard]] Q_INVOKABLE QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {}) const
    {
        Q_UNUSED(value);
        Q_UNUSED(parameter);
        return {};
    }

Q_SIGNALS:
    void ValidStateChanged();
};

} // namespace Kelvane::Client::Converters::Games
