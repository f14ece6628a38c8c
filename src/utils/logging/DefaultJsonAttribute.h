#pragma once

#include "utils/logging/SimpleLayout.h"

#include <QString>

#include <memory>

namespace Kelvane::Utils::Logging {

class JsonLayout;

// One named member of a JSON layout. Forward slashes and non-ASCII characters are written as they are,
// and a member whose rendered value is empty is left out.
class DefaultJsonAttribute
{
public:
    // encode: the value is written as an escaped JSON string; otherwise it is written raw (a number).
    DefaultJsonAttribute(const QString &name, const SimpleLayout &layout, bool encode = true);
    // A nested JSON object, always written raw.
    DefaultJsonAttribute(const QString &name, std::shared_ptr<const JsonLayout> layout);

    [[nodiscard]] const QString &Name() const { return m_name; }
    [[nodiscard]] bool Encode() const { return m_encode; }

    // Appends "name"<separator>value, or nothing when the value renders empty. False when nothing was added.
    bool AppendTo(QByteArray &out, const LogEvent &event, const char *separator) const;

private:
    QString m_name;
    QByteArray m_quotedName;
    SimpleLayout m_layout;
    std::shared_ptr<const JsonLayout> m_nested;
    bool m_encode = true;
};

} // namespace Kelvane::Utils::Logging
