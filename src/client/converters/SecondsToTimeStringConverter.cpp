#include "client/converters/SecondsToTimeStringConverter.h"

namespace Kelvane::Client::Converters {

SecondsToTimeStringConverter::SecondsToTimeStringConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant SecondsToTimeStringConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    if (value.metaType() != QMetaType::fromType<int>() && value.metaType() != QMetaType::fromType<qlonglong>())
        return QStringLiteral("0");
    return MinutesSeconds(value.toLongLong());
}

QVariant SecondsToTimeStringConverter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return QStringLiteral("");
}

QString SecondsToTimeStringConverter::MinutesSeconds(qint64 seconds)
{
    const qint64 span = seconds < 0 ? -seconds : seconds;
    return QStringLiteral("%1:%2")
        .arg((span / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(span % 60, 2, 10, QLatin1Char('0'));
}

} // namespace Kelvane::Client::Converters
