#pragma once

#include <QVariant>

#include <cmath>
#include <optional>

namespace Kelvane::Client::Converters {

// The value of a whole number however it came: QML hands numbers, enum members included, over
// as int or double. Flags, texts and fractions give nullopt.
[[nodiscard]] inline std::optional<qint64> WholeNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number) || std::trunc(number) != number || std::abs(number) > 9.0e15)
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    default:
        return std::nullopt;
    }
}

} // namespace Kelvane::Client::Converters
