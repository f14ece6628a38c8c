#include "api/json/JsonCodec.h"

#include <QJsonParseError>
#include <QTimeZone>
#include <QVarLengthArray>

#include <cmath>

namespace Kelvane::Api::Json::Detail {

namespace {

const QDate &ZeroDate()
{
    static const QDate date(1, 1, 1);
    return date;
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString DateTimeToText(const QDateTime &value)
{
    if (!value.isValid())
        return QStringLiteral("0001-01-01T00:00:00");
    const QDate date = value.date();
    const QTime time = value.time();
    QString text = QStringLiteral("%1-%2-%3T%4:%5:%6")
                       .arg(date.year(), 4, 10, QLatin1Char('0'))
                       .arg(TwoDigits(date.month()), TwoDigits(date.day()), TwoDigits(time.hour()),
                            TwoDigits(time.minute()), TwoDigits(time.second()));
    if (const int ms = time.msec(); ms != 0) {
        QString fraction = QStringLiteral("%1").arg(ms, 3, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    switch (value.timeSpec()) {
    case Qt::UTC:
        text += QLatin1Char('Z');
        break;
    case Qt::LocalTime:
        break;
    case Qt::OffsetFromUTC:
    case Qt::TimeZone: {
        const int offset = value.offsetFromUtc();
        const int minutes = std::abs(offset) / 60;
        text += (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) + TwoDigits(minutes / 60) + QLatin1Char(':') +
                TwoDigits(minutes % 60);
        break;
    }
    }
    return text;
}

bool DateTimeFromText(const QString &text, QDateTime &out)
{
    // Fractions may carry up to seven digits; we keep milliseconds, rounded down.
    QString normalized = text.trimmed();
    const qsizetype tPos = normalized.indexOf(QLatin1Char('T'));
    const qsizetype dot = tPos < 0 ? -1 : normalized.indexOf(QLatin1Char('.'), tPos);
    if (dot >= 0) {
        qsizetype end = dot + 1;
        while (end < normalized.size() && normalized.at(end).isDigit())
            ++end;
        QString digits = normalized.mid(dot + 1, end - dot - 1);
        if (digits.isEmpty())
            return false;
        digits = digits.left(3).leftJustified(3, QLatin1Char('0'));
        normalized.replace(dot + 1, end - dot - 1, digits);
    }
    QDateTime parsed = QDateTime::fromString(normalized, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return false;
    if (parsed.date() == ZeroDate() && parsed.time() == QTime(0, 0)) {
        out = QDateTime();
        return true;
    }
    out = parsed;
    return true;
}

QString KindName(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a text");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

bool ReadInteger(const QJsonValue &v, qint64 min, qint64 max, qint64 &out, QString &error)
{
    qint64 value = 0;
    if (v.isDouble()) {
        const double d = v.toDouble();
        value = v.toInteger();
        if (value == 0 && d != 0) {
            error = QStringLiteral("expected an integer, got ") + QString::number(d, 'g', 17);
            return false;
        }
    } else if (v.isString()) {
        bool ok = false;
        value = v.toString().trimmed().toLongLong(&ok);
        if (!ok) {
            error = QStringLiteral("expected an integer, got \"") + v.toString() + QLatin1Char('"');
            return false;
        }
    } else {
        error = QStringLiteral("expected an integer, got ") + KindName(v);
        return false;
    }
    if (value < min || value > max) {
        error = QStringLiteral("integer out of range: ") + QString::number(value);
        return false;
    }
    out = value;
    return true;
}

bool ReadUnsigned(const QJsonValue &v, quint64 &out, QString &error)
{
    qint64 value = 0;
    if (!ReadInteger(v, 0, std::numeric_limits<qint64>::max(), value, error))
        return false;
    out = quint64(value);
    return true;
}

bool ReadDouble(const QJsonValue &v, double &out, QString &error)
{
    if (v.isDouble()) {
        out = v.toDouble();
        return true;
    }
    if (v.isString()) {
        bool ok = false;
        const double value = v.toString().trimmed().toDouble(&ok);
        if (ok) {
            out = value;
            return true;
        }
        error = QStringLiteral("expected a number, got \"") + v.toString() + QLatin1Char('"');
        return false;
    }
    error = QStringLiteral("expected a number, got ") + KindName(v);
    return false;
}

bool ReadBool(const QJsonValue &v, bool &out, QString &error)
{
    if (v.isBool()) {
        out = v.toBool();
        return true;
    }
    if (v.isDouble()) {
        out = v.toDouble() != 0;
        return true;
    }
    if (v.isString()) {
        const QString text = v.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            out = true;
            return true;
        }
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            out = false;
            return true;
        }
        error = QStringLiteral("expected a boolean, got \"") + text + QLatin1Char('"');
        return false;
    }
    error = QStringLiteral("expected a boolean, got ") + KindName(v);
    return false;
}

bool ReadText(const QJsonValue &v, QString &out, QString &error)
{
    switch (v.type()) {
    case QJsonValue::String:
        out = v.toString();
        return true;
    case QJsonValue::Double: {
        const double d = v.toDouble();
        const qint64 i = v.toInteger();
        out = (i != 0 || d == 0) ? QString::number(i) : QString::number(d, 'g', QLocale::FloatingPointShortest);
        return true;
    }
    case QJsonValue::Bool:
        out = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    default:
        error = QStringLiteral("expected a text, got ") + KindName(v);
        return false;
    }
}

bool ParseDocument(const QByteArray &bytes, QJsonValue &out, QString &error)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    const QByteArrayView trimmed = view.trimmed();
    if (trimmed.isEmpty()) {
        out = QJsonValue(QJsonValue::Null);
        return true;
    }
    QJsonParseError parseError{};
    const char first = trimmed.front();
    if (first == '{' || first == '[') {
        const QJsonDocument doc = QJsonDocument::fromJson(trimmed.toByteArray(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            error = QStringLiteral("malformed JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
            return false;
        }
        out = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        return true;
    }
    // A bare value (null, a number, a text): parse it as the one item of an array.
    QByteArray wrapped;
    wrapped.reserve(trimmed.size() + 2);
    wrapped.append('[').append(trimmed).append(']');
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &parseError);
    if (parseError.error != QJsonParseError::NoError || doc.array().size() != 1) {
        error = parseError.error != QJsonParseError::NoError
                    ? QStringLiteral("malformed JSON: %1 at offset %2")
                          .arg(parseError.errorString())
                          .arg(qMax(0, parseError.offset - 1))
                    : QStringLiteral("malformed JSON: more than one value");
        return false;
    }
    out = doc.array().at(0);
    return true;
}

FlatTable Flatten(const TableView &table)
{
    FlatTable flat;
    for (const TableView *level = &table; level; level = level->Base)
        flat.Levels.push_back(level);
    // Base fields first; a field is dropped when a later one (more derived, or later in the same
    // table) carries the same wire name.
    std::vector<FlatTable::Row> all;
    for (int level = int(flat.Levels.size()) - 1; level >= 0; --level) {
        const TableView *view = flat.Levels[std::size_t(level)];
        for (std::size_t i = 0; i < view->Count; ++i)
            all.push_back({&view->Fields[i], level});
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        bool hidden = false;
        for (std::size_t j = i + 1; j < all.size() && !hidden; ++j)
            hidden = all[i].Entry->Name.compare(all[j].Entry->Name, Qt::CaseInsensitive) == 0;
        if (!hidden)
            flat.Rows.push_back(all[i]);
    }
    return flat;
}

namespace {

constexpr std::size_t MaxLevels = 8;

template <class Ptr, class Adjust>
void LevelAddresses(const FlatTable &table, Ptr self, Ptr (&out)[MaxLevels], Adjust adjust)
{
    Q_ASSERT(table.Levels.size() <= MaxLevels);
    out[0] = self;
    for (std::size_t i = 1; i < table.Levels.size(); ++i)
        out[i] = adjust(*table.Levels[i - 1], out[i - 1]);
}

bool ReadRow(const QJsonValue &v, const FlatTable::Row &row, void *const (&levels)[MaxLevels], QString &error)
{
    if (row.Entry->Read(v, levels[row.Level], error))
        return true;
    PrefixPath(error, QString(row.Entry->Name));
    return false;
}

} // namespace

bool ReadObject(const QJsonObject &obj, const FlatTable &table, void *target, QString &error)
{
    void *levels[MaxLevels] = {};
    LevelAddresses(table, target, levels, [](const TableView &view, void *p) { return view.ToBase(p); });

    QVarLengthArray<bool, 128> found(qsizetype(table.Rows.size()), false);
    qsizetype hits = 0;
    // Exact names first: the service spells them as the table does.
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        const FlatTable::Row &row = table.Rows[i];
        const auto it = obj.constFind(row.Entry->Name);
        if (it == obj.constEnd())
            continue;
        found[qsizetype(i)] = true;
        ++hits;
        if (!ReadRow(it.value(), row, levels, error))
            return false;
    }
    if (hits == obj.size())
        return true;
    // Some member is spelled differently (or unknown): match the rest without regard to case.
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        if (found[qsizetype(i)])
            continue;
        const FlatTable::Row &row = table.Rows[i];
        for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
            if (it.key().compare(row.Entry->Name, Qt::CaseInsensitive) == 0) {
                if (!ReadRow(it.value(), row, levels, error))
                    return false;
                break;
            }
        }
    }
    return true;
}

QJsonObject WriteObject(const FlatTable &table, const void *source, bool omitNulls)
{
    const void *levels[MaxLevels] = {};
    LevelAddresses(table, source, levels, [](const TableView &view, const void *p) { return view.ToBaseConst(p); });
    QJsonObject obj;
    for (const FlatTable::Row &row : table.Rows) {
        QJsonValue value = row.Entry->Write(levels[row.Level], omitNulls);
        if (!(omitNulls && value.isNull()))
            obj.insert(row.Entry->Name, std::move(value));
    }
    return obj;
}

QByteArray Serialize(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    const QByteArray wrapped = QJsonDocument(QJsonArray{value.isUndefined() ? QJsonValue() : value})
                                   .toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace Kelvane::Api::Json::Detail
