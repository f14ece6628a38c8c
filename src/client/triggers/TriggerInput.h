#pragma once

#include <QVariant>

#include <optional>

namespace Kelvane::Client::Triggers {

// A trigger input as bindings give it: a flag, or nothing (undefined, null) for unset.
class TriggerInput
{
public:
    [[nodiscard]] static std::optional<bool> From(const QVariant &value)
    {
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        return value.toBool();
    }
    [[nodiscard]] static QVariant To(const std::optional<bool> &value)
    {
        return value ? QVariant(*value) : QVariant();
    }
};

} // namespace Kelvane::Client::Triggers
