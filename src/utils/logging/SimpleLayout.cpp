/*
 * Parses a layout text into a list of parts once, then builds a log line from that list for each
 * event. The constructor settles the kind, text and case option of every part; Render only walks
 * the list in order and joins what the parts give. Date parts go through FormatDate, which reads
 * its format one run of equal letters at a time and uses no state of the layout.
 */
#include "utils/logging/SimpleLayout.h"

#include "utils/logging/LogVariables.h"

namespace Kelvane::Utils::Logging {

namespace {

// Splits the inside of "${...}" on unescaped ':' and removes the escapes.
QStringList splitRenderer(const QString &inner)
{
    // A trailing backslash has nothing to escape and is kept as it stands. The last piece is
    // appended even when empty, so the result has at least one entry: "a:b\:c" gives "a" and
    // "b:c", and an empty input gives one empty piece.
    QStringList pieces;
    QString current;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner.at(i);
        if (c == QLatin1Char('\\') && i + 1 < inner.size()) {
            current.append(inner.at(++i));
        } else if (c == QLatin1Char(':')) {
            pieces.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    pieces.append(current);
    return pieces;
}

// The decimal digits of value, zero-padded to width (wider values keep every digit).
void appendPadded(QString &out, int value, int width)
{
    // The digits come out last first, so they are collected here and written back to front. The
    // sign stands before the padding and does not count towards width: -5 with width 2 gives
    // "-05".
    char16_t digits[12];
    int n = 0;
    unsigned v = unsigned(value < 0 ? -value : value);
    do {
        digits[n++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v != 0 && n < 12);
    if (value < 0)
        out.append(QLatin1Char('-'));
    for (int i = n; i < width; ++i)
        out.append(QLatin1Char('0'));
    while (n > 0)
        out.append(QChar(digits[--n]));
}

QString padded(int value, int width)
{
    QString out;
    appendPadded(out, value, width);
    return out;
}

} // namespace

SimpleLayout::SimpleLayout(const QString &text)
    : m_text(text)
{
    qsizetype i = 0;
    QString literal;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('$') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('{')) {
            // Find the closing brace, skipping escaped characters.
            qsizetype j = i + 2;
            // An escape moves j by two, so an escaped "}" does not end the renderer. A backslash
            // at the very end can push j past the size, which is why the check after the loop uses
            // >=.
            while (j < text.size() && text.at(j) != QLatin1Char('}')) {
                if (text.at(j) == QLatin1Char('\\'))
                    ++j;
                ++j;
            }
            if (j >= text.size())
                break; // unterminated: the rest is literal
            if (!literal.isEmpty()) {
                m_parts.push_back({PartKind::Literal, literal, false});
                literal.clear();
            }
            const QStringList pieces = splitRenderer(text.mid(i + 2, j - i - 2));
            const QString name = pieces.value(0).trimmed().toLower();
            Part part;
            if (name == QLatin1String("date")) {
                part.Kind = PartKind::Date;
                part.Text = QStringLiteral("yyyy/MM/dd HH:mm:ss.fff");
            } else if (name == QLatin1String("logger")) {
                part.Kind = PartKind::Logger;
            } else if (name == QLatin1String("level")) {
                part.Kind = PartKind::Level;
            } else if (name == QLatin1String("message")) {
                part.Kind = PartKind::Message;
            } else if (name == QLatin1String("exception")) {
                part.Kind = PartKind::Exception;
            } else if (name == QLatin1String("var")) {
                part.Kind = PartKind::Variable;
                part.Text = pieces.value(1);
            } else {
                part.Kind = PartKind::Unknown;
            }
            // Each option is cut at its first "=", and a piece without one is ignored. A colon
            // inside a date format has to be escaped: "format=HH\:mm" keeps "HH:mm", while
            // "format=HH:mm" is split into two pieces and keeps only "HH". For var, "var:X" and
            // "var:name=X" end up with the same name.
            for (qsizetype p = 1; p < pieces.size(); ++p) {
                const qsizetype eq = pieces.at(p).indexOf(QLatin1Char('='));
                if (eq < 0)
                    continue;
                const QString key = pieces.at(p).left(eq).trimmed().toLower();
                const QString value = pieces.at(p).mid(eq + 1);
                if (key == QLatin1String("format") && part.Kind == PartKind::Date)
                    part.Text = value;
                else if (key == QLatin1String("uppercase"))
                    part.UpperCase = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
                else if (key == QLatin1String("name") && part.Kind == PartKind::Variable)
                    part.Text = value;
            }
            m_parts.push_back(part);
            i = j + 1;
        } else {
            literal.append(text.at(i));
            ++i;
        }
    }
    literal.append(text.mid(i));
    if (!literal.isEmpty())
        m_parts.push_back({PartKind::Literal, literal, false});
}

bool SimpleLayout::IsFixed() const
{
    for (const Part &part : m_parts) {
        if (part.Kind != PartKind::Literal)
            return false;
    }
    return true;
}

QString SimpleLayout::Render(const LogEvent &event) const
{
    // A purely literal layout needs no assembling, so its stored text is returned directly. A
    // layout without parts falls through and gives an empty string.
    if (m_parts.size() == 1 && m_parts.front().Kind == PartKind::Literal)
        return m_parts.front().Text;
    QString out;
    for (const Part &part : m_parts) {
        QString piece;
        switch (part.Kind) {
        case PartKind::Literal: piece = part.Text; break;
        case PartKind::Date: piece = FormatDate(event.Time, part.Text); break;
        case PartKind::Logger: piece = event.LoggerName; break;
        case PartKind::Level: piece = LogLevelName(event.Level); break;
        case PartKind::Message: piece = event.Message; break;
        case PartKind::Exception: piece = event.Exception; break;
        case PartKind::Variable: piece = LogVariables::Get(part.Text); break;
        case PartKind::Unknown: break;
        }
        if (part.Kind == PartKind::Level)
            piece = part.UpperCase ? piece.toUpper() : piece.at(0) + piece.mid(1).toLower();
        else if (part.UpperCase)
            piece = piece.toUpper();
        out.append(piece);
    }
    return out;
}

QString SimpleLayout::FormatDate(const QDateTime &time, const QString &format)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    QString out;
    out.reserve(format.size() + 8);
    qsizetype i = 0;
    auto runOf = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < format.size() && format.at(i + n) == c)
            ++n;
        return n;
    };
    while (i < format.size()) {
        const QChar c = format.at(i);
        const qsizetype n = runOf(c);
        switch (c.unicode()) {
        case 'y':
            // One or two letters give the year within its century: 2005 is "5" for "y" and "05"
            // for "yy". Longer runs give the full year padded to the run length, "yyyyy" being
            // "02005".
            appendPadded(out, n <= 2 ? date.year() % 100 : date.year(), int(n));
            i += n;
            break;
        case 'M':
            // Runs longer than two still give two digits, so "MMM" is a number here, not a month
            // name.
            appendPadded(out, date.month(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 'd':
            appendPadded(out, date.day(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 'H':
            appendPadded(out, clock.hour(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 'h': {
            // Both midnight and noon show as 12; 13 shows as 1.
            const int h = clock.hour() % 12 == 0 ? 12 : clock.hour() % 12;
            appendPadded(out, h, n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case 'm':
            appendPadded(out, clock.minute(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 's':
            appendPadded(out, clock.second(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 'f':
        case 'F': {
            // Milliseconds are the finest step, so the fraction is cut, not rounded, and longer
            // runs are filled with zeros: 78 ms is "07" for "ff" and "07800" for "fffff".
            const QString ms = padded(clock.msec(), 3);
            out += n <= 3 ? ms.left(n) : ms + QString(n - 3, QLatin1Char('0'));
            i += n;
            break;
        }
        case 't':
            out += clock.hour() < 12 ? QStringLiteral("AM").left(n >= 2 ? 2 : 1)
                                     : QStringLiteral("PM").left(n >= 2 ? 2 : 1);
            i += n;
            break;
        case 'K':
        case 'z': {
            const int offset = time.offsetFromUtc();
            // The sign is written on its own, so the parts are taken from the absolute value.
            // 19800 seconds are 330 minutes, giving "+05:30" for "K" or "zzz" and "+05" for "zz".
            const int minutes = std::abs(offset) / 60;
            out += offset < 0 ? QLatin1Char('-') : QLatin1Char('+');
            appendPadded(out, minutes / 60, 2);
            if (c == QLatin1Char('K') || n >= 3)
                {
                out += QLatin1Char(':');
                appendPadded(out, minutes % 60, 2);
            }
            i += c == QLatin1Char('K') ? 1 : n;
            break;
        }
        case '\'':
        case '"': {
            // The quoted text is copied without its quotes. If the closing quote is absent, j
            // stops at the end, the rest is copied and the loop ends.
            qsizetype j = i + 1;
            while (j < format.size() && format.at(j) != c)
                ++j;
            out += format.mid(i + 1, j - i - 1);
            i = j + 1;
            break;
        }
        case '\\':
            if (i + 1 < format.size())
                out += format.at(i + 1);
            i += 2;
            break;
        default:
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace Kelvane::Utils::Logging
