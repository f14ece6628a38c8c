#pragma once

#include "platform/LocalSettingsStore.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace Kelvane::Client::Settings {

// Typed reads of the local settings store shared by the settings classes. A stored value of
// another type than asked for counts as absent.
class Storage
{
public:
    [[nodiscard]] static Platform::LocalSettingsStore &Container();

    [[nodiscard]] static std::optional<int> ReadInt(const QString &key);
    [[nodiscard]] static std::optional<bool> ReadBool(const QString &key);
    [[nodiscard]] static std::optional<QString> ReadText(const QString &key);

    static void Write(const QString &key, const QVariant &value);
    static void Remove(const QString &key);
    [[nodiscard]] static bool Contains(const QString &key);
};

} // namespace Kelvane::Client::Settings
