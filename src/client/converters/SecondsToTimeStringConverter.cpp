#include "client/converters/SecondsToTimeStringConverter.h"

#include "client/helpers/UI.h"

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
    return Helpers::UI::FormatTime(std::chrono::seconds(value.toLongLong()));
}

QVariant SecondsToTimeStringConverter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return QStringLiteral("");
}

} // namespace Kelvane::Client::Converters
