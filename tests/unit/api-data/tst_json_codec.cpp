/*
 * Exercises the JSON codec on small probe structs, on API envelopes and on game answers kept as
 * fixture files. The first tests pin down what ReadBytes, Read, WriteBytes, Write and WriteForLog
 * give for chosen values and texts. The later ones set two reading routes against each other:
 * Detail::ScanBytes works from the bytes, Detail::ReadTree goes through the document tree, and
 * ReadBytes must match the tree in both result and error text. Where a slot has a partner ending
 * in _data, Qt Test runs the partner first and the slot once for each row, so column names and
 * types must agree between the two.
 */
#include "api/datacontract/APIResponse.h"
#include "api/datacontract/EmptyContract.h"
#include "api/datacontract/response/CricketGameContract.h"
#include "api/datacontract/response/FutsalGameContract.h"
#include "api/datacontract/response/HockeyGameContract.h"
#include "api/datacontract/response/SoccerGameContract.h"
#include "api/json/JsonCodec.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>
#include <QTimeZone>

using namespace Kelvane::Api;
using namespace Kelvane::Api::Json;
using DataContract::APIResponse;
namespace Response = DataContract::Response;
using DataContract::EmptyContract;

namespace Probe {

// The fixed underlying type makes every qint32 a valid value of this enum, so roundTripUnchanged
// can cast 99 to it and expect 99 back although no enumerator has that value.
enum class Colour : qint32 { Unknown = -1, Red = 0, Blue = 7 };

// Label travels under the JSON name "lbl", so a codec that used the C++ member name instead would
// fail the tests.
struct Inner
{
    int Score = 0;
    QString Label;
    // QString's == treats a null and an empty text as equal, so this comparison does too. Tests
    // that need the difference check isNull() or compare the written bytes, where null and ""
    // differ.
    friend bool operator==(const Inner &, const Inner &) = default;
};
KELVANE_JSON_CONTRACT(Inner, (Score, "Score"), (Label, "lbl"))

struct Outer
{
    // The initial values matter: an absent or null member leaves them in place. OperatorID starts
    // at -1 so that a kept default can be told from a value reset to zero.
    qint64 ID = 0;
    int OperatorID = -1;
    QString Name;
    bool Flag = false;
    std::optional<bool> MaybeFlag;
    double Ratio = 0;
    Colour Tint = Colour::Unknown;
    // A default QDateTime is invalid, yet it is written as the text 0001-01-01T00:00:00 and not as
    // null. Only the optional form, MaybeAt, is written as null when it holds nothing.
    QDateTime At;
    std::optional<QDateTime> MaybeAt;
    QList<int> Numbers;
    std::vector<Colour> Tints;
    Inner One;
    // Two and Three both stand for an object that may be missing, once as a pointer and once as an
    // optional. Both are written as null when empty, and both stay empty when null is read.
    std::shared_ptr<Inner> Two;
    std::optional<Inner> Three;
    QList<Inner> Many;
    QJsonValue Raw;
    // Written by hand because a defaulted == would compare Two by address, and two separately read
    // objects never share one. It also tells a null Name from an empty one, and compares the time
    // spec of At because QDateTime's == looks only at the instant.
    friend bool operator==(const Outer &a, const Outer &b)
    {
        // The bool test on Two comes before the dereference: once both pointers are known to be
        // null or set alike, checking a.Two is enough to dereference b.Two as well.
        return a.ID == b.ID && a.OperatorID == b.OperatorID && a.Name == b.Name && a.Name.isNull() == b.Name.isNull() &&
               a.Flag == b.Flag && a.MaybeFlag == b.MaybeFlag && a.Ratio == b.Ratio && a.Tint == b.Tint &&
               a.At == b.At && a.At.timeSpec() == b.At.timeSpec() && a.MaybeAt == b.MaybeAt &&
               a.Numbers == b.Numbers && a.Tints == b.Tints && a.One == b.One && bool(a.Two) == bool(b.Two) &&
               (!a.Two || *a.Two == *b.Two) && a.Three == b.Three && a.Many == b.Many && a.Raw == b.Raw;
    }
};
// A new field of Outer needs an entry here to be read or written, and then the member counts of 16
// for Outer and 17 for Derived in the tests below change too.
KELVANE_JSON_CONTRACT(Outer, (ID, "ID"), (OperatorID, "OperatorID"), (Name, "Name"), (Flag, "flag"),
                      (MaybeFlag, "MaybeFlag"), (Ratio, "Ratio"), (Tint, "Tint"), (At, "At"), (MaybeAt, "MaybeAt"),
                      (Numbers, "Numbers"), (Tints, "Tints"), (One, "One"), (Two, "Two"), (Three, "Three"),
                      (Many, "Many"), (Raw, "Raw"))

struct Derived : Outer
{
    int Extra = 0;
};
// Only the added field is listed; the sixteen entries of Outer come from the base's own table.
KELVANE_JSON_CONTRACT_DERIVED(Derived, Outer, (Extra, "Extra"))

struct Hider : Inner
{
    std::optional<QMap<int, int>> Sets;
    std::optional<QMap<int, QList<int>>> Reserve;
};
// Sets takes the JSON name "lbl", which Inner's table already gives to Label. The derived entry
// wins, so for a Hider the inherited Label is neither filled from "lbl" nor written.
KELVANE_JSON_CONTRACT_DERIVED(Hider, Inner, (Sets, "lbl"), (Reserve, "Reserve"))

} // namespace Probe

using namespace Probe;

namespace {

// JSON text with the bytes given in hex in place of its one '%': for bytes that are no valid UTF-8.
QByteArray Spliced(const char *json, const char *hex)
{
    // The json argument must contain a '%', and only the first one is replaced. For example
    // {"Name":"a%b"} with the hex "01" becomes the same text with the single byte 0x01 between a
    // and b.
    QByteArray text(json);
    const qsizetype at = text.indexOf('%');
    return text.replace(at, 1, QByteArray::fromHex(hex));
}

} // namespace

// The class has no data members, so the test functions share no state and can run alone or in any
// order.
class TestJsonCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsByNameWithoutRegardToCase()
    {
        const auto outer = ReadBytes<Outer>(
            R"({"id":9007199254740993,"NAME":"Rovers","FLAG":true,"tint":7,"one":{"score":3,"LBL":"x"},"junk":[1,2]})");
        // QVERIFY returns from the slot when it fails, so the dereferences below are reached only
        // with a value present. The same pattern guards most of the later tests.
        QVERIFY(outer);
        // This is 2^53 + 1, the first whole number a double can't hold. Had the text passed
        // through a double, the result would end in 992.
        QCOMPARE(outer->ID, Q_INT64_C(9007199254740993));
        QCOMPARE(outer->Name, QStringLiteral("Rovers"));
        QCOMPARE(outer->Flag, true);
        QCOMPARE(outer->Tint, Colour::Blue);
        QCOMPARE(outer->One, (Inner{3, QStringLiteral("x")}));
        // Absent members keep the struct's defaults.
        QCOMPARE(outer->OperatorID, -1);
        QVERIFY(outer->Three == std::nullopt);
        QVERIFY(!outer->Two);
        QVERIFY(!outer->MaybeFlag.has_value());
    }

    // The exact spelling comes second here. The row both-spellings-exact-first has it in front, so
    // between them the two orders are covered.
    void exactNamePreferredOverOtherCase()
    {
        const auto inner = ReadBytes<Inner>(R"({"score":1,"Score":2})");
        QVERIFY(inner);
        QCOMPARE(inner->Score, 2);
    }

    // Null counts as "not given" and is no error, even for plain fields such as ID and OperatorID
    // that have no empty state of their own.
    void nullMembersKeepDefaults()
    {
        const auto outer = ReadBytes<Outer>(
            R"({"ID":null,"OperatorID":null,"Name":null,"MaybeFlag":null,"Two":null,"Three":null,"Numbers":null})");
        QVERIFY(outer);
        QCOMPARE(outer->OperatorID, -1);
        QVERIFY(outer->Name.isNull());
        QVERIFY(!outer->MaybeFlag);
        QVERIFY(!outer->Two);
        QVERIFY(!outer->Three);
    }

    // No object can mean two things: an empty, blank or null document has nothing to read and
    // leaves no error, while malformed text or a value of the wrong kind must leave one.
    void documentsWithoutObject_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("hasError");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("blank") << QByteArray(" \r\n ") << false;
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("null-padded") << QByteArray("  null\n") << false;
        QTest::newRow("garbage") << QByteArray("<html>oops</html>") << true;
        QTest::newRow("truncated") << QByteArray(R"({"ID":1)") << true;
        QTest::newRow("number-not-object") << QByteArray("42") << true;
        QTest::newRow("array-not-object") << QByteArray("[]") << true;
        QTest::newRow("wrong-member-kind") << QByteArray(R"({"One":{"Score":"many"}})") << true;
        QTest::newRow("fraction-in-int") << QByteArray(R"({"OperatorID":1.5})") << true;
        // 4294967296 is 2^32. Cutting it down to 32 bits would give 0 without notice, so the range
        // has to be checked before narrowing.
        QTest::newRow("int-overflow") << QByteArray(R"({"OperatorID":4294967296})") << true;
        QTest::newRow("two-values") << QByteArray("1 2") << true;
    }
    void documentsWithoutObject()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, hasError);
        // Filled beforehand so that the rows without an error prove that ReadBytes clears the
        // text, and does not merely leave it untouched.
        QString error = QStringLiteral("stale");
        QVERIFY(!ReadBytes<Outer>(bytes, &error));
        QCOMPARE(!error.isEmpty(), hasError);
    }

    // The path joins member names with dots and gives list positions in brackets, counted from
    // zero. Only the beginning is compared, which leaves the wording after the colon free to
    // change.
    void errorNamesTheMember()
    {
        QString error;
        QVERIFY(!ReadBytes<Outer>(R"({"Many":[{"Score":1},{"Score":2,"lbl":[]}]})", &error));
        QVERIFY2(error.startsWith(QStringLiteral("Many[1].lbl: ")), qPrintable(error));
        // With a list at the top the path starts with a bracket. In [[1],[2,true]] the bad item is
        // the second of the second list, hence [1][1].
        QVERIFY(!ReadBytes<QList<QList<int>>>("[[1],[2,true]]", &error));
        QVERIFY2(error.startsWith(QStringLiteral("[1][1]: ")), qPrintable(error));
        QVERIFY(!ReadBytes<Outer>(R"({"At":"yesterday"})", &error));
        QVERIFY2(error.startsWith(QStringLiteral("At: ")), qPrintable(error));
    }

    void lenientScalars_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("operatorId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("flag");
        QTest::newRow("numeric-texts") << QByteArray(R"({"OperatorID":"12","Name":5,"flag":"True"})") << 12
                                       << QStringLiteral("5") << true;
        // 3.0 is accepted for an int because it has no fraction; 1.5 is refused in
        // documentsWithoutObject. The empty Name must arrive as an empty text, not as a null one.
        QTest::newRow("whole-double") << QByteArray(R"({"OperatorID":3.0,"Name":"","flag":1})") << 3 << QString("")
                                      << true;
    }
    void lenientScalars()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, operatorId);
        QFETCH(QString, name);
        QFETCH(bool, flag);
        const auto outer = ReadBytes<Outer>(bytes);
        QVERIFY(outer);
        QCOMPARE(outer->OperatorID, operatorId);
        QCOMPARE(outer->Name, name);
        // Needed besides the comparison above, which would also pass if "" had been read as a null
        // QString.
        QVERIFY(!outer->Name.isNull());
        QCOMPARE(outer->Flag, flag);
    }

    // Empty members are written as null and not left out, so the count equals the number of
    // entries in Outer's table. The search for blanks works because no default value contains a
    // space.
    void writesEveryMemberCompactWithNulls()
    {
        const QByteArray bytes = WriteBytes(Outer{});
        QVERIFY(!bytes.contains(' '));
        QVERIFY(!bytes.contains('\n'));
        const QJsonObject obj = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(obj.size(), 16);
        QCOMPARE(obj.value("Name"), QJsonValue(QJsonValue::Null));
        QCOMPARE(obj.value("MaybeFlag"), QJsonValue(QJsonValue::Null));
        QCOMPARE(obj.value("Two"), QJsonValue(QJsonValue::Null));
        QCOMPARE(obj.value("Three"), QJsonValue(QJsonValue::Null));
        QCOMPARE(obj.value("MaybeAt"), QJsonValue(QJsonValue::Null));
        QCOMPARE(obj.value("Raw"), QJsonValue(QJsonValue::Null));
        // Enums are written as their number, not as the enumerator's name.
        QCOMPARE(obj.value("Tint"), QJsonValue(-1));
        QCOMPARE(obj.value("At"), QJsonValue(QStringLiteral("0001-01-01T00:00:00")));
        QCOMPARE(obj.value("One"), QJsonValue(QJsonObject{{"Score", 0}, {"lbl", QJsonValue::Null}}));
        QCOMPARE(obj.value("Numbers"), QJsonValue(QJsonArray{}));
    }

    void nullableBooleans_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("true") << 1 << QByteArray(R"("MaybeFlag":true)");
        QTest::newRow("false") << 0 << QByteArray(R"("MaybeFlag":false)");
        QTest::newRow("null") << -1 << QByteArray(R"("MaybeFlag":null)");
    }
    void nullableBooleans()
    {
        QFETCH(int, state);
        QFETCH(QByteArray, text);
        Outer outer;
        // A state of -1 leaves MaybeFlag unset, 0 stores false and 1 stores true.
        if (state >= 0)
            outer.MaybeFlag = state == 1;
        const QByteArray bytes = WriteBytes(outer);
        QVERIFY2(bytes.contains(text), bytes.constData());
        // Reading back shows that an explicit false does not collapse into "not given", the state
        // a careless test of the optional would confuse it with.
        QCOMPARE(ReadBytes<Outer>(bytes)->MaybeFlag, outer.MaybeFlag);
    }

    // The suffix carries the time spec: Z for UTC, a signed offset for OffsetFromUTC, nothing for
    // LocalTime. Fractions lose trailing zeros but keep leading ones, so 500 ms becomes .5 and 12
    // ms becomes .012.
    void dateTimes_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");
        const QDate day(2026, 3, 14);
        QTest::newRow("utc") << QDateTime(day, QTime(9, 5, 7), Qt::UTC) << "2026-03-14T09:05:07Z";
        QTest::newRow("unzoned") << QDateTime(day, QTime(9, 5, 7), Qt::LocalTime) << "2026-03-14T09:05:07";
        QTest::newRow("offset") << QDateTime(day, QTime(9, 5, 7), Qt::OffsetFromUTC, 3 * 3600)
                                << "2026-03-14T09:05:07+03:00";
        // The offset is in seconds: -(5 * 3600 + 1800) is -19800, which is five and a half hours
        // behind UTC.
        QTest::newRow("negative-offset") << QDateTime(day, QTime(9, 5, 7), Qt::OffsetFromUTC, -(5 * 3600 + 1800))
                                         << "2026-03-14T09:05:07-05:30";
        QTest::newRow("fraction-trimmed") << QDateTime(day, QTime(9, 5, 7, 500), Qt::UTC) << "2026-03-14T09:05:07.5Z";
        QTest::newRow("fraction-ms") << QDateTime(day, QTime(9, 5, 7, 12), Qt::UTC) << "2026-03-14T09:05:07.012Z";
        QTest::newRow("zero-date") << QDateTime() << "0001-01-01T00:00:00";
    }
    void dateTimes()
    {
        QFETCH(QDateTime, value);
        QFETCH(QString, text);
        QCOMPARE(Write(value), QJsonValue(text));
        const auto back = Read<QDateTime>(QJsonValue(text));
        QVERIFY(back);
        QCOMPARE(*back, value);
        // QDateTime's == is true for the same instant in different specs, so without this line an
        // offset time that came back as UTC would pass.
        QCOMPARE(back->timeSpec(), value.timeSpec());
    }

    // QDateTime resolves milliseconds, so of the seven digits only 123 remain. The extra digits
    // must not make the read fail.
    void sevenDigitFractionsRead()
    {
        const auto at = Read<QDateTime>(QJsonValue(QStringLiteral("2026-03-14T09:05:07.1234567Z")));
        QVERIFY(at);
        QCOMPARE(*at, QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7, 123), Qt::UTC));
    }

    void roundTripUnchanged()
    {
        Derived d;
        // One above the smallest qint64. The smallest itself can't be written as a plain negated
        // literal, because its positive part overflows; the row int64-edges covers it as text.
        d.ID = Q_INT64_C(-9223372036854775807);
        d.OperatorID = 42;
        d.Name = QStringLiteral("Динамо \"Москва\"");
        d.Flag = true;
        d.MaybeFlag = false;
        d.Ratio = 0.125;
        d.Tint = static_cast<Colour>(99);
        d.At = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
        d.MaybeAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::LocalTime);
        d.Numbers = {1, -2, 3};
        d.Tints = {Colour::Red, Colour::Blue};
        // One and Two differ in having a null and an empty Label. Inner's == can't see that
        // difference; the comparison of written bytes at the end of this test can.
        d.One = {5, QString()};
        d.Two = std::make_shared<Inner>(Inner{6, QStringLiteral("")});
        d.Three = Inner{7, QStringLiteral("seven")};
        d.Many = {{1, QStringLiteral("a")}, {2, QString()}};
        d.Raw = QJsonObject{{"k", QJsonArray{1, "two"}}};
        d.Extra = 11;
        const auto back = ReadBytes<Derived>(WriteBytes(d));
        QVERIFY(back);
        // The casts make it plain that only the Outer part is compared. Outer's == knows nothing
        // of Extra, which is therefore checked on its own.
        QVERIFY(static_cast<const Outer &>(*back) == static_cast<const Outer &>(d));
        QCOMPARE(back->Extra, 11);
        QCOMPARE(WriteBytes(*back), WriteBytes(d));
    }

    void derivedReusesBaseTable()
    {
        const QJsonObject obj = Write(Derived{}).toObject();
        QCOMPARE(obj.size(), 17);
        QVERIFY(obj.contains("ID"));
        QVERIFY(obj.contains("Extra"));
    }

    // The JSON name "lbl" must fill Sets and leave the base's Label null. The expected text also
    // shows that members come out sorted by name, capitals before small letters, and not in table
    // order.
    void derivedMemberHidesBaseMemberOfSameName()
    {
        const auto hider = ReadBytes<Hider>(R"({"Score":1,"lbl":{"1":20,"2":18}})");
        QVERIFY(hider);
        QVERIFY(hider->Label.isNull());
        QCOMPARE(*hider->Sets, (QMap<int, int>{{1, 20}, {2, 18}}));
        QCOMPARE(WriteBytes(*hider), QByteArray(R"({"Reserve":null,"Score":1,"lbl":{"1":20,"2":18}})"));
    }

    // JSON member names are texts, so the int keys are parsed on reading and written back as
    // decimal digits. A key with an empty list stays an entry, unlike Sets, which is absent and
    // stays unset.
    void mapsKeyedByDecimalText()
    {
        const auto hider = ReadBytes<Hider>(R"({"Reserve":{"3":[1,0,4],"10":[]}})");
        QVERIFY(hider);
        QCOMPARE(*hider->Reserve, (QMap<int, QList<int>>{{3, {1, 0, 4}}, {10, {}}}));
        QVERIFY(!hider->Sets);
        QCOMPARE(ReadBytes<Hider>(WriteBytes(*hider))->Reserve, hider->Reserve);
        QString error;
        QVERIFY(!ReadBytes<Hider>(R"({"Reserve":{"first":[1]}})", &error));
        // A bad key has no usable position, so the error names only the map. A bad value below has
        // one: in Reserve[1][1] the first 1 is the map key and the second the index of "x" in its
        // list.
        QVERIFY2(error.startsWith(QStringLiteral("Reserve: ")), qPrintable(error));
        QVERIFY(!ReadBytes<Hider>(R"({"Reserve":{"1":[1,"x"]}})", &error));
        QVERIFY2(error.startsWith(QStringLiteral("Reserve[1][1]: ")), qPrintable(error));
    }

    // Nulls are dropped at inner levels too: Two keeps Score but loses its null "lbl". Values such
    // as 0 and -1 are not empty and stay.
    void logFormLeavesNullsOut()
    {
        Outer outer;
        outer.Two = std::make_shared<Inner>();
        const QJsonObject obj = WriteForLog(outer).toObject();
        QVERIFY(!obj.contains("Name"));
        QVERIFY(!obj.contains("MaybeFlag"));
        QVERIFY(!obj.contains("Three"));
        QCOMPARE(obj.value("Two"), QJsonValue(QJsonObject{{"Score", 0}}));
        QCOMPARE(obj.value("OperatorID"), QJsonValue(-1));
    }

    // The rows already hold the output of WriteBytes, so the calls under test run here and the
    // slot only compares. Undefined is included because JSON has no such value and it must turn
    // into null.
    void nullBodies_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nullptr") << WriteBytes(nullptr);
        QTest::newRow("nullopt") << WriteBytes(std::optional<Inner>());
        QTest::newRow("shared_ptr") << WriteBytes(std::shared_ptr<Inner>());
        QTest::newRow("raw-pointer") << WriteBytes(static_cast<const Inner *>(nullptr));
        QTest::newRow("json-undefined") << WriteBytes(QJsonValue(QJsonValue::Undefined));
    }
    void nullBodies()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(bytes, QByteArray("null"));
    }

    // QJsonDocument holds only an object or an array, so a bare text or number at the top needs a
    // way of its own. The text must still be escaped, and the large integer must keep its last
    // digit.
    void scalarsWriteBare()
    {
        QCOMPARE(WriteBytes(QStringLiteral("a\"b")), QByteArray("\"a\\\"b\""));
        QCOMPARE(WriteBytes(Q_INT64_C(9007199254740993)), QByteArray("9007199254740993"));
        QCOMPARE(WriteBytes(QList<Colour>{Colour::Blue}), QByteArray("[7]"));
    }

    // The payload type decides how "Data" is read, while the members around it stay the same.
    // ErrorCode travels as "CodeError", and its number becomes the matching enumerator: 101 gives
    // GoalAfterTime.
    void envelopeOfEachPayload()
    {
        const auto one = ReadBytes<APIResponse<Inner>>(R"({"status":"OK","Error":null,"CodeError":101,"Data":{"Score":4}})");
        QVERIFY(one);
        QCOMPARE(one->Status, QStringLiteral("OK"));
        QVERIFY(one->Error.isNull());
        QCOMPARE(one->ErrorCode, Enums::ErrorType::GoalAfterTime);
        QCOMPARE(one->Data->Score, 4);

        const auto list = ReadBytes<APIResponse<QList<Inner>>>(R"({"Status":"OK","Data":[{"Score":1},{"Score":2}]})");
        QVERIFY(list);
        QCOMPARE(list->Data->size(), 2);
        QCOMPARE(list->Data->at(1).Score, 2);

        // An empty list and a missing one must stay apart: [] gives Data holding an empty list,
        // while an absent "Data" leaves it unset.
        const auto emptyList = ReadBytes<APIResponse<QList<Inner>>>(R"({"Status":"OK","Data":[]})");
        QVERIFY(emptyList && emptyList->Data && emptyList->Data->isEmpty());
        const auto noList = ReadBytes<APIResponse<QList<Inner>>>(R"({"Status":"OK"})");
        QVERIFY(noList && !noList->Data);

        // EmptyContract accepts an object and ignores what is in it, so Data is set although "id"
        // has no field to go to.
        const auto empty = ReadBytes<APIResponse<EmptyContract>>(R"({"Status":"OK","CodeError":8,"Data":{"id":3}})");
        QVERIFY(empty && empty->Data);
        QCOMPARE(static_cast<int>(empty->ErrorCode), 8);

        const auto text = ReadBytes<APIResponse<QString>>(R"({"Status":"OK","Data":"sent"})");
        QCOMPARE(text->Data, QStringLiteral("sent"));
    }

    // Data is left unset and Error is a null QString, and both appear as null. The members are
    // sorted by name, as in every expected text here.
    void envelopeWritesCodeErrorAsInteger()
    {
        APIResponse<EmptyContract> failure;
        failure.Status = QStringLiteral("Error");
        failure.Error = QString();
        failure.ErrorCode = Enums::ErrorType::Any;
        QCOMPARE(WriteBytes(failure), QByteArray(R"({"CodeError":1,"Data":null,"Error":null,"Status":"Error"})"));
    }

    // Documents are read straight from the text, and through the document tree only when that reader
    // leaves them; both must give the same contract and the same error for every document.
    void directReadAgreesWithTree_data()
    {
        // The kind column selects the type to read into, and how holds a How value as an int,
        // which the slot converts back.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("how");
        const QString outer = QStringLiteral("outer");
        const auto row = [&](const char *name, const QByteArray &bytes, How how, const QString &kind) {
            QTest::newRow(name) << bytes << kind << int(how);
        };
        // Gives every field of Outer a value, nested objects and Raw included, so a field type the
        // direct reader can't take would show up here first.
        row("every-kind",
            R"({"ID":9007199254740993,"OperatorID":-5,"Name":"Rovers","flag":true,"MaybeFlag":false,"Ratio":-0.25,)"
            R"("Tint":7,"At":"2026-03-14T18:30:00Z","MaybeAt":"2026-03-14T18:30:00.1234567+03:00","Numbers":[1,-2,0],)"
            R"("Tints":[0,7,-1],"One":{"Score":3,"lbl":"x"},"Two":{"Score":4},"Three":{"lbl":null},)"
            R"("Many":[{"Score":1},{}],"Raw":{"b":[1,{"c":null}],"a":"z"}})",
            How::Direct, outer);
        row("pretty-printed", "{\n\t\"ID\" : 1 ,\r\n  \"Numbers\" : [ 1 , 2 ] ,\n \"One\" : { } \n}\n", How::Direct, outer);
        row("empty", "{}", How::Direct, outer);
        row("nulls", R"({"ID":null,"Name":null,"MaybeFlag":null,"Two":null,"Three":null,"Numbers":null,"Raw":null})",
            How::Direct, outer);
        row("byte-order-mark", Spliced("% {\"ID\":2} ", "EFBBBF"), How::Direct, outer);
        // A vertical tab is not JSON whitespace, but it is tolerated at the end of the document.
        // The row form-feed-inside shows that such characters fail inside an object.
        row("outer-vertical-tab-trimmed", "{\"ID\":2}\v", How::Direct, outer);
        // Texts.
        row("non-ascii", "{\"Name\":\"Премьер\"}", How::Direct, outer);
        // No raw literals with a backslash or an odd number of quotes: moc reads them as plain ones.
        row("escapes", "{\"Name\":\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\\u00e9\\u0000\"}", How::Direct, outer);
        row("surrogate-pair", "{\"Name\":\"\\ud83d\\ude00\"}", How::Direct, outer);
        // Half of a surrogate pair is no valid character, but a QString can hold it as a single
        // UTF-16 unit, and both readers must accept it alike.
        row("lone-surrogate", "{\"Name\":\"\\ud800x\"}", How::Direct, outer);
        row("unknown-escape", "{\"Name\":\"\\a\"}", How::Tree, outer);
        // Escapes alone and non-ASCII characters alone are read directly, as the rows above show.
        // A text that mixes them is left to the tree.
        row("escape-and-non-ascii", "{\"Name\":\"\\né\"}", How::Tree, outer);
        row("bom-inside-text", Spliced("{\"Name\":\"%x\"}", "EFBBBF"), How::Direct, outer);
        row("raw-control-character", Spliced("{\"Name\":\"a%b\"}", "01"), How::Tree, outer);
        row("invalid-utf8", Spliced("{\"Name\":\"%\"}", "C080"), How::Fails, outer);
        row("truncated-utf8", Spliced("{\"Name\":\"%\"}", "C3"), How::Fails, outer);
        row("surrogate-in-utf8", Spliced("{\"Name\":\"%\"}", "EDA080"), How::Fails, outer);
        // The bad byte sits in a member that no field claims. Skipping an unknown value still has
        // to check its text, otherwise the direct reader would accept what the tree refuses.
        row("invalid-utf8-in-unknown", Spliced("{\"Junk\":[\"%\"]}", "FF"), How::Fails, outer);
        row("short-unicode-escape", "{\"Name\":\"\\u12\"}", How::Fails, outer);
        row("unterminated-text", "{\"Name\":\"abc}", How::Fails, outer);
        // Numbers and the lenient scalars.
        row("whole-double-in-int", R"({"OperatorID":3.0,"ID":1e2})", How::Direct, outer);
        row("negative-zero", R"({"OperatorID":-0,"Ratio":-0.0})", How::Direct, outer);
        row("int64-edges", R"({"ID":-9223372036854775808,"Numbers":[2147483647,-2147483648]})", How::Direct, outer);
        row("int64-overflow", R"({"ID":9223372036854775808})", How::Fails, outer);
        // Too large for a 64-bit integer but fine for a double, so the target field decides
        // whether a long number is an overflow. Compare int64-overflow, which goes into ID.
        row("twenty-digits-in-double", R"({"Ratio":12345678901234567890})", How::Direct, outer);
        row("int-overflow", R"({"OperatorID":2147483648})", How::Fails, outer);
        row("fraction-in-int", R"({"OperatorID":1.5})", How::Fails, outer);
        // The exponents themselves are fine; 25e-1 is 2.5, which an int can't take, and that fails
        // the whole document.
        row("exponent-forms", R"({"Ratio":1E+2,"Numbers":[1e0,25e-1]})", How::Fails, outer);
        row("dot-without-digits", R"({"Ratio":1.})", How::Tree, outer);
        row("leading-zero", R"({"Ratio":01})", How::Fails, outer);
        row("lone-minus", R"({"Ratio":-})", How::Fails, outer);
        // 1e400 is beyond the largest double and 1e-400 below the smallest. Both are refused, and
        // must not slip through as infinity or zero.
        row("huge-exponent", R"({"Ratio":1e400})", How::Fails, outer);
        row("tiny-exponent", R"({"Ratio":1e-400})", How::Fails, outer);
        // Texts stand in for numbers and booleans here, with blanks around them and in any letter
        // case, and the number 5.5 stands in for a text.
        row("texts-for-scalars", R"({"ID":" 12 ","Ratio":"2.5","flag":" TRUE ","Name":5.5,"Tint":"7"})", How::Direct, outer);
        row("numbers-for-booleans", R"({"flag":0,"MaybeFlag":2})", How::Direct, outer);
        row("boolean-for-text", R"({"Name":false})", How::Direct, outer);
        row("wrong-kind", R"({"Numbers":{"1":2}})", How::Fails, outer);
        row("wrong-kind-deep", R"({"Many":[{"Score":1},{"Score":2,"lbl":[]}]})", How::Fails, outer);
        row("bad-date", R"({"At":"yesterday"})", How::Fails, outer);
        row("empty-and-zero-dates", R"({"At":"","MaybeAt":"0001-01-01T00:00:00"})", How::Direct, outer);
        // Names.
        row("other-case", R"({"id":1,"NAME":"x","FLAG":true,"one":{"SCORE":2}})", How::Direct, outer);
        // When two names match one field, which one counts depends on the whole object, so the
        // direct reader leaves both orders to the tree.
        row("both-spellings", R"({"score":1,"Score":2})", How::Tree, QStringLiteral("inner"));
        row("both-spellings-exact-first", R"({"Score":2,"score":1})", How::Tree, QStringLiteral("inner"));
        row("same-name-twice", R"({"ID":1,"Name":"a","ID":2})", How::Tree, outer);
        // The tree keeps one value for each name, the last, so it never meets "x" and reads 2. A
        // reader that failed at the first ID would disagree, which is why a repeated name must be
        // handed over and not refused.
        row("same-name-twice-bad-first", R"({"ID":"x","ID":2})", How::Tree, outer);
        row("escaped-name", "{\"I\\u0044\":4,\"N\\u0061me\":\"y\"}", How::Direct, outer);
        // The first letter is the long s, U+017F, which case folding turns into a plain s.
        // Comparing names by ASCII case in one reader and by Unicode case in the other would
        // differ here.
        row("folded-non-ascii-name", "{\"ſcore\":5}", How::Direct, QStringLiteral("inner"));
        row("unknown-members", R"({"Junk":{"a":[1,{"b":"c"}],"d":null},"More":-1.5e3,"ID":6})", How::Direct, outer);
        // Structure.
        row("trailing-comma", R"({"ID":1,})", How::Fails, outer);
        row("trailing-comma-in-array", R"({"Numbers":[1,]})", How::Fails, outer);
        row("missing-colon", R"({"ID" 1})", How::Fails, outer);
        row("garbage-after", R"({"ID":1} x)", How::Fails, outer);
        row("form-feed-inside", "{\"ID\":\f1}", How::Fails, outer);
        row("truncated", R"({"ID":1)", How::Fails, outer);
        // A hundred nested arrays are more than the direct reader follows, while the tree still
        // reads them. The limit applies to skipped values as well, as the next row shows.
        row("deep-raw", QByteArray(R"({"Raw":)") + QByteArray(100, '[') + QByteArray(100, ']') + "}", How::Tree, outer);
        row("deep-unknown", QByteArray(R"({"Junk":)") + QByteArray(100, '[') + QByteArray(100, ']') + "}", How::Tree, outer);
        // Maps and lists at the top.
        row("map-keys", R"({"lbl":{" 1 ":20,"2":18},"Reserve":{"3":[1,0,4],"10":[]}})", How::Direct, QStringLiteral("hider"));
        // "1" and "01" are different names in JSON but the same int key, so this is a repeated key
        // that only shows once the names are parsed. It is left to the tree like other repeats.
        row("map-key-twice", R"({"lbl":{"1":20,"01":18}})", How::Tree, QStringLiteral("hider"));
        row("map-key-not-integer", R"({"Reserve":{"first":[1]}})", How::Fails, QStringLiteral("hider"));
        row("list-at-top", R"([{"Score":1},{"lbl":"b"}])", How::Direct, QStringLiteral("list"));
        row("list-with-bad-item", R"([{"Score":1},[]])", How::Fails, QStringLiteral("list"));
        row("object-for-list", R"({"Score":1})", How::Fails, QStringLiteral("list"));
    }
    void directReadAgreesWithTree()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(int, how);
        const auto expected = How(how);
        // A kind other than the three named here is read as a list of Inner, so a new kind needs a
        // branch of its own.
        if (kind == QLatin1String("outer"))
            CompareReaders<Outer>(bytes, expected);
        else if (kind == QLatin1String("inner"))
            CompareReaders<Inner>(bytes, expected);
        else if (kind == QLatin1String("hider"))
            CompareReaders<Hider>(bytes, expected);
        else
            CompareReaders<QList<Inner>>(bytes, expected);
    }

    void directReadAgreesWithTreeOnGameAnswers_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("soccer") << QStringLiteral("soccer.json");
        QTest::newRow("futsal") << QStringLiteral("futsal.json");
        QTest::newRow("cricket") << QStringLiteral("cricket.json");
        QTest::newRow("hockey") << QStringLiteral("hockey.json");
    }
    void directReadAgreesWithTreeOnGameAnswers()
    {
        QFETCH(QString, fixture);
        QFile file(QStringLiteral(KELVANE_FIXTURES_DIR "/api/") + fixture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pretty = file.readAll();
        // The second form has no whitespace and its members are sorted by name, so each answer is
        // read in two layouts and two member orders.
        const QByteArray compact = QJsonDocument::fromJson(pretty).toJson(QJsonDocument::Compact);
        for (const QByteArray &bytes : {pretty, compact}) {
            if (fixture == QLatin1String("soccer.json"))
                CompareReaders<APIResponse<Response::SoccerGameContract>>(bytes, How::Direct);
            else if (fixture == QLatin1String("futsal.json"))
                CompareReaders<APIResponse<Response::FutsalGameContract>>(bytes, How::Direct);
            else if (fixture == QLatin1String("cricket.json"))
                CompareReaders<APIResponse<Response::CricketGameContract>>(bytes, How::Direct);
            else
                CompareReaders<APIResponse<Response::HockeyGameContract>>(bytes, How::Direct);
            // The macros in CompareReaders return only from that function, so the caller has to
            // ask whether it failed before going on.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Damaged answers (cut short, a byte lost, doubled, replaced or put in) as a broken connection
    // or a faulty proxy might hand them over: the direct reader may give up on any of them, but
    // what it takes must be exactly what the tree reads, and it must never read past the text.
    void directReadOfDamagedAnswersAgreesWithTree_data() { directReadAgreesWithTreeOnGameAnswers_data(); }
    void directReadOfDamagedAnswersAgreesWithTree()
    {
        QFETCH(QString, fixture);
        QFile file(QStringLiteral(KELVANE_FIXTURES_DIR "/api/") + fixture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pretty = file.readAll();
        const QByteArray compact = QJsonDocument::fromJson(pretty).toJson(QJsonDocument::Compact);
        // Bytes that steer a JSON parser: brackets, quotes, escapes, parts of numbers, letters of
        // true, false and null, and a few that are invalid in a text. Damage made from these
        // reaches more branches than random letters would.
        static const QByteArray significant = QByteArrayLiteral("{}[]\",:\\ 0123456789eE.+-tfnul\x01\xC3\xFF");
        // The fixed seed gives the same damage in every run, so a failure can be repeated. Adding,
        // removing or reordering a draw below changes all the damage after it.
        QRandomGenerator random(20261227);
        for (const QByteArray &original : {pretty, compact}) {
            for (int round = 0; round < 300; ++round) {
                QByteArray bytes = original;
                const int damages = 1 + int(random.bounded(3));
                // One to three damages are applied on top of each other. Cutting at position 0
                // leaves nothing to pick a position from, so the loop also ends on an empty text.
                for (int d = 0; d < damages && !bytes.isEmpty(); ++d) {
                    const qsizetype at = random.bounded(int(bytes.size()));
                    const char put = significant.at(random.bounded(int(significant.size())));
                    switch (random.bounded(5)) {
                    case 0: bytes.truncate(at); break;
                    case 1: bytes.remove(at, 1); break;
                    // Doubles one to eight bytes in place, fewer near the end because mid() stops
                    // there. With abcdef, position 2 and length 3 the result is abcdecdef.
                    case 2: bytes.insert(at, bytes.mid(at, 1 + random.bounded(8))); break;
                    case 3: bytes[at] = put; break;
                    default: bytes.insert(at, put); break;
                    }
                }
                // A copy without spare capacity, so that a read past its end is a read past the
                // allocation, which the sanitizer build reports.
                const QByteArray exact(bytes.constData(), bytes.size());
                if (fixture == QLatin1String("soccer.json"))
                    CompareDamaged<APIResponse<Response::SoccerGameContract>>(exact);
                else if (fixture == QLatin1String("futsal.json"))
                    CompareDamaged<APIResponse<Response::FutsalGameContract>>(exact);
                else if (fixture == QLatin1String("cricket.json"))
                    CompareDamaged<APIResponse<Response::CricketGameContract>>(exact);
                else
                    CompareDamaged<APIResponse<Response::HockeyGameContract>>(exact);
                if (QTest::currentTestFailed()) {
                    // Percent encoding keeps control and non-ASCII bytes exact in the log, while
                    // the listed JSON characters stay readable. The printed text can be decoded
                    // and tried as a row of its own.
                    qWarning("damaged answer: %s", exact.toPercentEncoding("{}[]\":,").constData());
                    return;
                }
            }
        }
    }

private:
    // Direct: the direct reader takes it; Tree: only the tree reads it; Fails: neither does.
    enum class How { Direct, Tree, Fails };

    // Takes no expected outcome, because damaged text may still be valid JSON. ReadBytes and the
    // tree must agree in success and error; the direct reader may decline, so an empty result from
    // it proves nothing.
    template <class T>
    static void CompareDamaged(const QByteArray &bytes)
    {
        QString readError;
        QString treeError;
        const std::optional<T> read = ReadBytes<T>(bytes, &readError);
        const std::optional<T> tree = Detail::ReadTree<T>(bytes, &treeError);
        QCOMPARE(read.has_value(), tree.has_value());
        QCOMPARE(readError, treeError);
        const std::optional<T> direct = Detail::ScanBytes<T>(bytes);
        if (direct) {
            QVERIFY2(tree, "the direct reader took a document that the tree refuses");
            // Contracts are compared through their written form, which needs no == on the type and
            // also tells null from empty texts.
            QCOMPARE(WriteBytes(*direct), WriteBytes(*tree));
        }
    }

    // Direct expects a value from both readers, Tree from the tree alone, Fails from neither.
    // Since Tree rows insist that the direct reader declines, teaching it a new form means
    // changing the rows for that form.
    template <class T>
    static void CompareReaders(const QByteArray &bytes, How how)
    {
        const bool reads = how != How::Fails;
        const bool directly = how == How::Direct;
        // Both start with the same leftover text, so a route that clears it on success and one
        // that doesn't will differ in the comparison below.
        QString readError = QStringLiteral("stale");
        QString treeError = QStringLiteral("stale");
        const std::optional<T> read = ReadBytes<T>(bytes, &readError);
        const std::optional<T> tree = Detail::ReadTree<T>(bytes, &treeError);
        QCOMPARE(readError, treeError);
        QCOMPARE(tree.has_value(), reads);
        QCOMPARE(read.has_value(), tree.has_value());
        if (read)
            QCOMPARE(WriteBytes(*read), WriteBytes(*tree));
        // What the direct reader takes on its own must be exactly what the tree reads.
        const std::optional<T> direct = Detail::ScanBytes<T>(bytes);
        if (direct) {
            QVERIFY2(tree, "the direct reader took a document that the tree refuses");
            QCOMPARE(WriteBytes(*direct), WriteBytes(*tree));
            // Only types with an == get this second check. For Hider the one found is Inner's,
            // which ignores the maps, so there the byte comparison above carries the proof.
            if constexpr (std::equality_comparable<T>)
                QVERIFY(*direct == *tree);
        }
        // Checked last, so that a wrong value is reported before a mere difference in which reader
        // took the document.
        QCOMPARE(direct.has_value(), directly);
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The .moc file has to be included after
// the class because Q_OBJECT is used in a source file, not in a header.
QTEST_GUILESS_MAIN(TestJsonCodec)
#include "tst_json_codec.moc"
