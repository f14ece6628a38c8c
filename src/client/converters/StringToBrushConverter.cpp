/*
 * Hands a colour text on to StringToColor and answers everything else itself.
 */
#include "client/converters/StringToBrushConverter.h"
#include "client/helpers/Utils.h"
#include <QColor>

namespace Kelvane::Client::Converters {

StringToBrushConverter::StringToBrushConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant StringToBrushConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    // The type must be exactly QString: a value that is already a QColor comes out transparent,
    // unlike in ColorAlphaFormatter::Convert.
    if (value.metaType() != QMetaType::fromType<QString>())
        return QColor(Qt::transparent);
    return Helpers::Utils::StringToColor(value.toString());
}

} // namespace Kelvane::Client::Converters
