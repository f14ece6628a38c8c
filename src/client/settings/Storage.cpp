/*
 * Puts typed access over the one current settings store, which the other settings classes share.
 * Reads fetch a variant and check its stored type before converting, since QVariant would
 * otherwise turn text or numbers into plausible values. Writes, removals and presence checks go
 * straight through.
 */
#include "client/settings/Storage.h"

#include <limits>

namespace Kelvane::Client::Settings {

Platform::LocalSettingsStore &Storage::Container()
{
    // Asked for on each access and not kept, so the store that is current at that moment is the
    // one used.
    return Platform::LocalSettingsStore::Current();
}

std::optional<int> Storage::ReadInt(const QString &key)
{
    const QVariant value = Container().Read(key);
    // Both integer widths are accepted. The text "5" or the double 5.0 is not converted and gives
    // no value.
    switch (value.typeId()) {
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::LongLong: {
        const qlonglong number = value.toLongLong();
        // A number outside int is refused instead of cut down: 3000000000 is above 2147483647 and
        // gives no value, while 42 passes.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    default:
        return std::nullopt;
    }
}

std::optional<bool> Storage::ReadBool(const QString &key)
{
    const QVariant value = Container().Read(key);
    // An absent key has no bool type either, so it takes this same way out, and false stays
    // distinct from no value.
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

std::optional<QString> Storage::ReadText(const QString &key)
{
    const QVariant value = Container().Read(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void Storage::Write(const QString &key, const QVariant &value)
{
    Container().Write(key, value);
}

void Storage::Remove(const QString &key)
{
    Container().Remove(key);
}

bool Storage::Contains(const QString &key)
{
    // Tells presence whatever the type: a key holding text is contained here although ReadInt
    // gives no value for it.
    return Container().Contains(key);
}

} // namespace Kelvane::Client::Settings
