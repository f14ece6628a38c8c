#include "client/converters/BoolToBrushConverter.h"
#include "client/converters/BoolToVisibilityConverter.h"
#include "client/converters/EnumToBoolConverter.h"
#include "client/converters/ProgToHumanNumerationConverter.h"
#include "client/converters/SecondsToTimeStringConverter.h"
#include "client/converters/StringToBrushConverter.h"
#include "client/converters/formatters/ColonFormatter.h"
#include "client/converters/formatters/ColorAlphaFormatter.h"
#include "client/converters/formatters/GameTimeFormatter.h"
#include "client/converters/formatters/IDFormatter.h"
#include "client/converters/formatters/PointFormatter.h"
#include "client/converters/formatters/UppercaseFormatter.h"
#include "client/triggers/AndStateTrigger.h"
#include "client/triggers/MultiAndStateTrigger.h"

#include <QColor>
#include <QTest>

using namespace Kelvane::Client::Converters;
using namespace Kelvane::Client::Converters::Formatters;
using namespace Kelvane::Client::Triggers;

namespace ConverterTestEnums {
Q_NAMESPACE
enum class Lamp { Off = 0, On = 1 };
Q_ENUM_NS(Lamp)
enum class Door { Shut = 0, Open = 1 };
Q_ENUM_NS(Door)
} // namespace ConverterTestEnums

using ConverterTestEnums::Door;
using ConverterTestEnums::Lamp;

class ConvertersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<QString>("converter");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("seconds 3725") << "seconds" << QVariant(3725) << QVariant(QStringLiteral("02:05"));
        QTest::newRow("seconds 3600") << "seconds" << QVariant(3600) << QVariant(QStringLiteral("00:00"));
        QTest::newRow("seconds negative") << "seconds" << QVariant(-5) << QVariant(QStringLiteral("00:05"));
        QTest::newRow("seconds text") << "seconds" << QVariant(QStringLiteral("12")) << QVariant(QStringLiteral("0"));
        QTest::newRow("game time null") << "gametime" << QVariant() << QVariant(QStringLiteral("00:00"));
        QTest::newRow("game time 59") << "gametime" << QVariant(59) << QVariant(QStringLiteral("00:59"));
        QTest::newRow("prog 0") << "prog" << QVariant(0) << QVariant(QStringLiteral("1"));
        QTest::newRow("prog text") << "prog" << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("x"));
        QTest::newRow("colon") << "colon" << QVariant(QStringLiteral("Score")) << QVariant(QStringLiteral("Score:"));
        QTest::newRow("colon kept") << "colon" << QVariant(QStringLiteral("Score:")) << QVariant(QStringLiteral("Score:"));
        QTest::newRow("colon null") << "colon" << QVariant() << QVariant(QStringLiteral(""));
        QTest::newRow("point number") << "point" << QVariant(12) << QVariant(QStringLiteral("12."));
        QTest::newRow("id") << "id" << QVariant(7) << QVariant(QStringLiteral("#7"));
        QTest::newRow("id text") << "id" << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("x"));
        QTest::newRow("upper cyrillic") << "upper" << QVariant(QStringLiteral("гол")) << QVariant(QStringLiteral("ГОЛ"));
        QTest::newRow("upper null") << "upper" << QVariant() << QVariant(QStringLiteral(""));
        QTest::newRow("colour back") << "colourback" << QVariant(QColor(255, 0, 0, 128)) << QVariant(QStringLiteral("#FF0000"));
        QTest::newRow("colour back other") << "colourback" << QVariant(5) << QVariant(5);
    }

    void text()
    {
        QFETCH(QString, converter);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        QVariant actual;
        if (converter == u"seconds")
            actual = SecondsToTimeStringConverter().Convert(value);
        else if (converter == u"gametime")
            actual = GameTimeFormatter().Convert(value);
        else if (converter == u"prog")
            actual = ProgToHumanNumerationConverter().Convert(value);
        else if (converter == u"colon")
            actual = ColonFormatter().Convert(value);
        else if (converter == u"point")
            actual = PointFormatter().Convert(value);
        else if (converter == u"id")
            actual = IDFormatter().Convert(value);
        else if (converter == u"upper")
            actual = UppercaseFormatter().Convert(value);
        else if (converter == u"colourback")
            actual = ColorAlphaFormatter::ConvertBack(value);
        QCOMPARE(actual, expected);
    }

    void colours()
    {
        BoolToBrushConverter brush;
        brush.SetActiveBrush(Qt::green);
        brush.SetInactiveBrush(Qt::gray);
        QCOMPARE(brush.Convert(false).value<QColor>(), QColor(Qt::gray));
        QCOMPARE(brush.Convert(true).value<QColor>(), QColor(Qt::green));
        QCOMPARE(brush.Convert(QVariant()).value<QColor>(), QColor(Qt::green));
        QCOMPARE(brush.Convert(0).value<QColor>(), QColor(Qt::green));
        QCOMPARE(StringToBrushConverter().Convert(QStringLiteral("nonsense")).value<QColor>().alpha(), 0);
        QCOMPARE(StringToBrushConverter().Convert(QStringLiteral("#FF0000")).value<QColor>(), QColor(Qt::red));
        QCOMPARE(ColorAlphaFormatter::Convert(QStringLiteral("")).value<QColor>().alpha(), 0);
        QCOMPARE(BoolToVisibilityConverter().Convert(true, QStringLiteral("Inverce")), QVariant(false));
        QCOMPARE(BoolToVisibilityConverter().Convert(true, QStringLiteral("inverce")), QVariant(true));
    }

    void enumState()
    {
        EnumToBoolConverter<Lamp> converter;
        converter.SetValidState(Lamp::On);
        QCOMPARE(converter.Convert(QVariant::fromValue(Lamp::On)), QVariant(true));
        QCOMPARE(converter.Convert(QVariant::fromValue(Lamp::Off)), QVariant(false));
        QCOMPARE(converter.Convert(QVariant::fromValue(Door::Open)), QVariant(false)); // same number
        QCOMPARE(converter.Convert(1), QVariant(false));
        QCOMPARE(converter.Convert(QVariant()), QVariant(false));
        EnumToBoolConverter<Lamp> unset;
        QCOMPARE(unset.Convert(QVariant()), QVariant(false)); // not read for a value of another type
        QVERIFY_THROWS_EXCEPTION(std::logic_error, unset.Convert(QVariant::fromValue(Lamp::On)));
    }

    void andTrigger()
    {
        AndStateTrigger trigger;
        trigger.SetIs(true);
        QVERIFY(!trigger.IsActive());
        trigger.SetAnd(true);
        QVERIFY(trigger.IsActive());
        trigger.SetAnd(false);
        QVERIFY(!trigger.IsActive());
        trigger.SetAnd(true);
        trigger.SetIs(QVariant());
        QVERIFY(!trigger.IsActive());
    }

    void multiAndTrigger()
    {
        MultiAndStateTrigger trigger;
        QVERIFY(!trigger.IsActive()); // nothing set yet
        trigger.SetIs(true);
        QVERIFY(trigger.IsActive());
        trigger.SetAndAlso(false);
        QVERIFY(!trigger.IsActive());
        trigger.SetAndAlso(QVariant());
        trigger.SetAnd(true);
        QVERIFY(trigger.IsActive());
    }
};

QTEST_GUILESS_MAIN(ConvertersTest)
#include "tst_converters.moc"
