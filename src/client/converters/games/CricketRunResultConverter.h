#pragma once

#include <QObject>
#include <QVariant>

namespace Kelvane::Client::Converters::Games {

// A cricket run result as the runs panel shows it: -5 (a wicket) reads "W", another integer its
// decimal text; anything else passes unchanged.
class CricketRunResultConverter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] Q_INVOKABLE static QVariant Convert(const QVariant &value, const QVariant &parameter = {});
    // Nothing converts back.
    [[nodiscard]] Q_INVOKABLE static QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {});
};

} // namespace Kelvane::Client::Converters::Games
