/*
 * Keeps the settings as one flat JSON object in a file, using QSettings with a custom format to
 * hold the values in memory and sync them. Reads come from QSettings directly; Write and Remove
 * change its values and then go through Flush, which makes the folder, syncs and reopens the store
 * after an error. Open is the one place that creates m_settings and it leaves it set, so the other
 * methods use it unchecked. The process-wide store picks its path at first use and changes it
 * through UseFile.
 */
#include "platform/LocalSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace Kelvane::Platform {

namespace {

// QSettings' own INI format writes integers and booleans as bare text and reads them back as text,
// so a stored flag would come back as the string "true" after a restart. This format keeps the
// JSON type of each value.
constexpr double MaxExactInteger = 9007199254740992.0; // 2^53

// The types accepted here must match the cases of ToJson: a type let through here but unknown
// there would be left out of the file while Write still reports success.
bool IsStorable(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

QVariant FromJson(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // JSON has a single number type, so the value decides: 5 gives the int 5, 3000000000 is
        // too large for int and gives a qlonglong, 2.5 stays a double. A real number written as
        // 2.0 therefore comes back as the int 2 after a reload.
        if (std::trunc(number) == number && std::abs(number) <= MaxExactInteger) {
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                return static_cast<int>(number);
            }
            return static_cast<qlonglong>(number);
        }
        return number;
    }
    default:
        // Null, arrays and nested objects give an invalid variant, which ReadJsonSettings skips.
        return {};
    }
}

QJsonValue ToJson(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return QJsonValue(value.toLongLong());
    case QMetaType::ULongLong:
        // QJsonValue has no unsigned 64-bit constructor, so the value goes through double, which
        // is exact up to 2^53.
        return QJsonValue(static_cast<double>(value.toULongLong()));
    case QMetaType::Double:
        return value.toDouble();
    default:
        return QJsonValue::Undefined;
    }
}

bool ReadJsonSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray content = device.readAll();
    // An empty file counts as an empty store; the parser would report an error for it, and Open
    // would then set it aside as damaged.
    if (content.trimmed().isEmpty()) {
        return true;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    // False becomes QSettings::FormatError, the status Open looks for. Valid JSON with an array at
    // the top is refused too, as it has no keys.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return false;
    }
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QVariant value = FromJson(it.value());
        if (value.isValid()) {
            map.insert(it.key(), value);
        }
    }
    return true;
}

bool WriteJsonSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    QJsonObject object;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QJsonValue value = ToJson(it.value());
        if (!value.isUndefined()) {
            object.insert(it.key(), value);
        }
    }
    const QByteArray content = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // A short write counts as a failure, so that a cut-off file is not taken for a saved one.
    return device.write(content) == content.size();
}

QSettings::Format JsonFormat()
{
    // Each registerFormat call takes one of a limited number of format slots, so the static
    // registers it once for all stores.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("json"), ReadJsonSettings, WriteJsonSettings, Qt::CaseSensitive);
    return format;
}

QString &OverriddenFilePath()
{
    static QString path;
    return path;
}

} // namespace

LocalSettingsStore::LocalSettingsStore(const QString &filePath)
{
    Open(filePath);
}

LocalSettingsStore::~LocalSettingsStore() = default;

void LocalSettingsStore::Open(const QString &filePath)
{
    if (m_settings) {
        m_settings->sync();
        m_settings.reset();
    }
    m_settings = std::make_unique<QSettings>(filePath, JsonFormat());
    // QSettings reads the file while it is constructed, so a parse failure already shows here.
    if (m_settings->status() == QSettings::FormatError) {
        // A file that cannot be parsed would refuse every later write. Keep it aside for a look
        // and start from an empty store.
        m_settings.reset();
        const QString aside = filePath + QStringLiteral(".damaged");
        // QFile::rename does not overwrite, so an earlier aside copy has to go first; just the
        // latest one is kept.
        QFile::remove(aside);
        QFile::rename(filePath, aside);
        m_settings = std::make_unique<QSettings>(filePath, JsonFormat());
    }
}

QVariant LocalSettingsStore::Read(const QString &key, const QVariant &defaultValue) const
{
    if (key.isEmpty()) {
        return defaultValue;
    }
    return m_settings->value(key, defaultValue);
}

bool LocalSettingsStore::Write(const QString &key, const QVariant &value)
{
    if (key.isEmpty() || !IsStorable(value)) {
        return false;
    }
    m_settings->setValue(key, value);
    return Flush();
}

bool LocalSettingsStore::Remove(const QString &key)
{
    if (key.isEmpty()) {
        // QSettings::remove takes an empty key as "everything in the current group", which here
        // would clear the whole store.
        return true;
    }
    // Keys below this one go with it: removing "a" also removes "a/b".
    m_settings->remove(key);
    return Flush();
}

bool LocalSettingsStore::Flush()
{
    // The folder is made on the first write only, so that reading creates nothing.
    QDir().mkpath(QFileInfo(m_settings->fileName()).absolutePath());
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError) {
        return true;
    }
    // QSettings keeps its first error for good; start afresh so that the next write can succeed.
    Open(m_settings->fileName());
    return false;
}

bool LocalSettingsStore::Contains(const QString &key) const
{
    return !key.isEmpty() && m_settings->contains(key);
}

QString LocalSettingsStore::FilePath() const
{
    return m_settings->fileName();
}

LocalSettingsStore &LocalSettingsStore::Current()
{
    static LocalSettingsStore store(OverriddenFilePath().isEmpty() ? DefaultFilePath() : OverriddenFilePath());
    return store;
}

void LocalSettingsStore::UseFile(const QString &filePath)
{
    // Set before Current() is called: if that call is the first, the store is built on this file
    // and does not open the default one.
    OverriddenFilePath() = filePath;
    Current().Open(filePath.isEmpty() ? DefaultFilePath() : filePath);
}

QString LocalSettingsStore::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Kelvane/settings.json");
}

QString LocalSettingsStore::LocalDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kelvane");
}

QString LocalSettingsStore::LogsFolder()
{
    return LocalDataFolder() + QStringLiteral("/logs");
}

} // namespace Kelvane::Platform
