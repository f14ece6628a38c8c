/*
 * Turns values, clock times and colour texts into what the pages show. Format hands its pattern to
 * FormatWith, which cuts out the placeholders and passes value and format text to FormatValue;
 * that picks a formatter by the value's meta-type. Reals and dates are written with the one locale
 * from Culture. Brushify and IsColor both rest on ReadColor, so they agree on which texts are
 * colours.
 */
#include "client/helpers/UI.h"

#include <QMetaEnum>
#include <QMetaType>
#include <QTime>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace Kelvane::Client::Helpers {

namespace {

QString FormatInteger(qlonglong value, const QString &valueFormat)
{
    const QChar kind = valueFormat.isEmpty() ? QChar() : valueFormat.at(0).toUpper();
    bool ok = false;
    // A lone letter leaves ok false: D then pads nothing and F writes two decimals.
    const int digits = valueFormat.mid(1).toInt(&ok);
    if (kind == u'D') {
        // The magnitude is taken as unsigned because the lowest 64-bit value has no positive
        // signed counterpart. The sign is added after the padding, so -5 with D2 gives -05.
        const QString body = QString::number(value < 0 ? -static_cast<qulonglong>(value) : value);
        return (value < 0 ? QStringLiteral("-") : QString()) + body.rightJustified(ok ? digits : 0, u'0');
    }
    if (kind == u'F')
        return UI::Culture().toString(static_cast<double>(value), 'f', ok ? digits : 2);
    return QString::number(value);
}

QString FormatReal(double value, const QString &valueFormat)
{
    const QLocale &culture = UI::Culture();
    // These values are spelled here, before the locale could choose its own words for them.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    const QChar kind = valueFormat.isEmpty() ? QChar() : valueFormat.at(0).toUpper();
    bool ok = false;
    const int digits = valueFormat.mid(1).toInt(&ok);
    if (kind == u'F')
        return culture.toString(value, 'f', ok ? digits : 2);
    const double magnitude = std::fabs(value);
    // Zero and magnitudes from 0.00001 up to 1e15 are written without an exponent, with as many
    // digits as the value needs: 12.5 becomes 12,5. Outside that range the G form decides.
    if (magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e15))
        return culture.toString(value, 'f', QLocale::FloatingPointShortest);
    return culture.toString(value, 'G', QLocale::FloatingPointShortest);
}

QString FormatEnum(const QVariant &value)
{
    const QMetaType type = value.metaType();
    if (const QMetaObject *owner = type.metaObject()) {
        // The meta-type's name may be qualified, while the enumerator is looked up by its bare
        // name: Kelvane::Client::Enums::Language is cut to Language.
        QByteArray name = type.name();
        name = name.mid(name.lastIndexOf(':') + 1);
        const int index = owner->indexOfEnumerator(name.constData());
        if (index >= 0) {
            const QMetaEnum metaEnum = owner->enumerator(index);
            const qlonglong number = value.toLongLong();
            // A value without a member has no key and is shown as its number.
            if (const char *key = metaEnum.valueToKey(static_cast<int>(number)))
                return QString::fromLatin1(key);
            return QString::number(number);
        }
    }
    return QString::number(value.toLongLong());
}

} // namespace

const QLocale &UI::Culture()
{
    // Built once on the first call. Without the group separator, 1234.5 with F1 reads 1234,5 with
    // no space after the thousands digit.
    static const QLocale culture = [] {
        QLocale locale(QLocale::Russian, QLocale::Russia);
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    }();
    return culture;
}

QString UI::FormatValue(const QVariant &value, const QString &valueFormat)
{
    if (!value.isValid())
        return QString();
    const QMetaType type = value.metaType();
    // An enumeration has a meta-type id of its own, so the switch below would not recognise it.
    if (type.flags().testFlag(QMetaType::IsEnumeration))
        return FormatEnum(value);
    switch (type.id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
        return FormatInteger(value.toLongLong(), valueFormat);
    // Kept apart from the other integers because a value above the signed 64-bit maximum would
    // turn negative on the way to FormatInteger.
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return FormatReal(value.toDouble(), valueFormat);
    case QMetaType::QDateTime:
        return Culture().toString(value.toDateTime(),
                                  valueFormat.isEmpty() ? QStringLiteral("dd.MM.yyyy H:mm:ss") : valueFormat);
    case QMetaType::QDate:
        return Culture().toString(value.toDate(), valueFormat.isEmpty() ? QStringLiteral("dd.MM.yyyy") : valueFormat);
    case QMetaType::QTime:
        return Culture().toString(value.toTime(), valueFormat.isEmpty() ? QStringLiteral("H:mm:ss") : valueFormat);
    default:
        return value.toString();
    }
}

namespace {

QString FormatWith(const QString &format, const QVariant *values, int count)
{
    if (format.isNull())
        return QString();
    QString out;
    out.reserve(format.size() + 16);
    const qsizetype size = format.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = format.at(i);
        // A doubled closing brace gives one; a single one outside a placeholder is copied as it
        // stands.
        if (c == u'}') {
            if (i + 1 < size && format.at(i + 1) == u'}')
                ++i;
            out += c;
            continue;
        }
        if (c != u'{') {
            out += c;
            continue;
        }
        if (i + 1 < size && format.at(i + 1) == u'{') {
            out += c;
            ++i;
            continue;
        }
        // The first closing brace ends the placeholder, so a format text cannot contain one.
        // Without any, the rest of the pattern is copied and the loop ends.
        const qsizetype close = format.indexOf(u'}', i + 1);
        if (close < 0) {
            out += format.mid(i);
            break;
        }
        const QString item = format.mid(i + 1, close - i - 1);
        // The split is at the first colon, so later ones stay in the format, as in {0:HH:mm}. For
        // {0,5:D2} and the value 7, the head is 0,5 and the format D2; the text 07 is then padded
        // to three spaces and 07.
        const qsizetype colon = item.indexOf(u':');
        const QString head = colon < 0 ? item : item.left(colon);
        const QString valueFormat = colon < 0 ? QString() : item.mid(colon + 1);
        const qsizetype comma = head.indexOf(u',');
        bool indexOk = false;
        bool widthOk = true;
        const int index = (comma < 0 ? head : head.left(comma)).trimmed().toInt(&indexOk);
        const int width = comma < 0 ? 0 : head.mid(comma + 1).trimmed().toInt(&widthOk);
        if (!indexOk || !widthOk || index < 0 || index >= count) {
            // A placeholder without a value is a fault of the text; show it as it stands.
            out += format.mid(i, close - i + 1);
            i = close;
            continue;
        }
        QString text = UI::FormatValue(values[index], valueFormat);
        // A positive width pads on the left, a negative one on the right; a longer text is not
        // cut.
        if (width > 0)
            text = text.rightJustified(width, u' ');
        else if (width < 0)
            text = text.leftJustified(-width, u' ');
        out += text;
        i = close;
    }
    return out;
}

} // namespace

QString UI::Format(const QString &format, const QVariant &value)
{
    // The single value is passed as an array of one, so {1} in the pattern stays visible as
    // written.
    return FormatWith(format, &value, 1);
}

QString UI::Format(const QString &format, const QVariant &value0, const QVariant &value1)
{
    const QVariant values[] = {value0, value1};
    return FormatWith(format, values, 2);
}

QColor UI::Brushify(const QString &color)
{
    QColor brush(Qt::transparent);
    const QColor parsed = ReadColor(color);
    if (parsed.isValid())
        brush = parsed;
    return brush;
}

bool UI::IsColor(const QString &color)
{
    return ReadColor(color).isValid();
}

QColor UI::ReadColor(const QString &color)
{
    const QString text = color.trimmed();
    // Texts with a hash are read by hand because Qt's own reader has no four-digit form with alpha
    // and would also accept nine or twelve digits.
    if (!text.startsWith(u'#'))
        return QColor::fromString(text);
    const QString digits = text.mid(1);
    // Hexadecimal digits only: the number reader would also take a sign or a "0x".
    if (!std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); }))
        return QColor();
    bool ok = false;
    const uint number = digits.toUInt(&ok, 16);
    // Reached by a lone hash, which passes the digit check above, and by a number too large for 32
    // bits.
    if (!ok)
        return QColor();
    switch (digits.size()) {
    case 3:
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is hexadecimal 88, and F
        // becomes 255.
        return QColor(((number >> 8) & 0xF) * 17, ((number >> 4) & 0xF) * 17, (number & 0xF) * 17);
    case 4:
        return QColor(((number >> 8) & 0xF) * 17, ((number >> 4) & 0xF) * 17, (number & 0xF) * 17, ((number >> 12) & 0xF) * 17);
    case 6:
        return QColor((number >> 16) & 0xFF, (number >> 8) & 0xFF, number & 0xFF);
    case 8:
        // Alpha comes first in the text but last in the constructor: #80FF0000 is red with an
        // alpha of 128.
        return QColor((number >> 16) & 0xFF, (number >> 8) & 0xFF, number & 0xFF, (number >> 24) & 0xFF);
    default:
        return QColor();
    }
}

QString UI::FormatTime(std::chrono::seconds span)
{
    // Minutes and seconds of two digits each; the sign is not shown, and a clock past the hour
    // reads its total minutes (62:05, never 02:05).
    const qint64 seconds = span.count();
    const qint64 magnitude = seconds < 0 ? -seconds : seconds;
    // Two digits are the least width, so 7500 seconds read 125:00.
    return QStringLiteral("%1:%2").arg(magnitude / 60, 2, 10, QLatin1Char('0')).arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QString UI::FormatTime(int seconds)
{
    return FormatTime(std::chrono::seconds(seconds));
}

QString UI::Minutes(int seconds)
{
    // The magnitude is taken in a wider type, so even the lowest int has one. For 3725 this gives
    // 62, and Seconds gives 05.
    return QStringLiteral("%1").arg(std::llabs(seconds) / 60, 2, 10, QChar(u'0'));
}

QString UI::Seconds(int seconds)
{
    return QStringLiteral("%1").arg(std::llabs(seconds) % 60, 2, 10, QChar(u'0'));
}

QString UI::FormatToDate(const QDateTime &value)
{
    return Culture().toString(value, QStringLiteral("dd.MM.yyyy"));
}

QString UI::FormatToDayTime(const QDateTime &value)
{
    return Culture().toString(value, QStringLiteral("HH:mm"));
}

QString UI::Upper(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : Culture().toUpper(text);
}

bool UI::IsNullOrEmpty(const QString &text)
{
    return text.isEmpty();
}

Visibility UI::IfNotNullOrEmpty(const QString &text)
{
    // A text of spaces is not empty and stays visible.
    return text.isEmpty() ? Visibility::Collapsed : Visibility::Visible;
}

Visibility UI::CollapsedIf(bool flag)
{
    return flag ? Visibility::Collapsed : Visibility::Visible;
}

bool UI::And(bool a, bool b)
{
    // As this is a function, both arguments are evaluated before the call, so the first cannot
    // guard the second.
    return a && b;
}

bool UI::Not(bool flag)
{
    return !flag;
}

} // namespace Kelvane::Client::Helpers
