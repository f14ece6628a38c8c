/*
 * Writes JSON straight into byte arrays: escaped strings, whole values, and objects member by
 * member in the caller's order. appendValueTo recurses through arrays and objects and can stop
 * halfway, so AppendValue runs it on a separate buffer and passes on only a finished result.
 * JsonObjectWriter holds a reference to the caller's buffer, which must outlive it. Its
 * constructor opens the brace, and End has to be called once after the last member to close it.
 */
#include "utils/logging/JsonText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace Kelvane::Utils::Logging {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// On false, out keeps whatever was written before the failing number, so the caller has to discard
// it.
bool appendValueTo(QByteArray &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.append("null");
        return true;
    case QJsonValue::Bool:
        out.append(value.toBool() ? "true" : "false");
        return true;
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return false;
        // Whole numbers below 2^53 are printed as plain integers, avoiding the exponent form that
        // the shortest format can choose for large ones. In that range a double holds every
        // integer exactly and the cast cannot overflow.
        if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0)
            out.append(QByteArray::number(static_cast<qint64>(d)));
        else
            out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
        return true;
    }
    case QJsonValue::String:
        JsonText::AppendString(out, value.toString());
        return true;
    case QJsonValue::Array: {
        out.append('[');
        bool first = true;
        for (const QJsonValue &item : value.toArray()) {
            if (!first)
                out.append(',');
            first = false;
            if (!appendValueTo(out, item))
                return false;
        }
        out.append(']');
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        out.append('{');
        bool first = true;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            // Skipped before the comma is considered, so {"a":null,"b":1} becomes {"b":1} with no
            // stray comma.
            if (it.value().isNull() || it.value().isUndefined())
                continue;
            if (!first)
                out.append(',');
            first = false;
            JsonText::AppendString(out, it.key());
            out.append(':');
            if (!appendValueTo(out, it.value()))
                return false;
        }
        out.append('}');
        return true;
    }
    }
    return false;
}

} // namespace

// An escape or a character of the string as it goes into the line; dst has room for six bytes.
static inline char *appendEscapedAscii(char *dst, unsigned char c)
{
    switch (c) {
    case '"': *dst++ = '\\'; *dst++ = '"'; return dst;
    case '\\': *dst++ = '\\'; *dst++ = '\\'; return dst;
    case '\n': *dst++ = '\\'; *dst++ = 'n'; return dst;
    case '\r': *dst++ = '\\'; *dst++ = 'r'; return dst;
    case '\t': *dst++ = '\\'; *dst++ = 't'; return dst;
    case '\b': *dst++ = '\\'; *dst++ = 'b'; return dst;
    case '\f': *dst++ = '\\'; *dst++ = 'f'; return dst;
    default:
        if (c < 0x20) {
            *dst++ = '\\';
            *dst++ = 'u';
            *dst++ = '0';
            *dst++ = '0';
            *dst++ = kHex[c >> 4];
            *dst++ = kHex[c & 0xF];
        } else {
            *dst++ = char(c);
        }
        return dst;
    }
}

void JsonText::AppendString(QByteArray &out, QStringView text)
{
    // Straight from UTF-16 into the line: no UTF-8 copy of the text first. A code unit takes at most
    // six bytes (an escape, or three bytes of UTF-8; a surrogate pair takes four for two units).
    const qsizetype start = out.size();
    // Grown to the worst case, plus two for the quotes, so that the loop can write without
    // checking for room.
    out.resize(start + 6 * text.size() + 2);
    // Taken after the resize, which may move the data. Nothing may resize out again while dst is
    // in use.
    char *const begin = out.data() + start;
    char *dst = begin;
    *dst++ = '"';
    const char16_t *src = text.utf16();
    const char16_t *const end = src + text.size();
    // An empty or null text skips the loop and gives just the two quotes.
    while (src < end) {
        const char16_t u = *src++;
        if (u < 0x80) {
            dst = appendEscapedAscii(dst, static_cast<unsigned char>(u));
        } else if (u < 0x800) {
            *dst++ = char(0xC0 | (u >> 6));
            *dst++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && src < end && QChar::isLowSurrogate(*src)) {
            // Consumes the second unit as well. The pair D83D DE00 gives code point 1F600, written
            // as the four bytes F0 9F 98 80.
            const char32_t code = QChar::surrogateToUcs4(u, *src++);
            *dst++ = char(0xF0 | (code >> 18));
            *dst++ = char(0x80 | ((code >> 12) & 0x3F));
            *dst++ = char(0x80 | ((code >> 6) & 0x3F));
            *dst++ = char(0x80 | (code & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            // A lone surrogate is no character: the same replacement as QString::toUtf8.
            *dst++ = '?';
        } else {
            *dst++ = char(0xE0 | (u >> 12));
            *dst++ = char(0x80 | ((u >> 6) & 0x3F));
            *dst++ = char(0x80 | (u & 0x3F));
        }
    }
    *dst++ = '"';
    // Drops the unused reserve: "é" had eight bytes set aside and needs four, two for the quotes
    // and two for the character.
    out.truncate(start + (dst - begin));
}

void JsonText::AppendUtf8String(QByteArray &out, const QByteArray &utf8)
{
    const qsizetype start = out.size();
    out.resize(start + 6 * utf8.size() + 2);
    char *const begin = out.data() + start;
    char *dst = begin;
    *dst++ = '"';
    // In UTF-8 the bytes of a multi-byte character are all 0x80 or above, so none can be mistaken
    // for a quote or a control character. The input is not checked for being valid UTF-8.
    for (const char c : utf8)
        dst = appendEscapedAscii(dst, static_cast<unsigned char>(c));
    *dst++ = '"';
    out.truncate(start + (dst - begin));
}

bool JsonText::AppendValue(QByteArray &out, const QJsonValue &value)
{
    // If the second entry of an array fails, "[1," may already be written; it stays in this buffer
    // and never reaches out.
    QByteArray written;
    if (!appendValueTo(written, value))
        return false;
    out.append(written);
    return true;
}

JsonObjectWriter::JsonObjectWriter(QByteArray &out)
    : m_out(out)
{
    m_out.append('{');
}

// Writes the comma where needed, the quoted name and the colon; the value must follow directly.
// The name is not escaped, so it must hold no quote, backslash or control character.
void JsonObjectWriter::Name(const char *name)
{
    if (!m_first)
        m_out.append(',');
    m_first = false;
    m_out.append('"');
    m_out.append(name);
    m_out.append("\":");
}

void JsonObjectWriter::String(const char *name, const QString &value)
{
    // Tests for null, not for empty: QString() is left out, while an empty but non-null text is
    // written as "".
    if (value.isNull())
        return;
    Name(name);
    JsonText::AppendString(m_out, value);
}

void JsonObjectWriter::Number(const char *name, qint64 value)
{
    Name(name);
    m_out.append(QByteArray::number(value));
}

bool JsonObjectWriter::Value(const char *name, const QJsonValue &value)
{
    // Leaving out a null counts as success, so false means only that a number could not be
    // written.
    if (value.isNull() || value.isUndefined())
        return true;
    // Rendered before Name is called, so a failure leaves no comma or name behind and the object
    // can be continued.
    QByteArray written;
    if (!JsonText::AppendValue(written, value))
        return false;
    Name(name);
    m_out.append(written);
    return true;
}

void JsonObjectWriter::End()
{
    m_out.append('}');
}

} // namespace Kelvane::Utils::Logging
