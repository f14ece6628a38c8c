/*
 * Shows a QDateTime as clock time in the machine's own zone.
 */
#include "client/converters/formatters/DateTimeToTimeStringFormatter.h"
#include <QDateTime>

namespace Kelvane::Client::Converters::Formatters {

DateTimeToTimeStringFormatter::DateTimeToTimeStringFormatter(QObject *parent)
    : QObject(parent)
{
}

QVariant DateTimeToTimeStringFormatter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    if (value.metaType() != QMetaType::fromType<QDateTime>())
        return QStringLiteral("");
    // The change to local time comes before formatting: 10:30 UTC reads "12:30" on a machine two
    // hours ahead.
    return value.toDateTime().toLocalTime().toString(QStringLiteral("HH:mm"));
}

// The input is ignored and the present moment returned, so two calls can give different results.
QVariant DateTimeToTimeStringFormatter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return QDateTime::currentDateTime();
}

} // namespace Kelvane::Client::Converters::Formatters
