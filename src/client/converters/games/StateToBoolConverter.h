#pragma once

#include "client/converters/EnumToBoolConverter.h"
#include "client/converters/WholeNumber.h"
#include "client/converters/games/ControlsStateConverter.h"

namespace Kelvane::Client::Converters::Games {

// EnumToBoolConverter over T as a QML object. QML holds enum members as plain numbers, so here a
// whole number counts as the member of that number; any other value that is not a T gives false.
// A binding may run before ValidState is set (QML sets an object's own values after the bindings
// around it); then the answer is false rather than an error thrown through the engine, and a
// binding that reads validState as well is run again once it is set.
template <class T>
class StateToBoolConverter : public ControlsStateConverter, public EnumToBoolConverter<T>
{
public:
    using ControlsStateConverter::ControlsStateConverter;

    [[nodiscard]] QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const override
    {
        Q_UNUSED(parameter);
        if (!this->HasValidState())
            return false;
        if (value.metaType() == QMetaType::fromType<T>())
            return EnumToBoolConverter<T>::Convert(value);
        const std::optional<qint64> number = WholeNumber(value);
        return number && *number == static_cast<qint64>(EnumToBoolConverter<T>::ValidState());
    }

    // The property's read: the default member while unset.
    [[nodiscard]] T ValidStateValue() const { return this->HasValidState() ? EnumToBoolConverter<T>::ValidState() : T{}; }
    void SetValidState(T state)
    {
        EnumToBoolConverter<T>::SetValidState(state);
        Q_EMIT ValidStateChanged();
    }
};

} // namespace Kelvane::Client::Converters::Games
