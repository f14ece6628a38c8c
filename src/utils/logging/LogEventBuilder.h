#pragma once

#include "utils/logging/LogEvent.h"

#include <QString>

#include <concepts>
#include <exception>
#include <source_location>

namespace Kelvane::Utils::Logging {

// Fluent builder of one event; reached through the KLOG_* macros of Log.h, which capture the caller.
// Nothing is written unless Write() is called.
class [[nodiscard]] LogEventBuilder
{
public:
    LogEventBuilder(const QString &loggerName, LogLevel level, std::source_location caller);

    LogEventBuilder &Message(const QString &text);
    // The exception's message is written as "exception".
    LogEventBuilder &Exception(const std::exception &error);
    // A failure described by a text (e.g. a network error) in place of an exception object.
    LogEventBuilder &Exception(const QString &text);

    LogEventBuilder &Property(const QString &key, LogPropertyValue value);
    LogEventBuilder &Property(const QString &key, const char *text);
    template<std::integral T>
        requires(!std::same_as<T, bool>)
    LogEventBuilder &Property(const QString &key, T number)
    {
        return Property(key, LogPropertyValue(static_cast<qint64>(number)));
    }

    // Written as the caller's member name instead of the calling function's own: a shared body
    // that acts for a named command logs under the command's name.
    LogEventBuilder &Member(const QString &name);

    // Attaches the caller's member name, file and line and hands the event to the active configuration.
    void Write();

    // "OnLaunchedOrActivated" from "void Kelvane::App::OnLaunchedOrActivated(int)".
    [[nodiscard]] static QString MemberName(const char *functionName);

private:
    LogEvent m_event;
    std::source_location m_caller;
    QString m_member;
};

} // namespace Kelvane::Utils::Logging
