#pragma once

#include "client/helpers/Visibility.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <chrono>

namespace Kelvane::Client::Helpers {

// Formatting and binding functions shared by the models, the view models and the pages. Every
// text is formatted with the fixed culture "ru-RU", whatever the interface language.
class UI
{
public:
    // The fixed formatting culture.
    [[nodiscard]] static const QLocale &Culture();

    // Composite formatting: "{0}" (and "{1}") filled with the values, "{0:fmt}" with a format of
    // the value's kind (dates: "dd.MM HH:mm"; integers: "D2"; reals: "F1"), "{0,5}" padded,
    // "{{" and "}}" for braces. A null value fills in nothing; numbers have no group separator.
    [[nodiscard]] static QString Format(const QString &format, const QVariant &value);
    [[nodiscard]] static QString Format(const QString &format, const QVariant &value0, const QVariant &value1);

    // The colour of a colour text ("#RRGGBB", "#AARRGGBB", "#RGB", "#ARGB" or a colour name);
    // transparent for anything else.
    [[nodiscard]] static QColor Brushify(const QString &color);
    // Whether Brushify reads the text as a colour (it gives transparent for any other text).
    [[nodiscard]] static bool IsColor(const QString &color);

    // "mm:ss" of a span: its total minutes (62:05 past the hour) and seconds, no sign. Minutes and
    // Seconds are those two parts alone.
    [[nodiscard]] static QString FormatTime(std::chrono::seconds span);
    [[nodiscard]] static QString FormatTime(int seconds);
    [[nodiscard]] static QString Minutes(int seconds);
    [[nodiscard]] static QString Seconds(int seconds);
    // "dd.MM.yyyy" and "HH:mm".
    [[nodiscard]] static QString FormatToDate(const QDateTime &value);
    [[nodiscard]] static QString FormatToDayTime(const QDateTime &value);

    [[nodiscard]] static QString Upper(const QString &text);
    [[nodiscard]] static bool IsNullOrEmpty(const QString &text);
    [[nodiscard]] static Visibility IfNotNullOrEmpty(const QString &text);
    [[nodiscard]] static Visibility CollapsedIf(bool flag);
    [[nodiscard]] static bool And(bool a, bool b);
    [[nodiscard]] static bool Not(bool flag);

    // One value as Format writes it, with an optional format text.
    [[nodiscard]] static QString FormatValue(const QVariant &value, const QString &valueFormat = {});

private:
    // The colour a text names, or an invalid colour when it names none.
    [[nodiscard]] static QColor ReadColor(const QString &color);
};

} // namespace Kelvane::Client::Helpers
