#pragma once

#include "utils/logging/DefaultJsonAttribute.h"
#include "utils/logging/LogEvent.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <vector>

namespace Kelvane::Utils::Logging {

// Renders one event as one JSON object: the attributes in order, then (when asked) the event
// properties in the order attached, each through JsonNewtonsoftConverter.
class JsonLayout
{
public:
    enum class Spacing {
        Compact,  // {"a":1,"b":2}
        Default,  // { "a": 1, "b": 2 }  and  { } when empty
    };

    explicit JsonLayout(Spacing spacing = Spacing::Default);

    void AddAttribute(DefaultJsonAttribute attribute);
    void SetIncludeEventProperties(bool include) { m_includeProperties = include; }
    // Property keys never written (matched exactly).
    void SetExcludedProperties(QSet<QString> keys) { m_excluded = std::move(keys); }

    [[nodiscard]] QByteArray Render(const LogEvent &event) const;
    void RenderTo(QByteArray &out, const LogEvent &event) const;

    [[nodiscard]] const std::vector<DefaultJsonAttribute> &Attributes() const { return m_attributes; }

private:
    Spacing m_spacing;
    std::vector<DefaultJsonAttribute> m_attributes;
    bool m_includeProperties = false;
    QSet<QString> m_excluded;
};

} // namespace Kelvane::Utils::Logging
