#pragma once

#include <QAnyStringView>
#include <QObject>
#include <QString>

#include <optional>
#include <type_traits>

// Property declarations for BaseDataModel-derived classes. Each is one line in the class body and
// leaves the class in the `private:` section. The property, its getter, its NOTIFY signal and the
// backing field all use the given UpperCamel name letter for letter:
//
//   KELVANE_PROPERTY(qint64, OperatorID, -1)   // getter OperatorID(), setter setOperatorID(),
//                                              // signal OperatorIDChanged(), field m_OperatorID{-1}
//   KELVANE_PROPERTY_DECL(int, Time)           // property + signal only; getter and setter by hand
//   KELVANE_READONLY_PROPERTY(bool, IsComplete) // derived value: property + signal, getter by hand
//
// The optional trailing arguments of KELVANE_PROPERTY initialise the field. A property whose type
// shares its name with the property (a `Team` property of type `Team *`) needs the qualified type.
#define KELVANE_PROPERTY(Type, Name, ...)                                                            \
    Q_PROPERTY(Type Name READ Name WRITE set##Name NOTIFY Name##Changed)                           \
public:                                                                                            \
    [[nodiscard]] Type Name() const { return m_##Name; }                                           \
    void set##Name(const std::type_identity_t<Type> &value) { Set(m_##Name, value, #Name); }                             \
    Q_SIGNAL void Name##Changed();                                                                 \
                                                                                                   \
private:                                                                                           \
    Type m_##Name{__VA_ARGS__};

#define KELVANE_PROPERTY_DECL(Type, Name)                                                          \
    Q_PROPERTY(Type Name READ Name WRITE set##Name NOTIFY Name##Changed)                           \
public:                                                                                            \
    Q_SIGNAL void Name##Changed();                                                                 \
                                                                                                   \
private:

#define KELVANE_READONLY_PROPERTY(Type, Name)                                                      \
    Q_PROPERTY(Type Name READ Name NOTIFY Name##Changed)                                           \
public:                                                                                            \
    Q_SIGNAL void Name##Changed();                                                                 \
                                                                                                   \
private:

namespace Kelvane::Client::Model {

namespace Detail {
// Value equality as the records need it: a null QString differs from an empty one; a pointer
// compares the objects when their type defines == (a sport by its id), else by identity.
template <class T> bool SameValue(const T &a, const T &b) { return a == b; }
template <class T> bool SameValue(T *a, T *b)
{
    if (!a || !b)
        return a == b;
    if constexpr (requires { *a == *b; })
        return a == b || *a == *b;
    else
        return a == b;
}
inline bool SameValue(const QString &a, const QString &b) { return a.isNull() == b.isNull() && a == b; }
inline bool SameValue(const std::optional<QString> &a, const std::optional<QString> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || SameValue(*a, *b);
}
} // namespace Detail

// Base of every record and view model: property-change notification by literal property name.
class BaseDataModel : public QObject
{
    Q_OBJECT

public:
    explicit BaseDataModel(QObject *parent = nullptr);
    ~BaseDataModel() override;

    // Lifecycle hooks: a view model unsubscribes in Destroy, a record restores its defaults in Reset.
    virtual void Destroy();
    virtual void Reset();

Q_SIGNALS:
    // Carries the same names as the per-property NOTIFY signals, in the same order; "" means all.
    void PropertyChanged(const QString &name);

protected:
    // Stores value and notifies `name` only when it differs from the stored one; true on a change.
    template <class T, class U>
    bool Set(T &field, U &&value, QAnyStringView name)
    {
        if constexpr (std::is_same_v<std::decay_t<U>, T>) {
            if (Detail::SameValue(field, value))
                return false;
            field = std::forward<U>(value);
        } else {
            T converted(std::forward<U>(value));
            if (Detail::SameValue(field, converted))
                return false;
            field = std::move(converted);
        }
        Notify(name);
        return true;
    }

    // Raises the property's NOTIFY signal, then PropertyChanged(name). An empty name raises every
    // property's NOTIFY signal, then one PropertyChanged("").
    void Notify(QAnyStringView name);
};

} // namespace Kelvane::Client::Model

// The records' own namespace spells the base the same way.
namespace Kelvane::Client::Model::Data {
using Kelvane::Client::Model::BaseDataModel;
}
