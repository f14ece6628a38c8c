#pragma once

#include "client/entities/ApiEnumNames.h"

#include <QHash>
#include <QMetaEnum>
#include <QString>

#include <type_traits>

namespace Kelvane::Client::Entities {

namespace Detail {
// The text form of an option's value: an enum member's name (Q_ENUM or EnumMemberName), a number's digits, a text as it is;
// nothing for other kinds (records).
template <class T> QString TextOf(const T &value)
{
    if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { EnumMemberName(value); }) {
            const QString name = EnumMemberName(value);
            if (!name.isEmpty())
                return name;
        } else if constexpr (QtPrivate::IsQEnumHelper<T>::Value) {
            if (const char *key = QMetaEnum::fromType<T>().valueToKey(static_cast<int>(value)))
                return QString::fromLatin1(key);
        }
        return QString::number(static_cast<qlonglong>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? QStringLiteral("True") : QStringLiteral("False");
    } else if constexpr (std::is_arithmetic_v<T>) {
        return QString::number(value);
    } else if constexpr (std::is_convertible_v<T, QString>) {
        return QString(value);
    } else {
        return QString();
    }
}
} // namespace Detail

// A value with the title that an option list shows for it. Two options are equal when their
// values are; titles are not compared.
template <class T>
class NamedOption
{
public:
    NamedOption()
        : m_title(QStringLiteral(""))
        , m_value{}
    {
    }
    explicit NamedOption(const T &value, const QString &title = QString())
        : m_title(title.isNull() ? Detail::TextOf(value) : title)
        , m_value(value)
    {
        if (m_title.isNull())
            m_title = QStringLiteral("");
    }

    [[nodiscard]] const QString &Title() const { return m_title; }
    [[nodiscard]] const T &Value() const { return m_value; }

    friend bool operator==(const NamedOption &a, const NamedOption &b) { return a.m_value == b.m_value; }
    friend bool operator!=(const NamedOption &a, const NamedOption &b) { return !(a == b); }
    friend size_t qHash(const NamedOption &option, size_t seed = 0)
    {
        const QString text = Detail::TextOf(option.m_value);
        return text.isEmpty() ? seed : qHash(text, seed);
    }

private:
    QString m_title;
    T m_value;
};

} // namespace Kelvane::Client::Entities
