/*
 * Converts between JSON text and C++ objects described by field tables. Flatten joins a table with
 * its bases into rows and a hash index, which the object functions then use. One reading path
 * parses the text into a tree with ParseDocument and fills the object with ReadObject; the other,
 * ScanObject with Scanner, fills it straight from the bytes and returns false for input it leaves
 * to the tree parser. Tree readers explain a failure in an error text, the scanner gives just
 * false. WriteObject and Serialize go the other way.
 */
#include "api/json/JsonCodec.h"

#include <QJsonParseError>
#include <QStringDecoder>
#include <QTimeZone>
#include <QVarLengthArray>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Kelvane::Api::Json::Detail {

namespace {

// The first day of year 1 stands for "no date" in the text form. DateTimeToText writes it for an
// invalid value and DateTimeFromText turns it back into one.
const QDate &ZeroDate()
{
    static const QDate date(1, 1, 1);
    return date;
}

std::size_t NameHash(QLatin1String name)
{
    // The length and a few letters, mixed by one multiplication: the names of one table differ there
    // ("Shot1", "Shot2"), and a rare collision costs one more comparison.
    const auto size = std::size_t(name.size());
    // The lines below read the first and last letter, which an empty name does not have.
    if (size == 0)
        return 0;
    const auto *c = reinterpret_cast<const unsigned char *>(name.data());
    // For "Shot1" this takes the size 5 and the letters S, 1, o, h and t. Each index stays below
    // the size, even for a name of one letter.
    const std::uint64_t key = std::uint64_t(size) | std::uint64_t(c[0]) << 8 | std::uint64_t(c[size - 1]) << 16 |
                              std::uint64_t(c[size / 2]) << 24 | std::uint64_t(c[size / 3]) << 32 |
                              std::uint64_t(c[size - 1 - size / 4]) << 40;
    // Callers keep just the low bits of the result, so the better mixed upper half of the product
    // is moved down to them.
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32);
}

// Both sides must hold at least size bytes; callers compare the lengths first.
bool SameBytes(const char *a, const char *b, qsizetype size)
{
    // Names are short: a plain loop beats a call.
    for (qsizetype i = 0; i < size; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString DateTimeToText(const QDateTime &value)
{
    // An invalid value still needs a text, and this one is read back as an invalid value.
    if (!value.isValid())
        return QStringLiteral("0001-01-01T00:00:00");
    const QDate date = value.date();
    const QTime time = value.time();
    QString text = QStringLiteral("%1-%2-%3T%4:%5:%6")
                       .arg(date.year(), 4, 10, QLatin1Char('0'))
                       .arg(TwoDigits(date.month()), TwoDigits(date.day()), TwoDigits(time.hour()),
                            TwoDigits(time.minute()), TwoDigits(time.second()));
    // Whole seconds get no fraction. 120 ms becomes ".12" and 5 ms becomes ".005"; the loop ends
    // because a nonzero value has a nonzero digit.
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
    // Local time is written without a suffix, so the text does not say which zone it belongs to.
    case Qt::LocalTime:
        break;
    case Qt::OffsetFromUTC:
    case Qt::TimeZone: {
        // An offset of -12600 seconds gives 210 minutes and the text "-03:30". The sign is written
        // separately, so the division works on the absolute value.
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
    // A dot counts as the start of a fraction just when it follows the T; a text without a time
    // part goes to the parser as it is.
    const qsizetype tPos = normalized.indexOf(QLatin1Char('T'));
    const qsizetype dot = tPos < 0 ? -1 : normalized.indexOf(QLatin1Char('.'), tPos);
    if (dot >= 0) {
        qsizetype end = dot + 1;
        while (end < normalized.size() && normalized.at(end).isDigit())
            ++end;
        QString digits = normalized.mid(dot + 1, end - dot - 1);
        // A dot with no digit after it is refused here.
        if (digits.isEmpty())
            return false;
        // Exactly three digits go to the parser: "1234567" becomes "123" and "5" becomes "500".
        digits = digits.left(3).leftJustified(3, QLatin1Char('0'));
        normalized.replace(dot + 1, end - dot - 1, digits);
    }
    QDateTime parsed = QDateTime::fromString(normalized, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return false;
    // Midnight on the zero date means "no value": the read succeeds and gives an invalid
    // QDateTime. On failure out is left as it was.
    if (parsed.date() == ZeroDate() && parsed.time() == QTime(0, 0)) {
        out = QDateTime();
        return true;
    }
    out = parsed;
    return true;
}

// Words for the error messages of the readers below.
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

// Accepts a JSON number or a text holding an integer, and checks it against the range of the
// target field. Out is written just on success.
bool ReadInteger(const QJsonValue &v, qint64 min, qint64 max, qint64 &out, QString &error)
{
    qint64 value = 0;
    if (v.isDouble()) {
        const double d = v.toDouble();
        value = v.toInteger();
        // toInteger gives 0 for a number that is no 64-bit integer, so a 0 from a nonzero number
        // means a fraction or too large a value. 2.5 is refused here, while a real 0 passes.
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
    // The value travels through a signed integer, so the accepted range is 0 to
    // 9223372036854775807.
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
    // Numbers sent as text are accepted too, with surrounding spaces removed.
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
        // Zero is false and another number is true. As text, just the two words below are
        // accepted, so "1" in quotes is an error.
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

// Numbers and booleans are turned into text; null, arrays, objects and a missing value are errors.
bool ReadText(const QJsonValue &v, QString &out, QString &error)
{
    switch (v.type()) {
    case QJsonValue::String:
        out = v.toString();
        return true;
    case QJsonValue::Double: {
        const double d = v.toDouble();
        const qint64 i = v.toInteger();
        // 42 gives "42" and 0 gives "0". For 2.5 the integer is 0 but the number is not, so the
        // shortest decimal form "2.5" is written.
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
    // A UTF-8 byte order mark is cut off before the trimming, which would not remove it.
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    const QByteArrayView trimmed = view.trimmed();
    // An empty body counts as null, not as malformed JSON.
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
    // Text such as "1,2" becomes a valid array once wrapped, so the number of items has to be
    // checked as well.
    if (parseError.error != QJsonParseError::NoError || doc.array().size() != 1) {
        // The added bracket shifts positions by one, so the reported offset is moved back to fit
        // the caller's text.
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

// Builds the lookup form of a table. The result keeps pointers to the tables, their fields and
// their names, so these must outlive it.
FlatTable Flatten(const TableView &table)
{
    FlatTable flat;
    // Level 0 is the table itself and higher numbers are its bases. A row's level later selects
    // the address of the matching base part.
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
        // Names are compared without regard to case, so no two remaining rows differ in case
        // alone. With "Id" and "Name" in the base and "name" in the derived table, the rows are
        // "Id" and then the derived "name".
        for (std::size_t j = i + 1; j < all.size() && !hidden; ++j)
            hidden = all[i].Entry->Name.compare(all[j].Entry->Name, Qt::CaseInsensitive) == 0;
        if (!hidden)
            flat.Rows.push_back(all[i]);
    }
    // A power of two at least twice the number of rows: 5 rows get 16 slots. The mask below needs
    // the power of two, and the empty slots end a search for an unknown name.
    std::size_t slotCount = 8;
    while (slotCount < flat.Rows.size() * 2)
        slotCount *= 2;
    flat.Index.assign(slotCount, FlatTable::Slot{});
    for (std::size_t row = 0; row < flat.Rows.size(); ++row) {
        const QLatin1String name = flat.Rows[row].Entry->Name;
        std::size_t slot = NameHash(name) & (slotCount - 1);
        // A taken slot sends the row on to the next one, wrapping at the end. FindExact must walk
        // in the same way.
        while (flat.Index[slot].Row >= 0)
            slot = (slot + 1) & (slotCount - 1);
        flat.Index[slot] = {name.data(), name.size(), int(row)};
    }
    return flat;
}

int FlatTable::FindExact(QLatin1String name) const
{
    // Without an index the mask would wrap round to a huge value.
    if (Index.empty())
        return -1;
    const std::size_t mask = Index.size() - 1;
    for (std::size_t slot = NameHash(name) & mask;; slot = (slot + 1) & mask) {
        const Slot &candidate = Index[slot];
        // An empty slot ends the search: a row with this name would have been placed here or
        // earlier.
        if (candidate.Row < 0)
            return -1;
        if (candidate.Size == name.size() && SameBytes(candidate.Name, name.data(), name.size()))
            return candidate.Row;
    }
}

// Goes through the rows one by one, since the hash depends on case. Flatten leaves at most one row
// that can match.
int FlatTable::FindOtherCase(QLatin1String name) const
{
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        if (name.compare(Rows[row].Entry->Name, Qt::CaseInsensitive) == 0)
            return int(row);
    }
    return -1;
}

// The same search for names that were decoded because they hold escapes or bytes outside ASCII.
int FlatTable::FindOtherCase(const QString &name) const
{
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        if (name.compare(Rows[row].Entry->Name, Qt::CaseInsensitive) == 0)
            return int(row);
    }
    return -1;
}

namespace {

// Size of the address arrays on the stack. A longer chain of base tables fails the assertion in
// LevelAddresses, so raise this number first.
constexpr std::size_t MaxLevels = 8;

// Nesting deeper than this is left to the tree parser (which has a limit of its own).
constexpr int MaxScanDepth = 64;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The bytes a text may hold as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> PlainBytes = [] {
    // Bytes from 0x80 up stay false, which makes ScanString stop and look at them.
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[std::size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

bool IsPlain(char c)
{
    // A char may be signed; without the cast, a byte above 0x7F could become a negative index.
    return PlainBytes[static_cast<unsigned char>(c)];
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Fills out[i] with the address of the object as seen at level i. Each step converts the previous
// address, because a base part need not start where the derived object does. The template serves
// const and mutable pointers alike.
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
    // The field's name is added to the message as the failure passes up, so an error deep inside
    // nested objects tells where it occurred.
    PrefixPath(error, QString(row.Entry->Name));
    return false;
}

} // namespace

// Fills the target from a parsed object. Fields without a member keep their value and unknown
// members are ignored. On failure, the rows read before the error have already been written.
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
    // Keys and row names are both unique, so equal counts mean that each member has found its row
    // and the slower pass is not needed.
    if (hits == obj.size())
        return true;
    // Some member is spelled differently (or unknown): match the rest without regard to case.
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        if (found[qsizetype(i)])
            continue;
        const FlatTable::Row &row = table.Rows[i];
        for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
            // The first key that matches is used. A row filled by its exact name was skipped
            // above, so another spelling cannot overwrite it.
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
        // With omitNulls a null field is left out; otherwise it is written as null. The flag is
        // also handed to the field's writer for values nested within.
        if (!(omitNulls && value.isNull()))
            obj.insert(row.Entry->Name, std::move(value));
    }
    return obj;
}

// Fills the target directly from the bytes, without building a tree. On false the target may be
// partly filled and the scanner stands somewhere inside the text.
bool ScanObject(Scanner &scanner, const FlatTable &table, void *target)
{
    void *levels[MaxLevels] = {};
    LevelAddresses(table, target, levels, [](const TableView &view, void *p) { return view.ToBase(p); });
    if (!scanner.BeginObject())
        return false;
    // A row is filled at most once: a name given twice, or in two spellings, is the tree's to settle.
    QVarLengthArray<bool, 128> filled(qsizetype(table.Rows.size()), false);
    Scanner::Name name;
    bool first = true;
    // Starts at -1 so that the first guess is row 0.
    int previous = -1;
    for (int next; (next = scanner.NextMember(name, first)) != 0;) {
        if (next < 0)
            return false;
        int row = -1;
        if (name.IsPlain) {
            // The service writes the members in the table's order: the row after the last one is
            // nearly always the one.
            const auto guess = std::size_t(previous + 1);
            if (guess < table.Rows.size() && table.Rows[guess].Entry->Name.size() == name.Plain.size() &&
                SameBytes(table.Rows[guess].Entry->Name.data(), name.Plain.data(), name.Plain.size()))
                row = int(guess);
            else
                row = table.FindExact(name.Plain);
            if (row < 0)
                row = table.FindOtherCase(name.Plain);
        } else {
            // A decoded name cannot use the byte index, so it is compared with the rows in turn,
            // exact spelling first.
            for (std::size_t i = 0; i < table.Rows.size() && row < 0; ++i) {
                if (name.Text == table.Rows[i].Entry->Name)
                    row = int(i);
            }
            if (row < 0)
                row = table.FindOtherCase(name.Text);
        }
        // An unknown member is skipped, though its syntax is still checked. The previous row stays
        // as it is, so the next guess is still the row expected after it.
        if (row < 0) {
            if (!scanner.SkipValue())
                return false;
            continue;
        }
        if (filled[row])
            return false;
        filled[row] = true;
        previous = row;
        const FlatTable::Row &entry = table.Rows[std::size_t(row)];
        // The field's scanner takes its value from the current position and must leave it just
        // behind that value.
        if (!entry.Entry->Scan(scanner, levels[entry.Level]))
            return false;
    }
    return true;
}

Scanner::Scanner(const QByteArray &bytes)
{
    // The same cut as ParseDocument's, so that both readers see the same text.
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    view = view.trimmed();
    // Just pointers are kept, so the byte array must stay alive and unchanged while the scanner is
    // used.
    m_pos = view.data();
    m_end = view.data() + view.size();
}

// Looks at the current byte without skipping space, which works at the start because the
// constructor has trimmed the text.
bool Scanner::StartsContainer() const
{
    return m_pos != m_end && (*m_pos == '{' || *m_pos == '[');
}

// Lets a caller make sure that nothing follows the value: after the object in "{} x" this returns
// false.
bool Scanner::AtEnd()
{
    SkipSpace();
    return m_pos == m_end;
}

void Scanner::SkipSpace()
{
    // JSON's own white space only, as the tree parser takes it.
    if (m_pos != m_end && static_cast<unsigned char>(*m_pos) > ' ')
        return;
    // Indented text: runs of spaces eight at a time.
    static constexpr char Spaces[] = "        ";
    while (m_end - m_pos >= 8 && std::memcmp(m_pos, Spaces, 8) == 0)
        m_pos += 8;
    // Another control character stops the loop and is then refused by whoever reads next.
    while (m_pos != m_end && (*m_pos == ' ' || *m_pos == '\n' || *m_pos == '\r' || *m_pos == '\t'))
        ++m_pos;
}

// Judges the next value by its first byte and consumes nothing but white space. "nul" is still
// reported as Null; TakeNull then refuses it. The Take methods do not skip space themselves, so
// call this first.
Scanner::Token Scanner::Next()
{
    SkipSpace();
    if (m_pos == m_end)
        return Token::Bad;
    switch (*m_pos) {
    case 'n':
        return Token::Null;
    case 't':
    case 'f':
        return Token::Bool;
    case '"':
        return Token::String;
    case '{':
        return Token::Object;
    case '[':
        return Token::Array;
    case '-':
        return Token::Number;
    default:
        return IsDigit(*m_pos) ? Token::Number : Token::Bad;
    }
}

bool Scanner::TakeNull()
{
    // The length is checked first so that the comparison stays inside the buffer. What follows the
    // word is left to the next step, which refuses the x in "nullx".
    if (m_end - m_pos < 4 || std::memcmp(m_pos, "null", 4) != 0)
        return false;
    m_pos += 4;
    return true;
}

bool Scanner::TakeBool(bool &out)
{
    if (m_end - m_pos >= 4 && std::memcmp(m_pos, "true", 4) == 0) {
        m_pos += 4;
        out = true;
        return true;
    }
    if (m_end - m_pos >= 5 && std::memcmp(m_pos, "false", 5) == 0) {
        m_pos += 5;
        out = false;
        return true;
    }
    return false;
}

bool Scanner::TakeNumber(QJsonValue &out)
{
    Number number;
    if (!TakeNumber(number))
        return false;
    // Integers stay integers, which keeps large ones exact where a double would round them.
    out = number.IsInteger ? QJsonValue(number.Integer) : QJsonValue(number.Double);
    return true;
}

bool Scanner::TakeNumber(Number &out)
{
    // Only the strict grammar; the forms the tree parser also lets pass ("1.") are left to it.
    const char *start = m_pos;
    const char *p = m_pos;
    const bool negative = p != m_end && *p == '-';
    if (negative)
        ++p;
    if (p == m_end || !IsDigit(*p))
        return false;
    const char *digits = p;
    // A leading zero stands alone: in "012" the number ends after the 0, and the next step refuses
    // the remaining digits.
    if (*p == '0')
        ++p;
    else
        while (p != m_end && IsDigit(*p))
            ++p;
    const char *digitsEnd = p;
    bool integral = true;
    if (p != m_end && *p == '.') {
        integral = false;
        ++p;
        if (p == m_end || !IsDigit(*p))
            return false;
        while (p != m_end && IsDigit(*p))
            ++p;
    }
    if (p != m_end && (*p == 'e' || *p == 'E')) {
        integral = false;
        ++p;
        if (p != m_end && (*p == '+' || *p == '-'))
            ++p;
        if (p == m_end || !IsDigit(*p))
            return false;
        while (p != m_end && IsDigit(*p))
            ++p;
    }
    // Moved before the conversion, so a number that fails below is already passed; a caller must
    // give up on false.
    m_pos = p;
    // Borrows the bytes without copying them, which is fine as the text does not leave this
    // method.
    const QByteArray text = QByteArray::fromRawData(start, p - start);
    if (integral) {
        // Up to 18 digits cannot overflow; longer ones are checked by the library's conversion.
        if (digitsEnd - digits <= 18) {
            // The largest value here is 999999999999999999, well within 64 bits, so the sign can
            // be applied afterwards.
            qint64 value = 0;
            for (const char *d = digits; d != digitsEnd; ++d)
                value = value * 10 + (*d - '0');
            out.IsInteger = true;
            out.Integer = negative ? -value : value;
            return true;
        }
        bool ok = false;
        // 9223372036854775807 still fits; one more fails here and goes on as a double.
        const qint64 value = text.toLongLong(&ok);
        if (ok) {
            out.IsInteger = true;
            out.Integer = value;
            return true;
        }
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A value too large for a double, such as 1e400, is refused.
    if (!ok || !std::isfinite(value))
        return false;
    // A fraction or an exponent makes the number a double even when its value is whole, as in 2.0
    // or 1e3.
    out.IsInteger = false;
    out.Double = value;
    return true;
}

bool Scanner::TakeString(QString &out)
{
    return ScanString(&out);
}

// Reads a text from its opening quote to just behind its closing one. With a null out it checks
// and skips the text. The position moves on success alone.
bool Scanner::ScanString(QString *out)
{
    if (m_pos == m_end || *m_pos != '"')
        return false;
    const char *start = m_pos + 1;
    const char *p = start;
    bool ascii = true;
    // Runs to the first quote or backslash without copying, so a text without escapes is converted
    // in one piece.
    for (; p != m_end; ++p) {
        if (IsPlain(*p))
            continue;
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\')
            break;
        // Raw control characters are left to the tree parser.
        if (c < 0x20)
            return false;
        if (c >= 0x80)
            ascii = false;
    }
    if (p == m_end)
        return false;
    if (*p == '"') {
        m_pos = p + 1;
        // ASCII bytes mean the same in Latin-1, so this needs no UTF-8 decoding.
        if (ascii) {
            if (out)
                *out = QString::fromLatin1(start, p - start);
            return true;
        }
        // The converter that judges the tree parser's UTF-8; like the tree, it drops a byte order mark
        // at the start of a text.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(QByteArrayView(start, p - start));
        if (decoder.hasError())
            return false;
        if (out)
            *out = std::move(text);
        return true;
    }
    // Escapes: only in ASCII text, and only the ones JSON defines.
    if (!ascii)
        return false;
    QString text;
    text.reserve(p - start + 16);
    // Starts with the part already checked; the loop goes on from the first backslash.
    text.append(QLatin1String(start, p - start));
    while (p != m_end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"')
            break;
        if (c < 0x20 || c >= 0x80)
            return false;
        if (c != '\\') {
            text.append(QLatin1Char(char(c)));
            ++p;
            continue;
        }
        if (++p == m_end)
            return false;
        char16_t unit = 0;
        switch (*p++) {
        case '"':
            unit = u'"';
            break;
        case '\\':
            unit = u'\\';
            break;
        case '/':
            unit = u'/';
            break;
        case 'b':
            unit = u'\b';
            break;
        case 'f':
            unit = u'\f';
            break;
        case 'n':
            unit = u'\n';
            break;
        case 'r':
            unit = u'\r';
            break;
        case 't':
            unit = u'\t';
            break;
        case 'u': {
            if (m_end - p < 4)
                return false;
            for (int i = 0; i < 4; ++i) {
                const int digit = HexDigit(p[i]);
                if (digit < 0)
                    return false;
                // Four hex digits make one UTF-16 unit: 00e9 gives 14 * 16 + 9 = 233.
                unit = char16_t(unit * 16 + digit);
            }
            p += 4;
            break;
        }
        default:
            return false;
        }
        // A character beyond 16 bits arrives as two escapes, and its two units come to stand side
        // by side as UTF-16 needs.
        text.append(QChar(unit));
    }
    // The loop also ends when the bytes run out, and then the closing quote is missing.
    if (p == m_end)
        return false;
    m_pos = p + 1;
    if (out)
        *out = std::move(text);
    return true;
}

// Takes the next value of whatever kind as a QJsonValue, for fields that keep JSON as it is.
bool Scanner::TakeRaw(QJsonValue &out)
{
    switch (Next()) {
    case Token::Null:
        out = QJsonValue(QJsonValue::Null);
        return TakeNull();
    case Token::Bool: {
        bool value = false;
        if (!TakeBool(value))
            return false;
        out = QJsonValue(value);
        return true;
    }
    case Token::Number:
        return TakeNumber(out);
    case Token::String: {
        QString text;
        if (!ScanString(&text))
            return false;
        out = QJsonValue(text);
        return true;
    }
    case Token::Object:
    case Token::Array: {
        // Kept as a value of its own: the tree parser builds it from exactly its text.
        const char *start = m_pos;
        // Skipping finds the end of the container, and the bytes from start to there are then
        // parsed as a document. Next has already moved past the leading space.
        if (!SkipValue())
            return false;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(start, m_pos - start), &error);
        if (error.error != QJsonParseError::NoError)
            return false;
        out = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        return true;
    }
    case Token::Bad:
        break;
    }
    return false;
}

// Checks and passes one value without storing it. Containers call this again for their contents,
// and the depth limit in Open bounds that recursion.
bool Scanner::SkipValue()
{
    switch (Next()) {
    case Token::Null:
        return TakeNull();
    case Token::Bool: {
        bool value = false;
        return TakeBool(value);
    }
    case Token::Number: {
        Number value;
        return TakeNumber(value);
    }
    case Token::String:
        return ScanString(nullptr);
    case Token::Object: {
        if (!BeginObject())
            return false;
        Name name;
        bool first = true;
        for (int next; (next = NextMember(name, first)) != 0;) {
            if (next < 0 || !SkipValue())
                return false;
        }
        return true;
    }
    case Token::Array: {
        if (!BeginArray())
            return false;
        bool first = true;
        for (int next; (next = NextItem(first)) != 0;) {
            if (next < 0 || !SkipValue())
                return false;
        }
        return true;
    }
    case Token::Bad:
        break;
    }
    return false;
}

bool Scanner::Open(char bracket)
{
    SkipSpace();
    // With 64 containers open, another one is refused. Step lowers the depth when it meets the
    // closing bracket.
    if (m_pos == m_end || *m_pos != bracket || m_depth >= MaxScanDepth)
        return false;
    ++m_pos;
    ++m_depth;
    return true;
}

// Returns 0 when the container was closed, 1 when an item follows and -1 on bad text. The caller
// starts with first set to true and reads the item before the next call.
int Scanner::Step(char close, bool &first)
{
    SkipSpace();
    if (m_pos == m_end)
        return -1;
    if (*m_pos == close) {
        ++m_pos;
        --m_depth;
        return 0;
    }
    // A comma is required before each item but the first. In "[1,]" the comma is taken and 1
    // returned; the value reader then meets the bracket and fails.
    if (!first) {
        if (*m_pos != ',')
            return -1;
        ++m_pos;
    }
    first = false;
    return 1;
}

bool Scanner::BeginObject()
{
    return Open('{');
}

// On 1 the name is filled and the position is just behind the colon; the caller must take or skip
// the value before asking for the next member.
int Scanner::NextMember(Name &name, bool &first)
{
    const int step = Step('}', first);
    if (step <= 0)
        return step;
    SkipSpace();
    if (m_pos == m_end || *m_pos != '"')
        return -1;
    // Names are nearly always plain ASCII: looked up by their bytes, without a text of their own.
    const char *start = m_pos + 1;
    const char *p = start;
    while (p != m_end && IsPlain(*p))
        ++p;
    if (p != m_end && *p == '"') {
        // Points into the scanned bytes, so it is valid just as long as they are.
        name.Plain = QLatin1String(start, p - start);
        name.IsPlain = true;
        m_pos = p + 1;
    } else {
        // The position is still at the opening quote, so the full reader starts the name again.
        if (!ScanString(&name.Text))
            return -1;
        name.IsPlain = false;
    }
    SkipSpace();
    if (m_pos == m_end || *m_pos != ':')
        return -1;
    ++m_pos;
    return 1;
}

bool Scanner::BeginArray()
{
    return Open('[');
}

int Scanner::NextItem(bool &first)
{
    return Step(']', first);
}

// Writes compact JSON. Objects and arrays can be a document by themselves; other values cannot
// pass through QJsonDocument without a wrapper.
QByteArray Serialize(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // 42 is written as "[42]" and the brackets are cut off again. An undefined value is written as
    // null.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value.isUndefined() ? QJsonValue() : value})
                                   .toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace Kelvane::Api::Json::Detail
