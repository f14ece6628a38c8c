#include "utils/logging/JsonText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace Kelvane::Utils::Logging {

namespace {

constexpr char kHex[] = "0123456789abcdef";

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

void JsonText::AppendString(QByteArray &out, QStringView text)
{
    AppendUtf8String(out, text.toUtf8());
}

void JsonText::AppendUtf8String(QByteArray &out, const QByteArray &utf8)
{
    out.reserve(out.size() + utf8.size() + 2);
    out.append('"');
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default:
            if (u < 0x20) {
                out.append("\\u00");
                out.append(kHex[u >> 4]);
                out.append(kHex[u & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

bool JsonText::AppendValue(QByteArray &out, const QJsonValue &value)
{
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
    if (value.isNull() || value.isUndefined())
        return true;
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
