/*
 * Builds one JSON object per event by appending to a single byte buffer. RenderTo walks the
 * attributes, then the event properties, with one "first" flag across both loops so that commas
 * stand only between members really written. An attribute either renders its text layout or passes
 * the same buffer to a nested layout's RenderTo, so inner objects are written in place.
 */
#include "utils/logging/JsonLayout.h"

#include "utils/logging/JsonNewtonsoftConverter.h"
#include "utils/logging/JsonText.h"

#include <QRegularExpression>

namespace Kelvane::Utils::Logging {

namespace {

// A raw value must stay valid JSON: only a number or a flag goes out unquoted.
bool isJsonScalar(const QString &text)
{
    // Number-like text that JSON forbids fails here, such as "007", "+5", ".5" and "1.", and is
    // then written as a string.
    static const QRegularExpression number(
        QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    return text == QLatin1String("true") || text == QLatin1String("false") || number.match(text).hasMatch();
}

} // namespace

DefaultJsonAttribute::DefaultJsonAttribute(const QString &name, const SimpleLayout &layout, bool encode)
    : m_name(name)
    , m_layout(layout)
    , m_encode(encode)
{
    // The name is escaped once here, so writing an event only copies the bytes.
    JsonText::AppendString(m_quotedName, name);
}

DefaultJsonAttribute::DefaultJsonAttribute(const QString &name, std::shared_ptr<const JsonLayout> layout)
    : m_name(name)
    , m_nested(std::move(layout))
    , m_encode(false)
{
    JsonText::AppendString(m_quotedName, name);
}

bool DefaultJsonAttribute::AppendTo(QByteArray &out, const LogEvent &event, const char *separator) const
{
    // A nested object counts as added even when it has no members, unlike a text that renders
    // empty.
    if (m_nested) {
        out.append(m_quotedName);
        out.append(separator);
        m_nested->RenderTo(out, event);
        return true;
    }
    const QString value = m_layout.Render(event);
    if (value.isEmpty())
        return false;
    out.append(m_quotedName);
    out.append(separator);
    // With encoding off, "42" goes out as 42, but "n/a" is still quoted, since bare it would make
    // the whole object invalid.
    if (m_encode || !isJsonScalar(value))
        JsonText::AppendString(out, value);
    else
        out.append(value.toUtf8());
    return true;
}

JsonLayout::JsonLayout(Spacing spacing)
    : m_spacing(spacing)
{
}

void JsonLayout::AddAttribute(DefaultJsonAttribute attribute)
{
    m_attributes.push_back(std::move(attribute));
}

QByteArray JsonLayout::Render(const LogEvent &event) const
{
    QByteArray out;
    out.reserve(512);
    RenderTo(out, event);
    return out;
}

void JsonLayout::RenderTo(QByteArray &out, const LogEvent &event) const
{
    const bool compact = m_spacing == Spacing::Compact;
    const char *colon = compact ? ":" : ": ";
    const char *comma = compact ? "," : ", ";
    out.append(compact ? "{" : "{ ");
    bool first = true;
    for (const DefaultJsonAttribute &attribute : m_attributes) {
        // The comma is appended before it is known whether the attribute writes anything. If it
        // does not, the buffer is cut back to this mark: after "a":1 an empty second attribute
        // leaves no trailing comma.
        const qsizetype mark = out.size();
        if (!first)
            out.append(comma);
        if (attribute.AppendTo(out, event, colon))
            first = false;
        else
            out.truncate(mark);
    }
    if (m_includeProperties) {
        QByteArray value;
        for (const auto &[key, property] : event.Properties) {
            if (m_excluded.contains(key))
                continue;
            // SerializeObject appends, so the text of the previous property must be cleared from
            // the shared buffer.
            value.clear();
            // Serialized apart from the output, so a property that fails leaves neither a comma
            // nor a key behind.
            if (!JsonNewtonsoftConverter::SerializeObject(property, value))
                continue;
            if (!first)
                out.append(comma);
            first = false;
            JsonText::AppendString(out, key);
            out.append(colon);
            out.append(value);
        }
    }
    // When nothing was written, the opening "{ " already holds the inner space, so a bare brace
    // gives "{ }" and not two spaces.
    out.append(compact ? "}" : (first ? "}" : " }"));
}

} // namespace Kelvane::Utils::Logging
