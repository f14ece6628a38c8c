#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringView>

namespace Kelvane::Utils::Logging {

// Small ordered JSON writing for log lines: QJsonObject would sort the members, and the layouts fix
// their order. Strings keep non-ASCII characters and forward slashes as they are.
class JsonText
{
public:
    // Appends text as a quoted, escaped JSON string in UTF-8.
    static void AppendString(QByteArray &out, QStringView text);
    static void AppendUtf8String(QByteArray &out, const QByteArray &utf8);

    // Appends a JSON value compactly, leaving out object members that are null (array entries stay).
    // False, with nothing appended, for a number JSON cannot hold.
    [[nodiscard]] static bool AppendValue(QByteArray &out, const QJsonValue &value);
};

// Writes one compact object member by member; null texts are left out.
class JsonObjectWriter
{
public:
    explicit JsonObjectWriter(QByteArray &out);

    void String(const char *name, const QString &value);
    void Number(const char *name, qint64 value);
    [[nodiscard]] bool Value(const char *name, const QJsonValue &value);
    void End();

private:
    void Name(const char *name);

    QByteArray &m_out;
    bool m_first = true;
};

} // namespace Kelvane::Utils::Logging
