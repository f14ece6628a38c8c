#pragma once

#include <QVariant>

#include <optional>
#include <stdexcept>

namespace Kelvane::Client::Converters {

// Whether a value is one given state of the enum T: true only for a T equal to ValidState; false
// for nothing, for a number and for a value of another enum with the same number. The per-sport
// control-state converters derive from it.
template <class T>
class EnumToBoolConverter
{
public:
    [[nodiscard]] T ValidState() const
    {
        if (!m_ValidState)
            throw std::logic_error("EnumToBoolConverter: ValidState is not set");
        return *m_ValidState;
    }
    void SetValidState(T state) { m_ValidState = state; }
    [[nodiscard]] bool HasValidState() const { return m_ValidState.has_value(); }

    [[nodiscard]] QVariant Convert(const QVariant &value) const
    {
        if (value.metaType() != QMetaType::fromType<T>())
            return false;
        return value.value<T>() == ValidState();
    }

private:
    std::optional<T> m_ValidState;
};

} // namespace Kelvane::Client::Converters
