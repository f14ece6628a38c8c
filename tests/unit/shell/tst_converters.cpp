/*
 * Checks the value converters, text formatters and state triggers that the client's markup uses,
 * mostly by passing in a QVariant and comparing the one that comes out. Table-driven tests come in
 * pairs: the function ending in _data fills rows, and Qt Test runs its partner once per row. Rows
 * that pick a converter do it by name, through the branches in text() or through StateConverter(),
 * so a new name needs a new branch there. Many rows feed in doubles, flags, text or nothing,
 * because a binding can deliver any of these and the converters must answer without failing.
 */
#include "client/converters/BoolToBrushConverter.h"
#include "client/converters/BoolToVisibilityConverter.h"
#include "client/converters/BrushHSVConverter.h"
#include "client/converters/FontAwesome.h"
#include "client/converters/FontAwesomeIconStyleConverter.h"
#include "client/converters/games/CricketRuleSetToBoolConverter.h"
#include "client/converters/games/HockeyControlsStateToBoolConverter.h"
#include "client/converters/games/SoccerControlsStateToBoolConverter.h"
#include "client/converters/games/VolleyballControlsStateToBoolConverter.h"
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
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using namespace Kelvane::Client::Converters;
using namespace Kelvane::Client::Converters::Formatters;
using namespace Kelvane::Client::Triggers;
using namespace Kelvane::Client::Model::GameState;
using Kelvane::Client::Controls::Common::FontAwesomeIconStyle;

namespace ConverterTestEnums {
// Q_ENUM_NS needs this: it gives the namespace the meta-object in which the enums are registered.
Q_NAMESPACE
enum class Lamp { Off = 0, On = 1 };
// Lamp::On and Door::Open are both 1, so a converter that compared bare numbers would take one for
// the other.
Q_ENUM_NS(Lamp)
enum class Door { Shut = 0, Open = 1 };
Q_ENUM_NS(Door)
} // namespace ConverterTestEnums

using ConverterTestEnums::Door;
using ConverterTestEnums::Lamp;

namespace {
// The converter a markup key names, with the state it tests set as the markup would.
std::unique_ptr<Games::ControlsStateConverter> StateConverter(const QString &key)
{
    // Each branch keeps the concrete type until the state is set, because SetValidState takes a
    // different enum in each class. The caller gets ownership through the common base class.
    if (key == u"IsPlayingStateConverter") {
        auto converter = std::make_unique<Games::HockeyControlsStateToBoolConverter>();
        converter->SetValidState(HockeyGameControlsState::Playing);
        return converter;
    }
    if (key == u"IsBullitsStateConverter") {
        auto converter = std::make_unique<Games::HockeyControlsStateToBoolConverter>();
        converter->SetValidState(HockeyGameControlsState::WaitingAfterGameBullitResult);
        return converter;
    }
    if (key == u"IsPlayingGameControlsStateConverter") {
        auto converter = std::make_unique<Games::VolleyballControlsStateToBoolConverter>();
        converter->SetValidState(VolleyballGameControlsState::Playing);
        return converter;
    }
    if (key == u"IsWicketRuleSetConverter") {
        auto converter = std::make_unique<Games::CricketRuleSetToBoolConverter>();
        converter->SetValidState(CricketRuleSet::Wicket);
        return converter;
    }
    // This converter lives outside the Games namespace but shares their base class, so the same
    // test can drive it.
    if (key == u"IsRegularStyleConverter") {
        auto converter = std::make_unique<FontAwesomeIconStyleConverter>();
        converter->SetValidState(FontAwesomeIconStyle::Regular);
        return converter;
    }
    // No state is set here, which lets a row check what a converter answers before its markup has
    // given it one.
    if (key == u"unset")
        return std::make_unique<Games::SoccerControlsStateToBoolConverter>();
    // An unknown key gives null, and controlsState() stops on that before using the pointer.
    return nullptr;
}
} // namespace

class ConvertersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<QString>("converter");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        // Minutes don't roll over into hours: 3725 is 62 * 60 + 5 and becomes "62:05".
        QTest::newRow("seconds 3725") << "seconds" << QVariant(3725) << QVariant(QStringLiteral("62:05"));
        QTest::newRow("seconds 3600") << "seconds" << QVariant(3600) << QVariant(QStringLiteral("60:00"));
        // The sign is dropped, so -5 reads like 5.
        QTest::newRow("seconds negative") << "seconds" << QVariant(-5) << QVariant(QStringLiteral("00:05"));
        // Text isn't parsed, even when it holds a number. What can't be read as seconds gives a
        // bare "0", not "00:00".
        QTest::newRow("seconds text") << "seconds" << QVariant(QStringLiteral("12")) << QVariant(QStringLiteral("0"));
        // QML hands a number over as a double: a whole one is seconds, one with a fraction is not.
        QTest::newRow("seconds whole double") << "seconds" << QVariant(90.0) << QVariant(QStringLiteral("01:30"));
        QTest::newRow("seconds 64-bit") << "seconds" << QVariant(qlonglong(95)) << QVariant(QStringLiteral("01:35"));
        QTest::newRow("seconds fraction") << "seconds" << QVariant(90.5) << QVariant(QStringLiteral("0"));
        QTest::newRow("seconds not a number") << "seconds" << QVariant(std::numeric_limits<double>::quiet_NaN())
                                              << QVariant(QStringLiteral("0"));
        QTest::newRow("seconds none") << "seconds" << QVariant() << QVariant(QStringLiteral("0"));
        // A flag isn't counted as one second, although a bool would convert to 1.
        QTest::newRow("seconds flag") << "seconds" << QVariant(true) << QVariant(QStringLiteral("0"));
        // Here nothing means the start of the clock: this formatter gives "00:00" where the
        // seconds converter gives "0" for the same input.
        QTest::newRow("game time null") << "gametime" << QVariant() << QVariant(QStringLiteral("00:00"));
        QTest::newRow("game time 59") << "gametime" << QVariant(59) << QVariant(QStringLiteral("00:59"));
        // Counting from zero becomes counting from one, so 0 is shown as "1". Text, as in the next
        // row, passes through as it came.
        QTest::newRow("prog 0") << "prog" << QVariant(0) << QVariant(QStringLiteral("1"));
        QTest::newRow("prog text") << "prog" << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("x"));
        QTest::newRow("colon") << "colon" << QVariant(QStringLiteral("Score")) << QVariant(QStringLiteral("Score:"));
        // A colon already at the end isn't doubled.
        QTest::newRow("colon kept") << "colon" << QVariant(QStringLiteral("Score:")) << QVariant(QStringLiteral("Score:"));
        // A missing value gives an empty text, not a lone colon.
        QTest::newRow("colon null") << "colon" << QVariant() << QVariant(QStringLiteral(""));
        QTest::newRow("point number") << "point" << QVariant(12) << QVariant(QStringLiteral("12."));
        QTest::newRow("id") << "id" << QVariant(7) << QVariant(QStringLiteral("#7"));
        QTest::newRow("id text") << "id" << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("x"));
        // Upper-casing has to work beyond ASCII letters.
        QTest::newRow("upper cyrillic") << "upper" << QVariant(QStringLiteral("гол")) << QVariant(QStringLiteral("ГОЛ"));
        QTest::newRow("upper null") << "upper" << QVariant() << QVariant(QStringLiteral(""));
        // The way back drops the alpha: half-transparent red becomes "#FF0000", so the
        // transparency can't be recovered from the text.
        QTest::newRow("colour back") << "colourback" << QVariant(QColor(255, 0, 0, 128)) << QVariant(QStringLiteral("#FF0000"));
        // A value that is no colour comes back untouched, still as the number 5.
        QTest::newRow("colour back other") << "colourback" << QVariant(5) << QVariant(5);
    }

    void text()
    {
        QFETCH(QString, converter);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        QVariant actual;
        // A name without a branch leaves the result an invalid QVariant. No row expects that, so a
        // mistyped name fails instead of passing unnoticed.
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
        // Only a real false picks the inactive brush. Nothing at all, and the number 0 in the next
        // check, both give the active one.
        QCOMPARE(brush.Convert(QVariant()).value<QColor>(), QColor(Qt::green));
        QCOMPARE(brush.Convert(0).value<QColor>(), QColor(Qt::green));
        // Text that isn't a colour gives a fully transparent one, so a bad value paints nothing.
        QCOMPARE(StringToBrushConverter().Convert(QStringLiteral("nonsense")).value<QColor>().alpha(), 0);
        QCOMPARE(StringToBrushConverter().Convert(QStringLiteral("#FF0000")).value<QColor>(), QColor(Qt::red));
        QCOMPARE(ColorAlphaFormatter::Convert(QStringLiteral("")).value<QColor>().alpha(), 0);
        // The parameter is matched by exact spelling and case: "Inverce" turns true into false,
        // while "inverce" in the next check is ignored and true stays true.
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
        // This template wants the enum type itself and refuses a plain 1, unlike the
        // ControlsStateConverter classes, which accept numbers.
        QCOMPARE(converter.Convert(1), QVariant(false));
        QCOMPARE(converter.Convert(QVariant()), QVariant(false));
        EnumToBoolConverter<Lamp> unset;
        QCOMPARE(unset.Convert(QVariant()), QVariant(false)); // not read for a value of another type
        // A value of the right type forces the converter to look at its state, and a state that
        // was never set is then a std::logic_error. An unset ControlsStateConverter answers false
        // instead, as the "unset state" row shows.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, unset.Convert(QVariant::fromValue(Lamp::On)));
    }

    void controlsState_data()
    {
        QTest::addColumn<QString>("converter");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("hockey playing") << "IsPlayingStateConverter" << QVariant::fromValue(HockeyGameControlsState::Playing) << true;
        QTest::newRow("hockey other member") << "IsPlayingStateConverter" << QVariant::fromValue(HockeyGameControlsState::None) << false;
        QTest::newRow("hockey shoot-out") << "IsBullitsStateConverter"
                                          << QVariant::fromValue(HockeyGameControlsState::WaitingAfterGameBullitResult) << true;
        QTest::newRow("hockey shoot-out, playing") << "IsBullitsStateConverter" << QVariant::fromValue(HockeyGameControlsState::Playing)
                                                   << false;
        // Another enum with the same number is not the state.
        QTest::newRow("soccer playing to hockey") << "IsPlayingStateConverter" << QVariant::fromValue(SoccerGameControlsState::Playing)
                                                  << false;
        // Playing is 3 in this enum, which is why the number rows below expect true for 3 and 3.0.
        QTest::newRow("volleyball playing") << "IsPlayingGameControlsStateConverter"
                                            << QVariant::fromValue(VolleyballGameControlsState::Playing) << true;
        QTest::newRow("volleyball serve") << "IsPlayingGameControlsStateConverter" << QVariant::fromValue(VolleyballGameControlsState::Serve)
                                          << false;
        // QML holds members as numbers: int or double.
        QTest::newRow("from QML, int") << "IsPlayingGameControlsStateConverter" << QVariant(3) << true;
        QTest::newRow("from QML, double") << "IsPlayingGameControlsStateConverter" << QVariant(3.0) << true;
        QTest::newRow("from QML, other number") << "IsPlayingGameControlsStateConverter" << QVariant(1) << false;
        // A fraction isn't cut down to a whole number: 3.5 must not match 3.
        QTest::newRow("fraction") << "IsPlayingGameControlsStateConverter" << QVariant(3.5) << false;
        // Digits in a text aren't read as a number, so "3" doesn't match either.
        QTest::newRow("text") << "IsPlayingGameControlsStateConverter" << QVariant(QStringLiteral("3")) << false;
        QTest::newRow("flag") << "IsPlayingStateConverter" << QVariant(true) << false;
        QTest::newRow("nothing") << "IsPlayingStateConverter" << QVariant() << false;
        QTest::newRow("cricket wicket") << "IsWicketRuleSetConverter" << QVariant::fromValue(CricketRuleSet::Wicket) << true;
        QTest::newRow("cricket out") << "IsWicketRuleSetConverter" << QVariant::fromValue(CricketRuleSet::Out) << false;
        QTest::newRow("icon regular") << "IsRegularStyleConverter" << QVariant::fromValue(FontAwesomeIconStyle::Regular) << true;
        QTest::newRow("icon solid") << "IsRegularStyleConverter" << QVariant(0) << false;
        // Without a state even None gives false, so an unset converter doesn't act as if it had
        // been set to the first member.
        QTest::newRow("unset state") << "unset" << QVariant::fromValue(SoccerGameControlsState::None) << false;
    }

    void controlsState()
    {
        QFETCH(QString, converter);
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        const auto instance = StateConverter(converter);
        QVERIFY(instance);
        QCOMPARE(instance->Convert(value), QVariant(expected));
        // The conversion goes one way: a bool can't tell which state it came from, so the way back
        // gives an invalid QVariant for every row.
        QCOMPARE(instance->ConvertBack(value), QVariant());
    }

    void controlsStateIsSetThroughItsProperty()
    {
        Games::SoccerControlsStateToBoolConverter converter;
        // The spy has to exist before the property is written, or the one change would go
        // uncounted.
        QSignalSpy changed(&converter, &Games::ControlsStateConverter::ValidStateChanged);
        // What a QML declaration does: the number through the property system.
        QVERIFY(converter.setProperty("validState", 2));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(converter.ValidState(), SoccerGameControlsState::WaitingInGamePenaltyResult);
        QCOMPARE(converter.Convert(QVariant::fromValue(SoccerGameControlsState::WaitingInGamePenaltyResult)), QVariant(true));
    }

    void hsv_data()
    {
        // The step is added to the HSL lightness of the input: for the blue at 0.4, hover gives
        // 0.45 and pressed gives 0.38. The last column means that the input itself comes back; a
        // step of 0.0 without it still goes through the conversion.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("parameter");
        QTest::addColumn<double>("lightnessStep");
        QTest::addColumn<bool>("unchanged");
        const QVariant blue = QColor::fromHslF(0.6f, 0.8f, 0.4f, 0.5f);
        QTest::newRow("no parameter") << blue << QVariant() << 0.0 << false;
        QTest::newRow("normal") << blue << QVariant::fromValue(ButtonBrushMode::Normal) << 0.0 << false;
        QTest::newRow("hover") << blue << QVariant::fromValue(ButtonBrushMode::Hover) << 0.05 << false;
        QTest::newRow("pressed") << blue << QVariant::fromValue(ButtonBrushMode::Pressed) << -0.02 << false;
        // A mode may come as its number, 1 for hover and 2 for pressed, and the number may be a
        // double.
        QTest::newRow("hover as int") << blue << QVariant(1) << 0.05 << false;
        QTest::newRow("pressed as QML number") << blue << QVariant(2.0) << -0.02 << false;
        // A number that names no mode counts as normal: the colour is converted with no change of
        // lightness.
        QTest::newRow("other number") << blue << QVariant(7) << 0.0 << false;
        // A text parameter isn't looked up by name, even when it spells a mode. The colour comes
        // back as it was, and a warning is logged.
        QTest::newRow("text parameter") << blue << QVariant(QStringLiteral("Hover")) << 0.0 << true;
        // The value has to be a QColor already; a colour written as text isn't parsed here.
        QTest::newRow("not a colour") << QVariant(QStringLiteral("#FF0000")) << QVariant(1) << 0.0 << true;
    }

    void hsv()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, parameter);
        QFETCH(double, lightnessStep);
        QFETCH(bool, unchanged);
        // The expected warning has to be announced before the call that logs it. Qt Test also
        // fails the row if the warning doesn't come.
        if (parameter.typeId() == QMetaType::QString)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a button mode")));
        const QVariant result = BrushHSVConverter().Convert(value, parameter);
        // Input that was handed back may not be a colour at all, so the checks below don't apply
        // to it.
        if (unchanged) {
            QCOMPARE(result, value);
            return;
        }
        const QColor in = value.value<QColor>();
        const QColor out = result.value<QColor>();
        QVERIFY(out.isValid());
        // The input was built as HSL, but the result must be in RGB form. QColor's comparison also
        // looks at the form, so two equal shades in different forms would count as different.
        QCOMPARE(out.spec(), QColor::Rgb);
        // Going through RGB rounds the parts a little, hence the tolerance. At 0.005 it is well
        // below the smallest step of 0.02, so a step that wasn't applied is still noticed.
        QVERIFY(qAbs(out.lightnessF() - (in.lightnessF() + lightnessStep)) < 0.005);
        QVERIFY(qAbs(out.hslHueF() - in.hslHueF()) < 0.005);
        QVERIFY(qAbs(out.hslSaturationF() - in.hslSaturationF()) < 0.005);
        QCOMPARE(out.alphaF(), in.alphaF());
        // The way back gives false here, not the invalid QVariant that the state converters
        // return.
        QCOMPARE(BrushHSVConverter().ConvertBack(result), QVariant(false));
    }

    void hsvStaysAColourAtTheEnds()
    {
        // Lightness has to be held within 0 to 1. 250 / 255 is about 0.98, and the hover step
        // takes it to 1.03; QColor would make an invalid colour of that, so it must stop at white.
        const QColor white = BrushHSVConverter().Convert(QColor(250, 250, 250), 1).value<QColor>();
        QVERIFY(white.isValid());
        QCOMPARE(white, QColor(Qt::white));
        // The same at the lower end: 2 / 255 is about 0.008, and the pressed step of 0.02 would
        // take it below zero, so it must stop at black.
        const QColor black = BrushHSVConverter().Convert(QColor(2, 2, 2), 2).value<QColor>();
        QVERIFY(black.isValid());
        QCOMPARE(black, QColor(Qt::black));
    }

    void iconGlyph_data()
    {
        QTest::addColumn<QVariant>("icon");
        QTest::addColumn<QString>("glyph");
        // The icon is the hexadecimal text of a character code, and the glyph is that one
        // character.
        QTest::newRow("check") << QVariant(QStringLiteral("f00c")) << QString(QChar(0xF00C));
        QTest::newRow("upper case") << QVariant(QStringLiteral("F00C")) << QString(QChar(0xF00C));
        // The glyph is a single 16-bit QChar, so the higher digits are cut off: 0x1F600 becomes
        // 0xF600.
        QTest::newRow("kept to 16 bits") << QVariant(QStringLiteral("1f600")) << QString(QChar(0xF600));
        QTest::newRow("not hexadecimal") << QVariant(QStringLiteral("check")) << QString();
        // A sign is refused; -1 must not wrap round into some high character code.
        QTest::newRow("signed") << QVariant(QStringLiteral("-1")) << QString();
        QTest::newRow("empty") << QVariant(QStringLiteral("")) << QString();
        QTest::newRow("absent") << QVariant() << QString();
        // 61452 is 0xF00C, the code of the first row, yet as a number it gives no glyph. The code
        // has to come as text.
        QTest::newRow("a number is not a code text") << QVariant(61452) << QString();
    }

    void iconGlyph()
    {
        QFETCH(QVariant, icon);
        QFETCH(QString, glyph);
        QCOMPARE(FontAwesome::GlyphFromIcon(icon), glyph);
    }

    void iconFallback()
    {
        QCOMPARE(FontAwesome::FallbackText(QString(QChar(0xF00C))), QString(QChar(0x2713)));
        QCOMPARE(FontAwesome::FallbackText(QString(QChar(0xF2FF))), QString(QChar(0xF2FF)));
        QCOMPARE(FontAwesome::FallbackText(QStringLiteral("ab")), QStringLiteral("ab"));
        QCOMPARE(FontAwesome::FallbackText(QString()), QString());
    }

    void andTrigger()
    {
        AndStateTrigger trigger;
        trigger.SetIs(true);
        // One true condition isn't enough: the second is still unset, and this trigger counts that
        // as not met.
        QVERIFY(!trigger.IsActive());
        trigger.SetAnd(true);
        QVERIFY(trigger.IsActive());
        trigger.SetAnd(false);
        QVERIFY(!trigger.IsActive());
        trigger.SetAnd(true);
        // Clearing a condition with an invalid QVariant switches the trigger off, even though the
        // other one is still true.
        trigger.SetIs(QVariant());
        QVERIFY(!trigger.IsActive());
    }

    void multiAndTrigger()
    {
        MultiAndStateTrigger trigger;
        QVERIFY(!trigger.IsActive()); // nothing set yet
        // Conditions that were never set are left out here, so a single true one is enough.
        // AndStateTrigger stays inactive in the same situation.
        trigger.SetIs(true);
        QVERIFY(trigger.IsActive());
        trigger.SetAndAlso(false);
        QVERIFY(!trigger.IsActive());
        // An invalid QVariant takes the false condition out of the count again. The two that
        // remain are true, so the trigger becomes active.
        trigger.SetAndAlso(QVariant());
        trigger.SetAnd(true);
        QVERIFY(trigger.IsActive());
    }
};

// QColor works without a QGuiApplication, so a plain QCoreApplication is enough and the test needs
// no display.
QTEST_GUILESS_MAIN(ConvertersTest)
#include "tst_converters.moc"
