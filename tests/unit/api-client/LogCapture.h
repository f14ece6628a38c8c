#pragma once

#include "utils/logging/LogHelper.h"
#include "utils/logging/LogManager.h"
#include "utils/logging/LoggingConfiguration.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>

// Makes the real event layout the active logging configuration and keeps every rendered line.
class LogCapture
{
public:
    LogCapture()
        : m_sink(std::make_shared<Sink>())
    {
        m_configuration = std::make_shared<Kelvane::Utils::Logging::LoggingConfiguration>(
            Kelvane::Utils::Logging::LogHelper::BuildLayout());
        m_configuration->AddSink(m_sink);
        Kelvane::Utils::Logging::LogManager::Activate(m_configuration);
    }
    ~LogCapture() { Kelvane::Utils::Logging::LogManager::Shutdown(std::chrono::milliseconds(100)); }

    void Clear()
    {
        Settle();
        std::lock_guard lock(m_sink->Lock);
        m_sink->Lines.clear();
    }

    // The events of the "http" logger, in order, each as its parsed JSON object.
    [[nodiscard]] QList<QJsonObject> HttpEvents() const
    {
        Settle();
        std::lock_guard lock(m_sink->Lock);
        QList<QJsonObject> events;
        for (const QByteArray &line : m_sink->Lines) {
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            if (event.value(QStringLiteral("logger")).toString() == QLatin1String("http"))
                events.append(event);
        }
        return events;
    }

    [[nodiscard]] QList<QByteArray> Lines() const
    {
        Settle();
        std::lock_guard lock(m_sink->Lock);
        return m_sink->Lines;
    }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex>
    {
        std::mutex Lock;
        QList<QByteArray> Lines;

    protected:
        void sink_it_(const spdlog::details::log_msg &message) override
        {
            std::lock_guard lock(Lock);
            Lines.append(QByteArray(message.payload.data(), static_cast<qsizetype>(message.payload.size())));
        }
        void flush_() override {}
    };

    // Events are rendered on the logging worker: every reading first waits for what was written.
    void Settle() const { m_configuration->Flush(std::chrono::seconds(10)); }

    std::shared_ptr<Sink> m_sink;
    std::shared_ptr<Kelvane::Utils::Logging::LoggingConfiguration> m_configuration;
};
