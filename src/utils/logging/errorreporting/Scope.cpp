/*
 * Turns what is gathered on a scope into the JSON parts of an error report. The setters store tags
 * and custom contexts by key, while callers fill the device and operating-system structs in place.
 * Scope::ToJson then asks both structs for their own objects and joins them with the custom
 * contexts.
 */
#include "utils/logging/errorreporting/Scope.h"

namespace Kelvane::Utils::Logging::ErrorReporting {

namespace {

// Null means unset and is left out; an empty but non-null text is still written as "".
void putText(QJsonObject &object, const char *name, const QString &value)
{
    if (!value.isNull())
        object.insert(QLatin1String(name), value);
}

} // namespace

QJsonObject DeviceContext::ToJson() const
{
    QJsonObject object;
    putText(object, "battery_status", BatteryStatus);
    // Tested for presence, not value, so a level of 0 is still sent, as is a charging state of
    // false below.
    if (BatteryLevel)
        object.insert(QStringLiteral("battery_level"), int(*BatteryLevel));
    if (IsCharging)
        object.insert(QStringLiteral("charging"), *IsCharging);
    putText(object, "arch", Architecture);
    putText(object, "brand", Brand);
    putText(object, "model", Model);
    putText(object, "model_id", ModelId);
    putText(object, "family", Family);
    putText(object, "timezone", Timezone);
    putText(object, "screen_resolution", ScreenResolution);
    putText(object, "orientation", Orientation);
    return object;
}

QJsonObject OperatingSystemContext::ToJson() const
{
    QJsonObject object;
    putText(object, "name", Name);
    putText(object, "version", Version);
    return object;
}

void Scope::SetTag(const QString &key, const QString &value)
{
    m_tags.insert(key, value);
}

void Scope::SetContext(const QString &key, const QJsonObject &context)
{
    m_contexts.insert(key, context);
}

QJsonObject Scope::ToJson() const
{
    QJsonObject tags;
    for (auto it = m_tags.constBegin(); it != m_tags.constEnd(); ++it)
        tags.insert(it.key(), it.value());
    QJsonObject contexts;
    for (auto it = m_contexts.constBegin(); it != m_contexts.constEnd(); ++it)
        contexts.insert(it.key(), it.value());
    // Inserted after the custom contexts, so a non-empty device object replaces a custom one
    // stored under "device"; the same holds for "os".
    const QJsonObject device = m_device.ToJson();
    if (!device.isEmpty())
        contexts.insert(QStringLiteral("device"), device);
    const QJsonObject os = m_os.ToJson();
    if (!os.isEmpty())
        contexts.insert(QStringLiteral("os"), os);
    return QJsonObject{{QStringLiteral("tags"), tags}, {QStringLiteral("contexts"), contexts}};
}

} // namespace Kelvane::Utils::Logging::ErrorReporting
