#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <type_traits>

namespace Kelvane::Api::Http::Client {

// Fills a route literal such as "{0}/goal?gameID={1}&nomPlayer={2}": {0} is the route, {1}, {2}, ...
// the arguments in order. Numbers and enums are written as plain decimal integers; nothing is escaped.
class RoutePath
{
public:
    RoutePath() = delete;

    template <class... Args>
    [[nodiscard]] static QString Format(QString literal, const QString &route, const Args &...args)
    {
        return Fill(std::move(literal), {route, Text(args)...});
    }

private:
    template <class T>
    static QString Text(const T &value)
    {
        if constexpr (std::is_enum_v<T>)
            return QString::number(static_cast<qint64>(static_cast<std::underlying_type_t<T>>(value)));
        else if constexpr (std::is_integral_v<T>)
            return QString::number(value);
        else
            return QString(value);
    }

    static QString Fill(QString literal, std::initializer_list<QString> values)
    {
        int index = 0;
        for (const QString &value : values) {
            literal.replace(QLatin1Char('{') + QString::number(index) + QLatin1Char('}'), value);
            ++index;
        }
        return literal;
    }
};

} // namespace Kelvane::Api::Http::Client
