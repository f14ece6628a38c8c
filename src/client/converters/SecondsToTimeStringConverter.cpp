#include "client/converters/SecondsToTimeStringConverter.h"

#include "client/helpers/UI.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Kelvane::Client::Converters {

namespace {

// The seconds of an integer, or of a number without a fraction (QML hands its numbers over as int
// or as double); nothing for any other value.
std::optional<qint64> WholeSeconds(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong();
    case QMetaType::ULongLong: {
        const qulonglong unsignedValue = value.toULongLong();
        if (unsignedValue > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(unsignedValue);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Within ±2^53, where every whole double is exact.
        constexpr double limit = 9007199254740992.0;
        if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > limit)
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

SecondsToTimeStringConverter::SecondsToTimeStringConverter(QObject *parent)
    : QObject(parent)
{
}

QVariant SecondsToTimeStringConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(parameter);
    const std::optional<qint64> seconds = WholeSeconds(value);
    if (!seconds)
        return QStringLiteral("0");
    return Helpers::UI::FormatTime(std::chrono::seconds(*seconds));
}

QVariant SecondsToTimeStringConverter::ConvertBack(const QVariant &value, const QVariant &parameter) const
{
    Q_UNUSED(value);
    Q_UNUSED(parameter);
    return QStringLiteral("");
}

} // namespace Kelvane::Client::Converters
