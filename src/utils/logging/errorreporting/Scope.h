/*
 * Holds report data in memory until it is turned into JSON. Tags and custom contexts go in by key,
 * while the device and operating-system parts are handed out by reference and changed in place.
 * The class has no lock of its own, so a shared scope needs one around it, as
 * ErrorReporter::ConfigureScope provides.
 */
#pragma once

#include "utils/logging/errorreporting/DeviceContext.h"
#include "utils/logging/errorreporting/OperatingSystemContext.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace Kelvane::Utils::Logging::ErrorReporting {

// What every error report carries besides the error: tags, the device and OS contexts and named
// custom contexts.
class Scope
{
public:
    // Setting a key again replaces its earlier value.
    void SetTag(const QString &key, const QString &value);
    [[nodiscard]] const QMap<QString, QString> &Tags() const { return m_tags; }

    [[nodiscard]] DeviceContext &Device() { return m_device; }
    [[nodiscard]] const DeviceContext &Device() const { return m_device; }
    [[nodiscard]] OperatingSystemContext &OperatingSystem() { return m_os; }
    [[nodiscard]] const OperatingSystemContext &OperatingSystem() const { return m_os; }

    void SetContext(const QString &key, const QJsonObject &context);
    [[nodiscard]] bool HasContext(const QString &key) const { return m_contexts.contains(key); }
    // An unknown key gives an empty object; HasContext tells that apart from a context stored
    // empty.
    [[nodiscard]] QJsonObject Context(const QString &key) const { return m_contexts.value(key); }

    // {"tags": {...}, "contexts": {"device": {...}, "os": {...}, <custom>...}}
    [[nodiscard]] QJsonObject ToJson() const;

private:
    QMap<QString, QString> m_tags;
    DeviceContext m_device;
    OperatingSystemContext m_os;
    QMap<QString, QJsonObject> m_contexts;
};

} // namespace Kelvane::Utils::Logging::ErrorReporting
