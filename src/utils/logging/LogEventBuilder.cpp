/*
 * Gathers one log event through chained calls and hands it to LogManager. The setters fill a
 * private LogEvent and return the builder; nothing leaves it until Write stamps the time, appends
 * the three caller properties after those already attached, and moves the event out. With no
 * active configuration, Write does none of this.
 */
#include "utils/logging/LogEventBuilder.h"

#include "utils/logging/EventClock.h"
#include "utils/logging/LogManager.h"

#include <cstring>

namespace Kelvane::Utils::Logging {

QString LogLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace: return QStringLiteral("TRACE");
    case LogLevel::Debug: return QStringLiteral("DEBUG");
    case LogLevel::Info: return QStringLiteral("INFO");
    case LogLevel::Warn: return QStringLiteral("WARN");
    case LogLevel::Error: return QStringLiteral("ERROR");
    case LogLevel::Fatal: return QStringLiteral("FATAL");
    }
    // Reached for a value outside the enum, which yields a null string.
    return QString();
}

LogEventBuilder::LogEventBuilder(const QString &loggerName, LogLevel level, std::source_location caller)
    : m_caller(caller)
{
    m_event.LoggerName = loggerName;
    m_event.Level = level;
}

LogEventBuilder &LogEventBuilder::Message(const QString &text)
{
    m_event.Message = text;
    return *this;
}

LogEventBuilder &LogEventBuilder::Exception(const std::exception &error)
{
    m_event.Exception = QString::fromUtf8(error.what());
    return *this;
}

LogEventBuilder &LogEventBuilder::Exception(const QString &text)
{
    m_event.Exception = text;
    return *this;
}

LogEventBuilder &LogEventBuilder::Property(const QString &key, LogPropertyValue value)
{
    // Appends without looking for the key, so a repeated key stays in the list twice, in call
    // order.
    m_event.Properties.emplace_back(key, std::move(value));
    return *this;
}

LogEventBuilder &LogEventBuilder::Property(const QString &key, const char *text)
{
    return Property(key, LogPropertyValue(QString::fromUtf8(text)));
}

LogEventBuilder &LogEventBuilder::Member(const QString &name)
{
    m_member = name;
    return *this;
}

void LogEventBuilder::Write()
{
    if (!LogManager::IsActive())
        return;
    m_event.Time = EventClock::Now();
    // Tests for null, not empty: Member("") still replaces the calling function's name.
    m_event.Properties.emplace_back(QStringLiteral("CallerMemberName"), m_member.isNull() ? MemberName(m_caller.function_name()) : m_member);
    m_event.Properties.emplace_back(QStringLiteral("CallerFilePath"), QString::fromUtf8(m_caller.file_name()));
    m_event.Properties.emplace_back(QStringLiteral("CallerLineNumber"), static_cast<qint64>(m_caller.line()));
    LogManager::Write(std::move(m_event));
    // Leaves a defined, blank event behind after the move; its logger name and level are gone too,
    // while m_member and m_caller stay.
    m_event = LogEvent();
}

// Cuts at the first '(', then starts after the last "::" or, if it comes later, the last space.
// "int main(int)" becomes "int main"; it has no "::", so start is 0, the space at 3 moves it to 4,
// and "main" is left. A null pointer gives a null string.
QString LogEventBuilder::MemberName(const char *functionName)
{
    if (!functionName)
        return QString();
    const char *end = std::strchr(functionName, '(');
    const qsizetype length = end ? end - functionName : qsizetype(std::strlen(functionName));
    QString prefix = QString::fromUtf8(functionName, length);
    qsizetype start = prefix.lastIndexOf(QStringLiteral("::"));
    start = start < 0 ? 0 : start + 2;
    const qsizetype space = prefix.lastIndexOf(QLatin1Char(' '));
    if (space >= start)
        start = space + 1;
    return prefix.mid(start);
}

} // namespace Kelvane::Utils::Logging
