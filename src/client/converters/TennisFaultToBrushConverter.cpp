/*
 * Gives one fixed red and lets the value change only its opacity.
 */
#include "client/converters/TennisFaultToBrushConverter.h"

namespace Kelvane::Client::Converters {

TennisFaultToBrushConverter::TennisFaultToBrushConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant TennisFaultToBrushConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    QColor red(0xB6, 0x05, 0x05);
    // The type is tested first because toBool would read a missing value as false and make the
    // marker faint.
    if (value.metaType() == QMetaType::fromType<bool>())
        red.setAlphaF(value.toBool() ? 0.95f : 0.4f);
    return red;
}

} // namespace Kelvane::Client::Converters
