/*
 * Colours a shoot-out attempt in two steps: Convert admits a value by the name of its type, and
 * ForResult maps its number.
 */
#include "client/converters/PenaltyResultToColorConverter.h"

namespace Kelvane::Client::Converters {

PenaltyResultToColorConverter::PenaltyResultToColorConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant PenaltyResultToColorConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    // Only the end of the type name is compared, so the enum matches in whatever namespace it
    // lives. An invalid variant has no name, hence the null check.
    const char *name = value.metaType().name();
    if (!name || !QByteArray(name).endsWith("PenaltyShootResult"))
        return QColor(Qt::transparent);
    return ForResult(value.toInt());
}

QColor PenaltyResultToColorConverter::ForResult(int result)
{
    switch (result) {
    case 0:
        return QColor(0xB6, 0x05, 0x05);
    case 1:
        return QColor(0x09, 0xAA, 0x77);
    default:
        return QColor(Qt::transparent);
    }
}

} // namespace Kelvane::Client::Converters
