#include "api/datacontract/APIResponse.h"
#include "api/datacontract/EmptyContract.h"
#include "api/json/JsonCodec.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

using namespace Kelvane::Api;
using namespace Kelvane::Api::Json;
using DataContract::APIResponse;
using DataContract::EmptyContract;

namespace Probe {

enum class Colour : qint32 { Unknown = -1, Red = 0, Blue = 7 };

struct Inner
{
    int Score = 0;
    QString Label;
    friend bool operator==(const Inner &, const Inner &) = default;
};
KELVANE_JSON_CONTRACT(Inner, (Score, "Score"), (Label, "lbl"))

struct Outer
{
    qint64 ID = 0;
    int OperatorID = -1;
    QString Name;
    bool Flag = false;
    std::optional<bool> MaybeFlag;
    double Ratio = 0;
    Colour Tint = Colour::Unknown;
    QDateTime At;
    std::optional<QDateTime> MaybeAt;
    QList<int> Numbers;
    std::vector<Colour> Tints;
    Inner One;
    std::shared_ptr<Inner> Two;
    std::optional<Inner> Three;
    QList<Inner> Many;
    QJsonValue Raw;
    friend bool operator==(const Outer &a, const Outer &b)
    {
        return a.ID == b.ID && a.OperatorID == b.OperatorID && a.Name == b.Name && a.Name.isNull() == b.Name.isNull() &&
               a.Flag == b.Flag && a.MaybeFlag == b.MaybeFlag && a.Ratio == b.Ratio && a.Tint == b.Tint &&
               a.At == b.At && a.At.timeSpec() == b.At.timeSpec() && a.MaybeAt == b.MaybeAt &&
               a.Numbers == b.Numbers && a.Tints == b.Tints && a.One == b.One && bool(a.Two) == bool(b.Two) &&
               (!a.Two || *a.Two == *b.Two) && a.Three == b.Three && a.Many == b.Many && a.Raw == b.Raw;
    }
};
KELVANE_JSON_CONTRACT(Outer, (ID, "ID"), (OperatorID, "OperatorID"), (Name, "Name"), (Flag, "flag"),
                      (MaybeFlag, "MaybeFlag"), (Ratio, "Ratio"), (Tint, "Tint"), (At, "At"), (MaybeAt, "MaybeAt"),
                      (Numbers, "Numbers"), (Tints, "Tints"), (One, "One"), (Two, "Two"), (Three, "Three"),
                      (Many, "Many"), (Raw, "Raw"))

struct Derived : Outer
{
    int Extra = 0;
};
KELVANE_JSON_CONTRACT_DERIVED(Derived, Outer, (Extra, "Extra"))

struct Hider : Inner
{
    std::optional<QMap<int, int>> Sets;
    std::optional<QMap<int, QList<int>>> Reserve;
};
KELVANE_JSON_CONTRACT_DERIVED(Hider, Inner, (Sets, "lbl"), (Reserve, "Reserve"))

} // namespace Probe

using namespace Probe;

class TestJsonCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsByNameWithoutRegardToCase()
    {
        const auto outer = ReadBytes<Outer>(
            R"({"id":9007199254740993,"NAME":"Rovers","FLAG":true,"tint":7,"one":{"score":3,"LBL":"x"},"junk":[1,2]})");
        QVERIFY(outer);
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

    void exactNamePreferredOverOtherCase()
    {
        const auto inner = ReadBytes<Inner>(R"({"score":1,"Score":2})");
        QVERIFY(inner);
        QCOMPARE(inner->Score, 2);
    }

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
        QTest::newRow("int-overflow") << QByteArray(R"({"OperatorID":4294967296})") << true;
        QTest::newRow("two-values") << QByteArray("1 2") << true;
    }
    void documentsWithoutObject()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, hasError);
        QString error = QStringLiteral("stale");
        QVERIFY(!ReadBytes<Outer>(bytes, &error));
        QCOMPARE(!error.isEmpty(), hasError);
    }

    void errorNamesTheMember()
    {
        QString error;
        QVERIFY(!ReadBytes<Outer>(R"({"Many":[{"Score":1},{"Score":2,"lbl":[]}]})", &error));
        QVERIFY2(error.startsWith(QStringLiteral("Many[1].lbl: ")), qPrintable(error));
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
        QVERIFY(!outer->Name.isNull());
        QCOMPARE(outer->Flag, flag);
    }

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
        if (state >= 0)
            outer.MaybeFlag = state == 1;
        const QByteArray bytes = WriteBytes(outer);
        QVERIFY2(bytes.contains(text), bytes.constData());
        QCOMPARE(ReadBytes<Outer>(bytes)->MaybeFlag, outer.MaybeFlag);
    }

    void dateTimes_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");
        const QDate day(2026, 3, 14);
        QTest::newRow("utc") << QDateTime(day, QTime(9, 5, 7), Qt::UTC) << "2026-03-14T09:05:07Z";
        QTest::newRow("unzoned") << QDateTime(day, QTime(9, 5, 7), Qt::LocalTime) << "2026-03-14T09:05:07";
        QTest::newRow("offset") << QDateTime(day, QTime(9, 5, 7), Qt::OffsetFromUTC, 3 * 3600)
                                << "2026-03-14T09:05:07+03:00";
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
        QCOMPARE(back->timeSpec(), value.timeSpec());
    }

    void sevenDigitFractionsRead()
    {
        const auto at = Read<QDateTime>(QJsonValue(QStringLiteral("2026-03-14T09:05:07.1234567Z")));
        QVERIFY(at);
        QCOMPARE(*at, QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7, 123), Qt::UTC));
    }

    void roundTripUnchanged()
    {
        Derived d;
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
        d.One = {5, QString()};
        d.Two = std::make_shared<Inner>(Inner{6, QStringLiteral("")});
        d.Three = Inner{7, QStringLiteral("seven")};
        d.Many = {{1, QStringLiteral("a")}, {2, QString()}};
        d.Raw = QJsonObject{{"k", QJsonArray{1, "two"}}};
        d.Extra = 11;
        const auto back = ReadBytes<Derived>(WriteBytes(d));
        QVERIFY(back);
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

    void derivedMemberHidesBaseMemberOfSameName()
    {
        const auto hider = ReadBytes<Hider>(R"({"Score":1,"lbl":{"1":20,"2":18}})");
        QVERIFY(hider);
        QVERIFY(hider->Label.isNull());
        QCOMPARE(*hider->Sets, (QMap<int, int>{{1, 20}, {2, 18}}));
        QCOMPARE(WriteBytes(*hider), QByteArray(R"({"Reserve":null,"Score":1,"lbl":{"1":20,"2":18}})"));
    }

    void mapsKeyedByDecimalText()
    {
        const auto hider = ReadBytes<Hider>(R"({"Reserve":{"3":[1,0,4],"10":[]}})");
        QVERIFY(hider);
        QCOMPARE(*hider->Reserve, (QMap<int, QList<int>>{{3, {1, 0, 4}}, {10, {}}}));
        QVERIFY(!hider->Sets);
        QCOMPARE(ReadBytes<Hider>(WriteBytes(*hider))->Reserve, hider->Reserve);
        QString error;
        QVERIFY(!ReadBytes<Hider>(R"({"Reserve":{"first":[1]}})", &error));
        QVERIFY2(error.startsWith(QStringLiteral("Reserve: ")), qPrintable(error));
        QVERIFY(!ReadBytes<Hider>(R"({"Reserve":{"1":[1,"x"]}})", &error));
        QVERIFY2(error.startsWith(QStringLiteral("Reserve[1][1]: ")), qPrintable(error));
    }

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

    void scalarsWriteBare()
    {
        QCOMPARE(WriteBytes(QStringLiteral("a\"b")), QByteArray("\"a\\\"b\""));
        QCOMPARE(WriteBytes(Q_INT64_C(9007199254740993)), QByteArray("9007199254740993"));
        QCOMPARE(WriteBytes(QList<Colour>{Colour::Blue}), QByteArray("[7]"));
    }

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

        const auto emptyList = ReadBytes<APIResponse<QList<Inner>>>(R"({"Status":"OK","Data":[]})");
        QVERIFY(emptyList && emptyList->Data && emptyList->Data->isEmpty());
        const auto noList = ReadBytes<APIResponse<QList<Inner>>>(R"({"Status":"OK"})");
        QVERIFY(noList && !noList->Data);

        const auto empty = ReadBytes<APIResponse<EmptyContract>>(R"({"Status":"OK","CodeError":8,"Data":{"id":3}})");
        QVERIFY(empty && empty->Data);
        QCOMPARE(static_cast<int>(empty->ErrorCode), 8);

        const auto text = ReadBytes<APIResponse<QString>>(R"({"Status":"OK","Data":"sent"})");
        QCOMPARE(text->Data, QStringLiteral("sent"));
    }

    void envelopeWritesCodeErrorAsInteger()
    {
        APIResponse<EmptyContract> failure;
        failure.Status = QStringLiteral("Error");
        failure.Error = QString();
        failure.ErrorCode = Enums::ErrorType::Any;
        QCOMPARE(WriteBytes(failure), QByteArray(R"({"CodeError":1,"Data":null,"Error":null,"Status":"Error"})"));
    }
};

QTEST_GUILESS_MAIN(TestJsonCodec)
#include "tst_json_codec.moc"
