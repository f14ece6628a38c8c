#pragma once

#include "utils/logging/LogEvent.h"

#include <QString>

#include <vector>

namespace Kelvane::Utils::Logging {

// A layout text: literal text with renderers between "${" and "}". Renderers: date (option
// format=, .NET-style custom date format, default "yyyy/MM/dd HH:mm:ss.fff"), logger,
// level (option upperCase=true), message, exception and var:NAME (a configuration variable).
// A backslash escapes the next character inside a renderer. An unknown renderer renders nothing.
class SimpleLayout
{
public:
    SimpleLayout() = default;
    SimpleLayout(const QString &text); // NOLINT: a layout is made from its text

    [[nodiscard]] QString Render(const LogEvent &event) const;
    [[nodiscard]] const QString &Text() const { return m_text; }
    // True when the text has no renderer.
    [[nodiscard]] bool IsFixed() const;

    // Formats a date-time with a .NET-style custom format (yyyy, MM, dd, HH, hh, mm, ss, fff, tt, K,
    // 'quoted' literals, \\ escapes).
    [[nodiscard]] static QString FormatDate(const QDateTime &time, const QString &format);

private:
    enum class PartKind { Literal, Date, Logger, Level, Message, Exception, Variable, Unknown };
    struct Part
    {
        PartKind Kind = PartKind::Literal;
        QString Text; // literal text, date format or variable name
        bool UpperCase = false;
    };

    QString m_text;
    std::vector<Part> m_parts;
};

} // namespace Kelvane::Utils::Logging
