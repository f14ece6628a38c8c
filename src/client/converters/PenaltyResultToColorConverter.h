#pragma once

#include <QObject>
#include <QVariant>
#include <QColor>

namespace Kelvane::Client::Converters {

// A shoot-out attempt to its colour: a miss red, a goal green, anything else (a plain number too) transparent.
class PenaltyResultToColorConverter : public QObject
{
    Q_OBJECT

public:
    explicit PenaltyResultToColorConverter(QObject *parent = nullptr);

    [[nodiscard]] Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;

    // PenaltyShootResult: Miss 0, Goal 1, Unknown -1.
    [[nodiscard]] static QColor ForResult(int result);
};

} // namespace Kelvane::Client::Converters
