#pragma once

// The one JSON codec of the service's contracts.
//
// A contract is a plain struct that declares its field table once, next to the struct, in the same
// namespace:
//
//     struct TeamContract { qint64 ID = 0; QString Name; };
//     KELVANE_JSON_CONTRACT(TeamContract, (ID, "ID"), (Name, "Name"))
//
// The macro goes in the contract's own namespace (the codec finds the table by argument-dependent
// lookup). A derived contract names its base and lists only its own fields; the base's table comes
// first, and a derived struct without a table of its own does not compile as a contract:
//
//     struct HockeyGameContract : GameContract { int Shots1 = 0; };
//     KELVANE_JSON_CONTRACT_DERIVED(HockeyGameContract, GameContract, (Shots1, "Shots1"))
//
// A class template writes the table function itself around the same table macro:
//
//     template <class T> const Json::Detail::Table<Box<T>> &KelvaneJsonTable(const Box<T> *)
//     { using KelvaneSelf = Box<T>; KELVANE_JSON_TABLE((Value, "Value")); }
//
// Reading matches wire names exactly first and then without regard to case, ignores unknown members and
// leaves absent (or null) members at their defaults; a value of the wrong kind fails the read with a
// message naming the member. A document is read straight from its text into the contract; what that
// reader does not take without doubt (malformed text, a wrong kind, a member given twice, ...) is read
// again through the QJsonDocument tree, which settles it, so both ways give the same result.
// Writing writes every member, nulls included, compact; enums as integers.
//
// Member types: bool, the integer types, double, QString (null <-> JSON null), enums (integers),
// std::optional<X> and std::shared_ptr<X> (null <-> nullopt / nullptr), QDateTime, QList<X>,
// std::vector<X>, QMap<K, V> and std::map<K, V> with text or integer keys (a JSON object whose member
// names are the keys in decimal), nested contracts, QJsonValue (raw), QJsonObject, QJsonArray, and
// Redacted (a credential that is never kept).
//
// A derived contract may reuse a wire name of its base for a member of its own: the derived member wins,
// and the base member is neither read nor written.
//
// Date-times are ISO 8601: seconds always, a fraction only when not zero (trailing zeros dropped), then
// "Z" for UTC, the offset for a time with an offset or zone, nothing for a local (unzoned) time. A text
// without a zone reads back as local time, "Z" as UTC, an offset as that offset. A null QDateTime is the
// zero date "0001-01-01T00:00:00" on the wire, and the zero date reads back as a null QDateTime.

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kelvane::Api::Json {

// A credential that the service sends and the client must not keep: reading notes only that a value
// came, writing gives "***" for it (and null when none came), so no log can show the value.
struct Redacted
{
    bool Present = false;
    friend bool operator==(const Redacted &, const Redacted &) = default;
};

namespace Detail {

class Scanner;

// One row of a contract's table: the wire name and the member's readers (from a parsed value, and
// straight from the text) and writer, erased to the contract's address so that the walk over the fields
// is one plain loop, not a template per contract.
struct FieldEntry
{
    QLatin1String Name;
    bool (*Read)(const QJsonValue &, void *, QString &);
    QJsonValue (*Write)(const void *, bool);
    bool (*Scan)(Scanner &, void *);
};

// The fields a contract declares itself; `Base` is its base contract's table, reached from the
// contract's address through `ToBase`.
struct TableView
{
    const TableView *Base = nullptr;
    void *(*ToBase)(void *) = nullptr;
    const void *(*ToBaseConst)(const void *) = nullptr;
    const FieldEntry *Fields = nullptr;
    std::size_t Count = 0;
};

// The table of exactly `C`: a derived struct without its own table does not pass for its base.
template <class C>
struct Table
{
    TableView View;
};

template <class C>
concept IsContract = requires {
    { KelvaneJsonTable(static_cast<const C *>(nullptr)) } -> std::same_as<const Table<C> &>;
};

template <class... E>
std::array<FieldEntry, sizeof...(E)> Entries(E... entries)
{
    return {entries...};
}

template <class D, class B>
void *ToBase(void *derived)
{
    return static_cast<B *>(static_cast<D *>(derived));
}
template <class D, class B>
const void *ToBaseConst(const void *derived)
{
    return static_cast<const B *>(static_cast<const D *>(derived));
}

// Every field of a most-derived contract, base fields first, without the ones a derived member hides.
struct FlatTable
{
    struct Row
    {
        const FieldEntry *Entry;
        int Level; // 0 the contract itself, 1 its base, ...
    };
    std::vector<Row> Rows;
    std::vector<const TableView *> Levels;
    // Open addressing over the exact wire names; a slot holds its name's bytes, so that a lookup reads
    // no row. Row -1 marks an empty slot.
    struct Slot
    {
        const char *Name = nullptr;
        qsizetype Size = 0;
        int Row = -1;
    };
    std::vector<Slot> Index;

    // The row of a wire name spelled exactly as the table spells it, or -1.
    [[nodiscard]] int FindExact(QLatin1String name) const;
    // The row whose wire name equals `name` without regard to case, or -1.
    [[nodiscard]] int FindOtherCase(QLatin1String name) const;
    [[nodiscard]] int FindOtherCase(const QString &name) const;
};

FlatTable Flatten(const TableView &table);
bool ReadObject(const QJsonObject &obj, const FlatTable &table, void *target, QString &error);
QJsonObject WriteObject(const FlatTable &table, const void *source, bool omitNulls);

template <class C>
const FlatTable &FlatOf()
{
    static const FlatTable flat = Flatten(KelvaneJsonTable(static_cast<const C *>(nullptr)).View);
    return flat;
}

template <class T>
struct IsOptional : std::false_type
{
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type
{
};

template <class T>
struct IsSharedPtr : std::false_type
{
};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
};

template <class T>
struct IsSequence : std::false_type
{
};
template <class T>
struct IsSequence<QList<T>> : std::true_type
{
};
template <class T>
struct IsSequence<std::vector<T>> : std::true_type
{
};

template <class T>
struct IsMap : std::false_type
{
};
template <class K, class V>
struct IsMap<QMap<K, V>> : std::true_type
{
};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type
{
};

template <class T>
inline constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

QString DateTimeToText(const QDateTime &value);
// False when the text is not an ISO 8601 date-time.
bool DateTimeFromText(const QString &text, QDateTime &out);

bool ReadInteger(const QJsonValue &v, qint64 min, qint64 max, qint64 &out, QString &error);
bool ReadUnsigned(const QJsonValue &v, quint64 &out, QString &error);
bool ReadDouble(const QJsonValue &v, double &out, QString &error);
bool ReadBool(const QJsonValue &v, bool &out, QString &error);
bool ReadText(const QJsonValue &v, QString &out, QString &error);
QString KindName(const QJsonValue &v);

// Parses a whole document of any JSON value; false with a message on malformed text.
bool ParseDocument(const QByteArray &bytes, QJsonValue &out, QString &error);
QByteArray Serialize(const QJsonValue &value);

template <class It>
decltype(auto) MapKey(const It &it)
{
    if constexpr (requires { it.key(); })
        return it.key();
    else
        return (it->first);
}
template <class It>
decltype(auto) MapValue(const It &it)
{
    if constexpr (requires { it.value(); })
        return it.value();
    else
        return (it->second);
}

template <class T>
bool ReadValue(const QJsonValue &v, T &out, QString &error);
template <class T>
QJsonValue WriteValue(const T &v, bool omitNulls);

// Failures carry a path and a message: "Many[1].Score: expected an integer, got a boolean". A leaf
// message starts with ": " until a member or index is put in front of it.
inline bool Leaf(bool ok, QString &error)
{
    if (!ok)
        error.prepend(QLatin1String(": "));
    return ok;
}

inline void PrefixPath(QString &error, const QString &segment)
{
    const bool joined = error.startsWith(QLatin1Char('[')) || error.startsWith(QLatin1Char(':'));
    error = segment + (joined ? QString() : QStringLiteral(".")) + error;
}

template <class T>
bool ReadValue(const QJsonValue &v, T &out, QString &error)
{
    if constexpr (std::is_same_v<T, QJsonValue>) {
        out = v;
        return true;
    } else if constexpr (std::is_same_v<T, Redacted>) {
        out.Present = !(v.isNull() || v.isUndefined());
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (v.isNull() || v.isUndefined()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!ReadValue(v, value, error))
            return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (v.isNull() || v.isUndefined()) {
            out.reset();
            return true;
        }
        auto value = std::make_shared<typename T::element_type>();
        if (!ReadValue(v, *value, error))
            return false;
        out = std::move(value);
        return true;
    } else if (v.isNull() || v.isUndefined()) {
        // A null member keeps its type's default; for a text that is the null text.
        if constexpr (std::is_same_v<T, QString>)
            out = QString();
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Leaf(ReadBool(v, out, error), error);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        U raw{};
        if (!ReadValue(v, raw, error))
            return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (IsInteger<T> && std::is_unsigned_v<T> && sizeof(T) == 8) {
        quint64 raw = 0;
        if (!Leaf(ReadUnsigned(v, raw, error), error))
            return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (IsInteger<T>) {
        qint64 raw = 0;
        if (!Leaf(ReadInteger(v, qint64(std::numeric_limits<T>::min()), qint64(std::numeric_limits<T>::max()),
                              raw, error),
                  error))
            return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double raw = 0;
        if (!Leaf(ReadDouble(v, raw, error), error))
            return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, QString>) {
        return Leaf(ReadText(v, out, error), error);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        if (!v.isString()) {
            error = QStringLiteral(": expected a date-time text, got ") + KindName(v);
            return false;
        }
        const QString text = v.toString();
        if (text.isEmpty()) {
            out = QDateTime();
            return true;
        }
        if (!DateTimeFromText(text, out)) {
            error = QStringLiteral(": not a date-time: \"") + text + QLatin1Char('"');
            return false;
        }
        return true;
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        if (!v.isObject()) {
            error = QStringLiteral(": expected an object, got ") + KindName(v);
            return false;
        }
        out = v.toObject();
        return true;
    } else if constexpr (std::is_same_v<T, QJsonArray>) {
        if (!v.isArray()) {
            error = QStringLiteral(": expected an array, got ") + KindName(v);
            return false;
        }
        out = v.toArray();
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (!v.isObject()) {
            error = QStringLiteral(": expected an object, got ") + KindName(v);
            return false;
        }
        using K = typename T::key_type;
        const QJsonObject obj = v.toObject();
        T result;
        for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
            K key{};
            if constexpr (std::is_same_v<K, QString>) {
                key = it.key();
            } else {
                static_assert(IsInteger<K>, "map keys are texts or integers");
                bool ok = false;
                const qint64 raw = it.key().trimmed().toLongLong(&ok);
                if (!ok || raw < qint64(std::numeric_limits<K>::min()) || raw > qint64(std::numeric_limits<K>::max())) {
                    error = QStringLiteral(": not an integer key: \"") + it.key() + QLatin1Char('"');
                    return false;
                }
                key = static_cast<K>(raw);
            }
            typename T::mapped_type value{};
            if (!ReadValue(it.value(), value, error)) {
                PrefixPath(error, QLatin1Char('[') + it.key() + QLatin1Char(']'));
                return false;
            }
            result[key] = std::move(value);
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsSequence<T>::value) {
        if (!v.isArray()) {
            error = QStringLiteral(": expected an array, got ") + KindName(v);
            return false;
        }
        const QJsonArray array = v.toArray();
        T result;
        result.reserve(array.size());
        qsizetype index = 0;
        for (const QJsonValue item : array) {
            typename T::value_type value{};
            if (!ReadValue(item, value, error)) {
                PrefixPath(error, QLatin1Char('[') + QString::number(index) + QLatin1Char(']'));
                return false;
            }
            result.push_back(std::move(value));
            ++index;
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsContract<T>) {
        if (!v.isObject()) {
            error = QStringLiteral(": expected an object, got ") + KindName(v);
            return false;
        }
        return ReadObject(v.toObject(), FlatOf<T>(), &out, error);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON encoding: declare its table with KELVANE_JSON_CONTRACT");
    }
}

template <class T>
QJsonValue WriteValue(const T &v, bool omitNulls)
{
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return QJsonValue(QJsonValue::Null);
    } else if constexpr (std::is_same_v<T, QJsonValue>) {
        return v.isUndefined() ? QJsonValue(QJsonValue::Null) : v;
    } else if constexpr (std::is_same_v<T, Redacted>) {
        return v.Present ? QJsonValue(QStringLiteral("***")) : QJsonValue(QJsonValue::Null);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value || std::is_pointer_v<T>) {
        return v ? WriteValue(*v, omitNulls) : QJsonValue(QJsonValue::Null);
    } else if constexpr (std::is_same_v<T, bool>) {
        return QJsonValue(v);
    } else if constexpr (std::is_enum_v<T>) {
        return WriteValue(static_cast<std::underlying_type_t<T>>(v), omitNulls);
    } else if constexpr (IsInteger<T>) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
            if (v > quint64(std::numeric_limits<qint64>::max()))
                return QJsonValue(double(v));
        }
        return QJsonValue(qint64(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        return QJsonValue(double(v));
    } else if constexpr (std::is_same_v<T, QString>) {
        return v.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(v);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return QJsonValue(DateTimeToText(v));
    } else if constexpr (std::is_same_v<T, QJsonObject> || std::is_same_v<T, QJsonArray>) {
        return QJsonValue(v);
    } else if constexpr (IsMap<T>::value) {
        QJsonObject obj;
        for (auto it = v.begin(); it != v.end(); ++it) {
            const auto &key = MapKey(it);
            const auto &value = MapValue(it);
            if constexpr (std::is_same_v<typename T::key_type, QString>)
                obj.insert(key, WriteValue(value, omitNulls));
            else
                obj.insert(QString::number(key), WriteValue(value, omitNulls));
        }
        return obj;
    } else if constexpr (IsSequence<T>::value) {
        QJsonArray array;
        for (const auto &item : v)
            array.append(WriteValue(item, omitNulls));
        return array;
    } else if constexpr (IsContract<T>) {
        return WriteObject(FlatOf<T>(), &v, omitNulls);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON encoding: declare its table with KELVANE_JSON_CONTRACT");
    }
}

// A forward reader of JSON text that fills contracts without building a document tree first: every
// answer of the service goes through it, and the tree costs more than the whole rest of the read.
// It takes only text that is plainly valid and values that read without doubt; on anything else
// (malformed text, a value of the wrong kind, a member given twice, an unusual escape) the caller
// reads the text again through the document tree, which decides and explains every such case. So
// what the scanner reads is always what the tree would have read.
class Scanner
{
public:
    enum class Token { Null, Bool, Number, String, Object, Array, Bad };

    // A member's name: the text's bytes when they are plain ASCII without escapes, else the decoded text.
    struct Name
    {
        QLatin1String Plain;
        QString Text;
        bool IsPlain = true;
        [[nodiscard]] QString ToString() const { return IsPlain ? QString(Plain) : Text; }
    };

    // The text as the tree parser gets it: a leading byte order mark and surrounding white space left out.
    explicit Scanner(const QByteArray &bytes);

    // Whether the document is an object or an array, the only values read directly.
    [[nodiscard]] bool StartsContainer() const;
    // Whether only white space is left.
    [[nodiscard]] bool AtEnd();

    // The kind of the next value; white space before it is skipped.
    Token Next();
    bool TakeNull();
    bool TakeBool(bool &out);
    // A number as the tree holds it: an integer when it is written as one and fits 64 bits, else a double.
    struct Number
    {
        bool IsInteger = true;
        qint64 Integer = 0;
        double Double = 0;
    };
    bool TakeNumber(Number &out);
    bool TakeNumber(QJsonValue &out);
    bool TakeString(QString &out);
    // Any value as the tree holds it.
    bool TakeRaw(QJsonValue &out);
    bool SkipValue();

    // Objects and arrays: Begin takes the opening bracket; each call of NextMember / NextItem gives
    // 1 when a member (its name and colon taken) or an item follows, 0 at the closing bracket (taken),
    // -1 on malformed text. `first` starts true.
    bool BeginObject();
    int NextMember(Name &name, bool &first);
    bool BeginArray();
    int NextItem(bool &first);

private:
    void SkipSpace();
    bool ScanString(QString *out);
    // The halves that objects and arrays share: the opening bracket, and the step to the next
    // member or item (a comma after the first) or to the closing bracket, as NextMember answers.
    bool Open(char bracket);
    int Step(char close, bool &first);

    const char *m_pos = nullptr;
    const char *m_end = nullptr;
    int m_depth = 0;
};

bool ScanObject(Scanner &scanner, const FlatTable &table, void *target);

template <class T>
bool ScanValue(Scanner &s, T &out);

// The value of a scalar token for the lenient readers that take a number, a text or a boolean.
inline bool TakeScalar(Scanner &s, Scanner::Token token, QJsonValue &out)
{
    using Token = Scanner::Token;
    if (token != Token::Number && token != Token::String && token != Token::Bool)
        return false;
    return s.TakeRaw(out);
}

template <class T>
bool ScanValue(Scanner &s, T &out)
{
    using Token = Scanner::Token;
    const Token token = s.Next();
    if constexpr (std::is_same_v<T, QJsonValue>) {
        return s.TakeRaw(out);
    } else if constexpr (std::is_same_v<T, Redacted>) {
        out.Present = token != Token::Null;
        return s.SkipValue();
    } else if constexpr (IsOptional<T>::value) {
        if (token == Token::Null) {
            out.reset();
            return s.TakeNull();
        }
        typename T::value_type value{};
        if (!ScanValue(s, value))
            return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (token == Token::Null) {
            out.reset();
            return s.TakeNull();
        }
        auto value = std::make_shared<typename T::element_type>();
        if (!ScanValue(s, *value))
            return false;
        out = std::move(value);
        return true;
    } else if (token == Token::Null) {
        if constexpr (std::is_same_v<T, QString>)
            out = QString();
        return s.TakeNull();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (token == Token::Bool)
            return s.TakeBool(out);
        QJsonValue v;
        QString error;
        return TakeScalar(s, token, v) && ReadBool(v, out, error);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        U raw{};
        if (!ScanValue(s, raw))
            return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (IsInteger<T>) {
        constexpr qint64 min = std::is_unsigned_v<T> && sizeof(T) == 8 ? 0 : qint64(std::numeric_limits<T>::min());
        constexpr qint64 max = std::is_unsigned_v<T> && sizeof(T) == 8 ? std::numeric_limits<qint64>::max()
                                                                       : qint64(std::numeric_limits<T>::max());
        QJsonValue v;
        if (token == Token::Number) {
            // The common case without a detour through a value: an integer in range.
            Scanner::Number number;
            if (!s.TakeNumber(number))
                return false;
            if (number.IsInteger) {
                if (number.Integer < min || number.Integer > max)
                    return false;
                out = static_cast<T>(number.Integer);
                return true;
            }
            v = QJsonValue(number.Double);
        } else if (token != Token::String || !s.TakeRaw(v)) {
            return false;
        }
        QString error;
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
            quint64 raw = 0;
            if (!ReadUnsigned(v, raw, error))
                return false;
            out = static_cast<T>(raw);
        } else {
            qint64 raw = 0;
            if (!ReadInteger(v, qint64(std::numeric_limits<T>::min()), qint64(std::numeric_limits<T>::max()), raw,
                             error))
                return false;
            out = static_cast<T>(raw);
        }
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (token != Token::Number && token != Token::String)
            return false;
        QJsonValue v;
        QString error;
        double raw = 0;
        if (!s.TakeRaw(v) || !ReadDouble(v, raw, error))
            return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, QString>) {
        if (token == Token::String)
            return s.TakeString(out);
        QJsonValue v;
        QString error;
        return TakeScalar(s, token, v) && ReadText(v, out, error);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        QString text;
        if (token != Token::String || !s.TakeString(text))
            return false;
        if (text.isEmpty()) {
            out = QDateTime();
            return true;
        }
        return DateTimeFromText(text, out);
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        QJsonValue v;
        if (token != Token::Object || !s.TakeRaw(v))
            return false;
        out = v.toObject();
        return true;
    } else if constexpr (std::is_same_v<T, QJsonArray>) {
        QJsonValue v;
        if (token != Token::Array || !s.TakeRaw(v))
            return false;
        out = v.toArray();
        return true;
    } else if constexpr (IsMap<T>::value) {
        using K = typename T::key_type;
        if (token != Token::Object || !s.BeginObject())
            return false;
        T result;
        Scanner::Name name;
        bool first = true;
        for (int next; (next = s.NextMember(name, first)) != 0;) {
            if (next < 0)
                return false;
            K key{};
            if constexpr (std::is_same_v<K, QString>) {
                key = name.ToString();
            } else {
                static_assert(IsInteger<K>, "map keys are texts or integers");
                bool ok = false;
                const qint64 raw = name.ToString().trimmed().toLongLong(&ok);
                if (!ok || raw < qint64(std::numeric_limits<K>::min()) || raw > qint64(std::numeric_limits<K>::max()))
                    return false;
                key = static_cast<K>(raw);
            }
            // Two names for one key: which one counts is the tree's decision.
            if (result.find(key) != result.end())
                return false;
            typename T::mapped_type value{};
            if (!ScanValue(s, value))
                return false;
            result[key] = std::move(value);
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsSequence<T>::value) {
        if (token != Token::Array || !s.BeginArray())
            return false;
        T result;
        bool first = true;
        for (int next; (next = s.NextItem(first)) != 0;) {
            if (next < 0)
                return false;
            typename T::value_type value{};
            if (!ScanValue(s, value))
                return false;
            result.push_back(std::move(value));
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsContract<T>) {
        return token == Token::Object && ScanObject(s, FlatOf<T>(), &out);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON encoding: declare its table with KELVANE_JSON_CONTRACT");
    }
}

template <class C, auto Member>
bool ReadMember(const QJsonValue &v, void *target, QString &error)
{
    return ReadValue(v, static_cast<C *>(target)->*Member, error);
}

template <class C, auto Member>
QJsonValue WriteMember(const void *source, bool omitNulls)
{
    return WriteValue(static_cast<const C *>(source)->*Member, omitNulls);
}

template <class C, auto Member>
bool ScanMember(Scanner &scanner, void *target)
{
    return ScanValue(scanner, static_cast<C *>(target)->*Member);
}

} // namespace Detail

// Reads a value; JSON null or undefined gives nullopt, and so does a value of the wrong shape (then
// `error`, when given, says why; it stays empty for a null).
template <class T>
std::optional<T> Read(const QJsonValue &v, QString *error = nullptr)
{
    if (error)
        error->clear();
    if (v.isNull() || v.isUndefined())
        return std::nullopt;
    T value{};
    QString message;
    if (!Detail::ReadValue(v, value, message)) {
        if (message.startsWith(QLatin1String(": ")))
            message.remove(0, 2);
        if (error)
            *error = message;
        return std::nullopt;
    }
    return value;
}

namespace Detail {

// ReadBytes through the document tree alone: the reference that the direct read must agree with.
template <class T>
std::optional<T> ReadTree(const QByteArray &bytes, QString *error = nullptr)
{
    if (error)
        error->clear();
    QJsonValue value;
    QString message;
    if (!ParseDocument(bytes, value, message)) {
        if (error)
            *error = message;
        return std::nullopt;
    }
    return Read<T>(value, error);
}

// The direct read alone: nullopt for whatever it leaves to the tree.
template <class T>
std::optional<T> ScanBytes(const QByteArray &bytes)
{
    Scanner scanner(bytes);
    if (!scanner.StartsContainer())
        return std::nullopt;
    T value{};
    if (!ScanValue(scanner, value) || !scanner.AtEnd())
        return std::nullopt;
    return value;
}

} // namespace Detail

// Reads a document: empty text (or only white space) and "null" give nullopt without an error; malformed
// JSON or a value of the wrong shape give nullopt with `error` set.
template <class T>
std::optional<T> ReadBytes(const QByteArray &bytes, QString *error = nullptr)
{
    if (error)
        error->clear();
    if (std::optional<T> value = Detail::ScanBytes<T>(bytes))
        return value;
    // Not read directly: the tree reads it, or says why it cannot be read.
    return Detail::ReadTree<T>(bytes, error);
}

// Every member, nulls included.
template <class T>
QJsonValue Write(const T &v)
{
    return Detail::WriteValue(v, false);
}

// Compact JSON text of any value; a null value (nullptr, nullopt, an empty shared_ptr or a null pointer)
// gives the four characters null, which is what a POST with a null body sends.
template <class T>
QByteArray WriteBytes(const T &v)
{
    return Detail::Serialize(Write(v));
}

// For log records: the same tables with null members left out.
template <class T>
QJsonValue WriteForLog(const T &v)
{
    return Detail::WriteValue(v, true);
}

// Compact text of a raw JSON value of any kind (scalars included).
inline QByteArray ToBytes(const QJsonValue &v)
{
    return Detail::Serialize(v);
}

} // namespace Kelvane::Api::Json

// Table macros. Each field is written as (Member, "WireName").
#ifdef Q_MOC_RUN
// moc's preprocessor knows no __VA_OPT__; it has no use for the tables anyway.
#define KELVANE_JSON_TABLE(...)
#define KELVANE_JSON_CONTRACT(...)
#define KELVANE_JSON_CONTRACT_DERIVED(...)
#else
#define KELVANE_JSON_PARENS_ ()
#define KELVANE_JSON_EXPAND_(...) KELVANE_JSON_EXPAND4_(KELVANE_JSON_EXPAND4_(KELVANE_JSON_EXPAND4_(KELVANE_JSON_EXPAND4_(__VA_ARGS__))))
#define KELVANE_JSON_EXPAND4_(...) KELVANE_JSON_EXPAND3_(KELVANE_JSON_EXPAND3_(KELVANE_JSON_EXPAND3_(KELVANE_JSON_EXPAND3_(__VA_ARGS__))))
#define KELVANE_JSON_EXPAND3_(...) KELVANE_JSON_EXPAND2_(KELVANE_JSON_EXPAND2_(KELVANE_JSON_EXPAND2_(KELVANE_JSON_EXPAND2_(__VA_ARGS__))))
#define KELVANE_JSON_EXPAND2_(...) KELVANE_JSON_EXPAND1_(KELVANE_JSON_EXPAND1_(KELVANE_JSON_EXPAND1_(KELVANE_JSON_EXPAND1_(__VA_ARGS__))))
#define KELVANE_JSON_EXPAND1_(...) __VA_ARGS__
#define KELVANE_JSON_FOR_EACH_(macro, ...) __VA_OPT__(KELVANE_JSON_EXPAND_(KELVANE_JSON_FOR_EACH_HELPER_(macro, __VA_ARGS__)))
#define KELVANE_JSON_FOR_EACH_HELPER_(macro, a1, ...) \
    macro(a1) __VA_OPT__(, KELVANE_JSON_FOR_EACH_AGAIN_ KELVANE_JSON_PARENS_(macro, __VA_ARGS__))
#define KELVANE_JSON_FOR_EACH_AGAIN_() KELVANE_JSON_FOR_EACH_HELPER_

#define KELVANE_JSON_FIELD_(pair) KELVANE_JSON_FIELD_I_ pair
#define KELVANE_JSON_FIELD_I_(member, wire)                                                                  \
    ::Kelvane::Api::Json::Detail::FieldEntry                                                                 \
    {                                                                                                        \
        QLatin1String(wire), &::Kelvane::Api::Json::Detail::ReadMember<KelvaneSelf, &KelvaneSelf::member>,  \
            &::Kelvane::Api::Json::Detail::WriteMember<KelvaneSelf, &KelvaneSelf::member>,                   \
            &::Kelvane::Api::Json::Detail::ScanMember<KelvaneSelf, &KelvaneSelf::member>                     \
    }

// The body of a table function; needs `KelvaneSelf` to name the contract.
#define KELVANE_JSON_TABLE(...)                                                                              \
    static const auto kelvaneFields =                                                                        \
        ::Kelvane::Api::Json::Detail::Entries(KELVANE_JSON_FOR_EACH_(KELVANE_JSON_FIELD_, __VA_ARGS__));     \
    static const ::Kelvane::Api::Json::Detail::Table<KelvaneSelf> kelvaneTable{                              \
        {nullptr, nullptr, nullptr, kelvaneFields.data(), kelvaneFields.size()}};                            \
    return kelvaneTable

#define KELVANE_JSON_CONTRACT(Type, ...)                                                                     \
    [[maybe_unused]] inline const ::Kelvane::Api::Json::Detail::Table<Type> &KelvaneJsonTable(const Type *) \
    {                                                                                                        \
        using KelvaneSelf [[maybe_unused]] = Type;                                                           \
        KELVANE_JSON_TABLE(__VA_ARGS__);                                                                     \
    }

#define KELVANE_JSON_CONTRACT_DERIVED(Type, Base, ...)                                                       \
    [[maybe_unused]] inline const ::Kelvane::Api::Json::Detail::Table<Type> &KelvaneJsonTable(const Type *) \
    {                                                                                                        \
        using KelvaneSelf [[maybe_unused]] = Type;                                                           \
        static const auto kelvaneFields =                                                                    \
            ::Kelvane::Api::Json::Detail::Entries(KELVANE_JSON_FOR_EACH_(KELVANE_JSON_FIELD_, __VA_ARGS__)); \
        static const ::Kelvane::Api::Json::Detail::Table<Type> kelvaneTable{                                 \
            {&KelvaneJsonTable(static_cast<const Base *>(nullptr)).View,                                     \
             &::Kelvane::Api::Json::Detail::ToBase<Type, Base>,                                              \
             &::Kelvane::Api::Json::Detail::ToBaseConst<Type, Base>, kelvaneFields.data(),                   \
             kelvaneFields.size()}};                                                                         \
        return kelvaneTable;                                                                                 \
    }
#endif
