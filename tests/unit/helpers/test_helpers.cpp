/*
 * Tests the client helpers for text formatting, times and dates, colours, suggestion lists and
 * in-place merges of lists and maps. The slots ending in _data fill tables, and Qt Test runs the
 * slot of the same base name once per row, where QFETCH reads the columns by name. initTestCase
 * runs before them and sets up the settings file and the language that later expectations rely on.
 * The small local helpers flatten a result list into one string, so a single comparison covers
 * both content and order.
 */
#include "client/helpers/IColorExtensions.h"
#include "client/helpers/IListExtensions.h"
#include "client/helpers/ISortedListExtensions.h"
#include "client/helpers/UI.h"
#include "client/helpers/Utils.h"
#include "client/resources/StringService.h"
#include "platform/LocalSettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Kelvane::Client::Common::IColorExtensions;
using Kelvane::Client::Helpers::IListExtensions;
using Kelvane::Client::Helpers::ISortedListExtensions;
using Kelvane::Client::Helpers::UI;
using Kelvane::Client::Helpers::Utils;
using Kelvane::Client::Helpers::Visibility;

namespace {

enum class Side { Unknown = 0, Home = 1, Away = 2 };

// Target element of the list merges. It is held through shared_ptr, so a test can tell an object
// that was kept from a new one with the same values.
struct Item
{
    int id;
    QString text;
};

// Source element of the list merges. It has a type of its own, so merging it into Items depends on
// the comparer, mapper and updater the test passes in.
struct Incoming
{
    int id;
    QString text;
};

using Items = QList<std::shared_ptr<Item>>;

// Renders the list in its own order as "id=text" pairs with a blank between them, such as "1=new1
// 3=new3". An empty list gives an empty string, which QCOMPARE treats as equal to the null
// QString() in the tables.
QString Describe(const Items &items)
{
    QStringList parts;
    for (const auto &item : items)
        parts << QStringLiteral("%1=%2").arg(item->id).arg(item->text);
    return parts.join(u' ');
}

// Equality looks at name alone, so two teams that differ in shortName still compare equal.
struct Team
{
    QString name;
    QString shortName;
    friend bool operator==(const Team &a, const Team &b) { return a.name == b.name; }
};

// Joins the option titles with a bar and appends "(none)" to an option whose value is a null
// pointer. This makes the not-found entry visible: "none(none)" is an option titled "none" with no
// team behind it.
QString Titles(const QList<Kelvane::Client::Entities::NamedOption<const Team *>> &options)
{
    QStringList titles;
    for (const auto &option : options)
        titles << option.Title() + (option.Value() ? QString() : QStringLiteral("(none)"));
    return titles.join(u'|');
}

} // namespace

class TestHelpers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Qt Test calls this slot once, before the first test function and its data.
    void initTestCase()
    {
        // The store is redirected before the language is set, so whatever that call may read or
        // save concerns the temporary file and not the settings of the user running the test. The
        // directory is a member, so it lasts until the test object is destroyed.
        Kelvane::Platform::LocalSettingsStore::UseFile(m_dir.filePath(QStringLiteral("settings.json")));
        // The row "default not-found text" expects the English wording "Nothing found".
        Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
    }

    // Values must be streamed in the order and with the exact types of the columns, which is why
    // each argument is wrapped in QVariant explicitly.
    void format_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariant>("value0");
        QTest::addColumn<QVariant>("value1");
        QTest::addColumn<QString>("expected");
        // An invalid variant has two roles here: as value0 it is a null argument, as value1 it
        // tells format() to make the one-value call.
        const QVariant none;
        QTest::newRow("text") << QStringLiteral("Failed: {0}") << QVariant(QStringLiteral("bad")) << none
                              << QStringLiteral("Failed: bad");
        // A placeholder whose argument is null is replaced by nothing, while one whose index has
        // no argument at all stays in the text, as a later row shows.
        QTest::newRow("null value fills nothing") << QStringLiteral("Failed: {0}") << none << none
                                                  << QStringLiteral("Failed: ");
        // This variant holds a null string, which is a different input from the invalid variant of
        // the row before but has the same result.
        QTest::newRow("null text fills nothing") << QStringLiteral("[{0}]") << QVariant(QString()) << none
                                                 << QStringLiteral("[]");
        QTest::newRow("large integer has no group separator")
            << QStringLiteral("{0}") << QVariant(1234567) << none << QStringLiteral("1234567");
        // The number is 2^53 + 1, the first positive integer a double cannot represent. A detour
        // through double would print 9007199254740992.
        QTest::newRow("64-bit id") << QStringLiteral("{0}") << QVariant(qint64(9007199254740993)) << none
                                   << QStringLiteral("9007199254740993");
        QTest::newRow("negative") << QStringLiteral("{0}") << QVariant(-42) << none << QStringLiteral("-42");
        // The comma is expected although the language code is set to English, so number formatting
        // does not follow that setting.
        QTest::newRow("real uses a decimal comma") << QStringLiteral("{0}") << QVariant(12345.5) << none
                                                   << QStringLiteral("12345,5");
        // F2 fills up to two decimals, so 2.5 becomes 2,50, again with a comma.
        QTest::newRow("fixed decimals") << QStringLiteral("{0:F2}") << QVariant(2.5) << none << QStringLiteral("2,50");
        // D2 pads an integer with zeros to two digits.
        QTest::newRow("zero padded") << QStringLiteral("{0:D2}") << QVariant(7) << none << QStringLiteral("07");
        // The index in the braces selects the argument, whatever its position in the text.
        QTest::newRow("two values in any order") << QStringLiteral("{1} - {0}") << QVariant(QStringLiteral("a"))
                                                 << QVariant(QStringLiteral("b")) << QStringLiteral("b - a");
        QTest::newRow("repeated placeholder") << QStringLiteral("{0}{0}") << QVariant(1) << none << QStringLiteral("11");
        // Upper-case MM is the month and lower-case mm the minutes, so 5 March at 8:30 gives 05.03
        // 08:30.
        QTest::newRow("date with a format") << QStringLiteral("[{0:dd.MM HH:mm}]")
                                            << QVariant(QDateTime(QDate(2024, 3, 5), QTime(8, 30))) << none
                                            << QStringLiteral("[05.03 08:30]");
        // Without a format the hour has no leading zero, while day, month, minutes and seconds are
        // padded.
        QTest::newRow("date without a format") << QStringLiteral("{0}")
                                               << QVariant(QDateTime(QDate(2024, 3, 5), QTime(8, 3, 9))) << none
                                               << QStringLiteral("05.03.2024 8:03:09");
        QTest::newRow("bool") << QStringLiteral("{0}") << QVariant(true) << none << QStringLiteral("True");
        // A doubled brace stands for a literal one. The text reads as a literal opening brace, the
        // placeholder {0} and a literal closing brace, giving {3}.
        QTest::newRow("braces") << QStringLiteral("{{{0}}}") << QVariant(3) << none << QStringLiteral("{3}");
        // The number after the comma is a minimum width: positive aligns right, negative aligns
        // left. With width 4 the 5 gets three blanks before it, with width -3 the x gets two
        // blanks after it.
        QTest::newRow("padding") << QStringLiteral("[{0,4}|{1,-3}]") << QVariant(5) << QVariant(QStringLiteral("x"))
                                 << QStringLiteral("[   5|x  ]");
        // value1 is invalid, so the call passes one argument and {1} has nothing to refer to. It
        // is kept literally instead of being removed.
        QTest::newRow("placeholder without a value stays") << QStringLiteral("{0} {1}") << QVariant(1) << none
                                                           << QStringLiteral("1 {1}");
        QTest::newRow("no placeholder") << QStringLiteral("Plain") << QVariant(1) << none << QStringLiteral("Plain");
    }

    // The validity of value1 selects the overload, so a null second argument in a two-value call
    // cannot be expressed as a table row.
    void format()
    {
        QFETCH(QString, format);
        QFETCH(QVariant, value0);
        QFETCH(QVariant, value1);
        QFETCH(QString, expected);
        // The one-value form is the one the session models use; a second value only where given.
        const QString got = value1.isValid()
            ? UI::Format(format, value0, value1)
            : UI::Format(format, value0);
        QCOMPARE(got, expected);
    }

    // The same number of seconds is expected as a whole text and as its two parts, each padded to
    // two digits.
    void timeAndDateTexts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("secs");
        QTest::newRow("0") << 0 << QStringLiteral("00:00") << QStringLiteral("00") << QStringLiteral("00");
        QTest::newRow("65") << 65 << QStringLiteral("01:05") << QStringLiteral("01") << QStringLiteral("05");
        // 754 is 12 * 60 + 34.
        QTest::newRow("754") << 754 << QStringLiteral("12:34") << QStringLiteral("12") << QStringLiteral("34");
        QTest::newRow("3599") << 3599 << QStringLiteral("59:59") << QStringLiteral("59") << QStringLiteral("59");
        // Minutes do not roll over into hours: 3600 / 60 gives 60 with no seconds left, and the
        // next row has 3930 = 65 * 60 + 30.
        QTest::newRow("3600 counts on past the hour") << 3600 << QStringLiteral("60:00") << QStringLiteral("60")
                                                      << QStringLiteral("00");
        QTest::newRow("3930") << 3930 << QStringLiteral("65:30") << QStringLiteral("65") << QStringLiteral("30");
        // The magnitude is what counts: -65 is shown like 65, one minute and five seconds, in the
        // whole text and in both parts.
        QTest::newRow("negative has no sign") << -65 << QStringLiteral("01:05") << QStringLiteral("01")
                                              << QStringLiteral("05");
    }

    void timeAndDateTexts()
    {
        QFETCH(int, seconds);
        QFETCH(QString, time);
        QFETCH(QString, minutes);
        QFETCH(QString, secs);
        QCOMPARE(UI::FormatTime(seconds), time);
        // The overload for std::chrono::seconds must agree with the one for plain int on every
        // row, negative values included.
        QCOMPARE(UI::FormatTime(std::chrono::seconds(seconds)), time);
        QCOMPARE(UI::Minutes(seconds), minutes);
        QCOMPARE(UI::Seconds(seconds), secs);
    }

    void bindingFunctions()
    {
        const QDateTime at(QDate(2024, 3, 5), QTime(14, 7));
        QCOMPARE(UI::FormatToDate(at), QStringLiteral("05.03.2024"));
        QCOMPARE(UI::FormatToDayTime(at), QStringLiteral("14:07"));
        // The hour is padded here, unlike in the default date text of format_data, where eight
        // o'clock appears as a single digit.
        QCOMPARE(UI::FormatToDayTime(QDateTime(QDate(2024, 3, 5), QTime(9, 5))), QStringLiteral("09:05"));
        QCOMPARE(UI::Upper(QString()), QStringLiteral(""));
        // QCOMPARE treats a null and an empty QString as equal, so the line above would also pass
        // for a null result. This check is what requires a non-null string for null input.
        QVERIFY(!UI::Upper(QString()).isNull());
        // The letter ё lies outside the contiguous Unicode block from а to я, so upper-casing by a
        // fixed offset over that block would miss it.
        QCOMPARE(UI::Upper(QStringLiteral("ёлка")), QStringLiteral("ЁЛКА"));
        QVERIFY(UI::IsNullOrEmpty(QString()));
        QVERIFY(UI::IsNullOrEmpty(QStringLiteral("")));
        // A single blank counts as content because nothing is trimmed. IfNotNullOrEmpty follows
        // the same rule below and stays Visible for it.
        QVERIFY(!UI::IsNullOrEmpty(QStringLiteral(" ")));
        QCOMPARE(UI::IfNotNullOrEmpty(QStringLiteral("")), Visibility::Collapsed);
        QCOMPARE(UI::IfNotNullOrEmpty(QString()), Visibility::Collapsed);
        QCOMPARE(UI::IfNotNullOrEmpty(QStringLiteral(" ")), Visibility::Visible);
        QCOMPARE(UI::CollapsedIf(true), Visibility::Collapsed);
        QCOMPARE(UI::CollapsedIf(false), Visibility::Visible);
        QVERIFY(UI::And(true, true) && !UI::And(true, false) && !UI::And(false, true));
        QVERIFY(UI::Not(false) && !UI::Not(true));
    }

    // With eight digits the alpha comes first in the text, whereas the QColor constructor takes it
    // last: "#80087577" is red 08, green 75, blue 77 and alpha 80. Text that cannot be read yields
    // transparent black, hence the rows expecting "#00000000".
    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("hexWithAlpha");
        QTest::newRow("opaque red") << QStringLiteral("#FF0000") << QColor(255, 0, 0) << QStringLiteral("#FF0000")
                                    << QStringLiteral("#FFFF0000");
        QTest::newRow("alpha first") << QStringLiteral("#80087577") << QColor(0x08, 0x75, 0x77, 0x80)
                                     << QStringLiteral("#087577") << QStringLiteral("#80087577");
        QTest::newRow("default home colour") << QStringLiteral("#FFFF262D") << QColor(0xFF, 0x26, 0x2D)
                                             << QStringLiteral("#FF262D") << QStringLiteral("#FFFF262D");
        // Lower-case digits are accepted on reading, but the written form uses upper case.
        QTest::newRow("lower-case digits") << QStringLiteral("#ff0a0b0c") << QColor(0x0a, 0x0b, 0x0c)
                                           << QStringLiteral("#0A0B0C") << QStringLiteral("#FF0A0B0C");
        // Each digit of the short form is doubled, so F00 becomes FF0000.
        QTest::newRow("short form") << QStringLiteral("#F00") << QColor(255, 0, 0) << QStringLiteral("#FF0000")
                                    << QStringLiteral("#FFFF0000");
        // With four digits the first is the alpha and is doubled like the others: 8 becomes 88.
        QTest::newRow("short form with alpha") << QStringLiteral("#8F00") << QColor(255, 0, 0, 0x88)
                                               << QStringLiteral("#FF0000") << QStringLiteral("#88FF0000");
        QTest::newRow("colour name") << QStringLiteral("White") << QColor(255, 255, 255)
                                     << QStringLiteral("#FFFFFF") << QStringLiteral("#FFFFFFFF");
        QTest::newRow("empty") << QString() << QColor(0, 0, 0, 0) << QStringLiteral("#000000")
                               << QStringLiteral("#00000000");
        QTest::newRow("bad digits") << QStringLiteral("#GG0000") << QColor(0, 0, 0, 0) << QStringLiteral("#000000")
                                    << QStringLiteral("#00000000");
        // Five digits fit none of the accepted lengths of three, four, six and eight.
        QTest::newRow("wrong length") << QStringLiteral("#12345") << QColor(0, 0, 0, 0) << QStringLiteral("#000000")
                                      << QStringLiteral("#00000000");
        QTest::newRow("unknown name") << QStringLiteral("NotAColour") << QColor(0, 0, 0, 0)
                                      << QStringLiteral("#000000") << QStringLiteral("#00000000");
        // Four characters follow the hash, which is the length of the short form with alpha, so
        // the length alone does not reject this text. The x has to fail as a digit.
        QTest::newRow("hexadecimal prefix") << QStringLiteral("#0x12") << QColor(0, 0, 0, 0) << QStringLiteral("#000000")
                                            << QStringLiteral("#00000000");
        // Six characters follow the hash, the length of a full colour. A number parser that
        // tolerates a leading sign would accept it, so each character must be a hexadecimal digit.
        QTest::newRow("signed digits") << QStringLiteral("#+FFFFF") << QColor(0, 0, 0, 0) << QStringLiteral("#000000")
                                       << QStringLiteral("#00000000");
    }

    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QString, hex);
        QFETCH(QString, hexWithAlpha);
        const QColor got = Utils::StringToColor(text);
        // Packed values are compared, so equality means the same four 8-bit channels, regardless
        // of how the QColor stores them internally.
        QCOMPARE(got.rgba(), colour.rgba());
        QCOMPARE(UI::Brushify(text).rgba(), colour.rgba());
        // Every text of the table is a colour exactly when it reads as one that shows.
        QCOMPARE(UI::IsColor(text), colour.alpha() > 0);
        QCOMPARE(IColorExtensions::ToHexString(got, false), hex);
        QCOMPARE(IColorExtensions::ToHexString(got, true), hexWithAlpha);
        // Both written forms read back to the colour (the short one without its alpha).
        QCOMPARE(Utils::StringToColor(hexWithAlpha).rgba(), got.rgba());
    }

    // The titles column holds the expected options in order, joined as Titles does it.
    void suggestions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withTitle");
        QTest::addColumn<bool>("leaveOutNorth");
        QTest::addColumn<QString>("notFound");
        QTest::addColumn<QString>("titles");
        // The items are passed as north, south, west, east, so the alphabetical result shows that
        // the helper sorts.
        QTest::newRow("empty text lists every item by title") << QString() << false << false << QStringLiteral("none")
                                                              << QStringLiteral("Восток|Запад|Север|Юг");
        QTest::newRow("case differs") << QStringLiteral("СЕВ") << false << false << QStringLiteral("none")
                                      << QStringLiteral("Север");
        // The letter occurs inside Запад and in none of the other three names, so a match need not
        // be at the start.
        QTest::newRow("anywhere in the name") << QStringLiteral("а") << false << false << QStringLiteral("none")
                                              << QStringLiteral("Запад");
        // Without the leading blank this text would match Юг. With it nothing matches, and the
        // single not-found option comes back.
        QTest::newRow("blank is not trimmed") << QStringLiteral(" юг") << false << false << QStringLiteral("none")
                                              << QStringLiteral("none(none)");
        QTest::newRow("left out") << QString() << false << true << QStringLiteral("none")
                                  << QStringLiteral("Восток|Запад|Юг");
        // The titles are the short names. Sorting by full name would give E, W, N, S, so the order
        // E, N, S, W shows that the title decides.
        QTest::newRow("titles order the list") << QString() << true << false << QStringLiteral("none")
                                               << QStringLiteral("E|N|S|W");
        QTest::newRow("nothing matches") << QStringLiteral("zz") << false << false << QStringLiteral("nothing")
                                         << QStringLiteral("nothing(none)");
        // A null not-found text selects the built-in wording, in the language set by initTestCase.
        QTest::newRow("default not-found text") << QStringLiteral("zz") << false << false << QString()
                                                << QStringLiteral("Nothing found(none)");
        // The typed text matches one team, and that team is left out, so the result is the same as
        // for no match.
        QTest::newRow("all left out") << QStringLiteral("Север") << false << true << QStringLiteral("none")
                                      << QStringLiteral("none(none)");
    }

    void suggestions()
    {
        QFETCH(QString, typed);
        QFETCH(bool, withTitle);
        QFETCH(bool, leaveOutNorth);
        QFETCH(QString, notFound);
        QFETCH(QString, titles);
        const Team north{QStringLiteral("Север"), QStringLiteral("N")};
        const Team south{QStringLiteral("Юг"), QStringLiteral("S")};
        const Team west{QStringLiteral("Запад"), QStringLiteral("W")};
        const Team east{QStringLiteral("Восток"), QStringLiteral("E")};
        // The list holds addresses of the local teams above, which must outlive the options
        // because Titles tests the returned pointers.
        const QList<const Team *> items{&north, &south, &west, &east};
        const auto name = [](const Team *const &team) { return team->name; };
        const auto title = [](const Team *const &team) { return team->shortName; };
        const QList<const Team *> leaveOut = leaveOutNorth ? QList<const Team *>{&north} : QList<const Team *>{};
        // An empty title function makes the name serve as the title, which is why the rows without
        // titles expect full team names.
        const auto options = withTitle ? Utils::FindSuggestedItems<const Team *>(items, typed, name, title, notFound, leaveOut)
                                       : Utils::FindSuggestedItems<const Team *>(items, typed, name, {}, notFound, leaveOut);
        QCOMPARE(Titles(options), titles);
    }

    // An empty item list and an empty name function each lead to the single not-found option. In
    // the second case this holds although the typed text is empty, which otherwise lists every
    // item.
    void suggestionsWithoutItemsOrNames()
    {
        const Team north{QStringLiteral("Север"), QStringLiteral("N")};
        const auto name = [](const Team *const &team) { return team->name; };
        QCOMPARE(Titles(Utils::FindSuggestedItems<const Team *>({}, QString(), name, {}, QStringLiteral("none"))),
                 QStringLiteral("none(none)"));
        QCOMPARE(Titles(Utils::FindSuggestedItems<const Team *>({&north}, QString(), {}, {}, QStringLiteral("none"))),
                 QStringLiteral("none(none)"));
    }

    // Both lists are given as ids. listMerge labels target items "old" and source items "new", so
    // the expected text shows which values ended up in each item.
    void listMerge_data()
    {
        QTest::addColumn<QList<int>>("target");
        QTest::addColumn<QList<int>>("source");
        QTest::addColumn<bool>("withUpdater");
        QTest::addColumn<QString>("result");
        // Item 1 has a partner and is updated in place, item 2 has none and is removed, and 3 is
        // appended at the end.
        QTest::newRow("update, remove, append") << QList<int>{1, 2} << QList<int>{3, 1} << true
                                                << QStringLiteral("1=new1 3=new3");
        QTest::newRow("empty source removes all") << QList<int>{1, 2} << QList<int>{} << true << QString();
        QTest::newRow("empty target gets source order") << QList<int>{} << QList<int>{5, 4, 6} << true
                                                        << QStringLiteral("5=new5 4=new4 6=new6");
        // Item 1 is still removed, but without an updater the matched item 2 keeps its old text.
        QTest::newRow("without updater matched stay as they are") << QList<int>{1, 2} << QList<int>{2} << false
                                                                  << QStringLiteral("2=old2");
        // The source order does not move items that are already in the target.
        QTest::newRow("kept items keep their order") << QList<int>{3, 1, 2} << QList<int>{1, 2, 3} << true
                                                     << QStringLiteral("3=new3 1=new1 2=new2");
        // The second 7 is not matched against the item just added for the first, so equal source
        // entries without an earlier partner each add one.
        QTest::newRow("two unmatched sources both added") << QList<int>{} << QList<int>{7, 7} << true
                                                          << QStringLiteral("7=new7 7=new7");
    }

    void listMerge()
    {
        QFETCH(QList<int>, target);
        QFETCH(QList<int>, source);
        QFETCH(bool, withUpdater);
        QFETCH(QString, result);
        Items items;
        for (int id : target)
            items.append(std::make_shared<Item>(Item{id, QStringLiteral("old%1").arg(id)}));
        // The copy shares the objects and keeps removed ones alive. A new item therefore cannot
        // reuse the address of an old one, which makes the identity check at the end reliable.
        const Items before = items;
        QList<Incoming> incoming;
        for (int id : source)
            incoming.append({id, QStringLiteral("new%1").arg(id)});
        int updates = 0;
        const auto comparer = [](const std::shared_ptr<Item> &a, const Incoming &b) { return a->id == b.id; };
        const auto mapper = [](const Incoming &b) { return std::make_shared<Item>(Item{b.id, b.text}); };
        // Changes the existing object instead of replacing it, and counts the calls for the final
        // comparison.
        const auto updater = [&updates](const std::shared_ptr<Item> &a, const Incoming &b) {
            ++updates;
            a->text = b.text;
        };
        if (withUpdater)
            IListExtensions::UpdateItems(&items, &incoming, comparer, mapper, updater);
        else
            IListExtensions::UpdateItems(&items, &incoming, comparer, mapper);
        QCOMPARE(Describe(items), result);
        // Items that stay are the very same objects, each updated once.
        int kept = 0;
        // Comparing shared_ptr values compares addresses, so an item counts as kept when the same
        // object is still in the list. In the first row that is item 1 alone, so one update is
        // expected.
        for (const auto &item : before)
            kept += items.contains(item) ? 1 : 0;
        QCOMPARE(updates, withUpdater ? kept : 0);
    }

    // A null source leaves the target untouched, unlike an empty source, which clears it in
    // listMerge.
    void listMergeWithAbsentLists()
    {
        Items items{std::make_shared<Item>(Item{1, QStringLiteral("a")})};
        const auto comparer = [](const std::shared_ptr<Item> &a, const Incoming &b) { return a->id == b.id; };
        const auto mapper = [](const Incoming &b) { return std::make_shared<Item>(Item{b.id, b.text}); };
        IListExtensions::UpdateItems(&items, static_cast<const QList<Incoming> *>(nullptr), comparer, mapper);
        QCOMPARE(Describe(items), QStringLiteral("1=a"));
        const QList<Incoming> incoming{{2, QStringLiteral("b")}};
        // A null target leaves nothing to compare: the check is that the call returns normally.
        // The casts give the templates a pointer type to deduce from.
        IListExtensions::UpdateItems(static_cast<Items *>(nullptr), &incoming, comparer, mapper);
    }

    void mapMerge()
    {
        QMap<int, int> target{{0, 1}, {1, 2}, {5, 9}};
        const QMap<int, int> *address = &target;
        // Against the target this changes key 0 from 1 to 3, keeps key 1, adds key 2 and drops key
        // 5.
        const QMap<int, int> source{{0, 3}, {1, 2}, {2, 0}};
        ISortedListExtensions::UpdateItems(&target, &source);
        QCOMPARE(target, source);
        QCOMPARE(&target, address);

        // The pairs need not be sorted by key. Starting from the merged map, keys 1 and 2 go, key
        // 0 returns to 1 and key 4 is added.
        const QList<std::pair<int, int>> pairs{{4, 4}, {0, 1}};
        ISortedListExtensions::UpdateItems(&target, &pairs);
        QCOMPARE(target, (QMap<int, int>{{0, 1}, {4, 4}}));

        const QMap<int, int> empty;
        // Null sources of either type change nothing, so both entries are still there before the
        // empty map removes them.
        ISortedListExtensions::UpdateItems(&target, static_cast<const QMap<int, int> *>(nullptr));
        ISortedListExtensions::UpdateItems(&target, static_cast<const QList<std::pair<int, int>> *>(nullptr));
        QCOMPARE(target.size(), 2);
        ISortedListExtensions::UpdateItems(&target, &empty);
        QVERIFY(target.isEmpty());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestHelpers)
#include "test_helpers.moc"
