/*
 * Collects log events in memory so that a test can check what was logged. The constructor installs
 * a JSON layout and an in-memory sink as the active logging configuration, and the destructor
 * shuts logging down. Readers wait for pending events, then parse the stored lines under a lock.
 * Actions and Messages both build on Events and divide the result by the "action" property.
 */
#pragma once

#include "utils/logging/JsonLayout.h"
#include "utils/logging/LogManager.h"
#include "utils/logging/LoggingConfiguration.h"
#include "utils/logging/SimpleLayout.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>

// Keeps every event as JSON with its caller member, and gives the user-action records as
// "Member Type target param" lines (a missing field shows as "-").
class ActionLogCapture
{
public:
    ActionLogCapture()
        : m_sink(std::make_shared<Sink>())
    {
        using namespace Kelvane::Utils::Logging;
        auto layout = std::make_shared<JsonLayout>(JsonLayout::Spacing::Compact);
        layout->AddAttribute({QStringLiteral("logger"), SimpleLayout(QStringLiteral("${logger}"))});
        layout->AddAttribute({QStringLiteral("level"), SimpleLayout(QStringLiteral("${level:upperCase=true}"))});
        layout->AddAttribute({QStringLiteral("message"), SimpleLayout(QStringLiteral("${message}"))});
        // The keys "action" and "CallerMemberName" read below are not among the attributes added
        // above, so they have to arrive as event properties.
        layout->SetIncludeEventProperties(true);
        m_configuration = std::make_shared<LoggingConfiguration>(layout);
        m_configuration->AddSink(m_sink);
        LogManager::Activate(m_configuration);
    }
    // The body runs before the members are destroyed, so the sink and the configuration still
    // exist during the shutdown.
    ~ActionLogCapture() { Kelvane::Utils::Logging::LogManager::Shutdown(std::chrono::milliseconds(100)); }

    // Waiting first matters: an event written earlier but not yet rendered would otherwise show up
    // after the clearing.
    void Clear()
    {
        Settle();
        std::lock_guard lock(m_sink->Lock);
        m_sink->Lines.clear();
    }

    // Returns parsed copies in order of arrival. A line that is not a JSON object would give an
    // empty object rather than be skipped.
    [[nodiscard]] QList<QJsonObject> Events() const
    {
        Settle();
        std::lock_guard lock(m_sink->Lock);
        QList<QJsonObject> events;
        for (const QByteArray &line : m_sink->Lines)
            events.append(QJsonDocument::fromJson(line).object());
        return events;
    }

    // Each line has five fields: caller member, type, view, target and param. Events with a
    // missing or empty action are skipped.
    [[nodiscard]] QStringList Actions() const
    {
        QStringList actions;
        for (const QJsonObject &event : Events()) {
            const QJsonObject action = event.value(QStringLiteral("action")).toObject();
            if (action.isEmpty())
                continue;
            // A value that is present but not a string gives an empty text, not "-", because
            // toString does not convert numbers.
            auto field = [&action](const char *name) {
                const QJsonValue value = action.value(QLatin1String(name));
                return value.isUndefined() || value.isNull() ? QStringLiteral("-") : value.toString();
            };
            // Passing all texts in one arg call keeps a percent sequence inside a value from being
            // taken for a placeholder.
            actions << QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(event.value(QStringLiteral("CallerMemberName")).toString(), field("type"),
                                field("view"), field("target"), field("param"));
        }
        return actions;
    }

    // "LEVEL message" of the events that carry no action.
    [[nodiscard]] QStringList Messages() const
    {
        QStringList messages;
        for (const QJsonObject &event : Events()) {
            if (event.contains(QStringLiteral("action")))
                continue;
            messages << event.value(QStringLiteral("level")).toString() + QLatin1Char(' ')
                    + event.value(QStringLiteral("message")).toString();
        }
        return messages;
    }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex>
    {
        // The mutex of base_sink is not accessible to the readers, so Lines has its own lock,
        // shared by the writing worker and the reading test.
        std::mutex Lock;
        QList<QByteArray> Lines;

    protected:
        void sink_it_(const spdlog::details::log_msg &message) override
        {
            std::lock_guard lock(Lock);
            // The payload is a view that is valid during this call, so its bytes are copied.
            Lines.append(QByteArray(message.payload.data(), static_cast<qsizetype>(message.payload.size())));
        }
        void flush_() override {}
    };

    // Events are rendered on the logging worker: every reading first waits for what was written.
    void Settle() const { m_configuration->Flush(std::chrono::seconds(10)); }

    std::shared_ptr<Sink> m_sink;
    std::shared_ptr<Kelvane::Utils::Logging::LoggingConfiguration> m_configuration;
};
