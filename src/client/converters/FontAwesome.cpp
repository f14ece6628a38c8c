/*
 * Supplies a font URL, the glyph for a hexadecimal code and a substitute symbol for a glyph. The
 * methods are static and share no state; the one-character text that GlyphFromIcon makes is the
 * form FallbackText looks up.
 */
#include "client/converters/FontAwesome.h"

#include <QFileInfo>
#include <QHash>
#include <QUrl>

namespace Kelvane::Client::Converters {

FontAwesome::FontAwesome(QObject *parent)
    : QObject(parent)
{
}

QString FontAwesome::FontFile()
{
    // The path is built once, but the file is looked for on each call. The property is declared
    // CONSTANT, so QML is not told of a font installed later.
    static const QString path = QStringLiteral("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf");
    return QFileInfo::exists(path) ? QUrl::fromLocalFile(path).toString() : QStringLiteral("");
}

QString FontAwesome::GlyphFromIcon(const QVariant &icon)
{
    if (icon.typeId() != QMetaType::QString)
        return QStringLiteral("");
    const QString text = icon.toString().trimmed();
    bool ok = false;
    const qulonglong code = text.toULongLong(&ok, 16);
    // The parser itself would take a leading plus, so texts such as "+f00c" are refused by hand.
    if (!ok || text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')))
        return QStringLiteral("");
    // Only the low 16 bits are kept, so "1f00c" gives the same glyph as "f00c".
    return QString(QChar(char16_t(code & 0xFFFF)));
}

QString FontAwesome::FallbackText(const QString &glyph)
{
    static const QHash<char16_t, char16_t> symbols{
        {0xF00C, 0x2713}, // check
        {0xF00D, 0x2715}, // times
        {0xF067, u'+'},   // plus
        {0xF068, 0x2212}, // minus
        {0xF04B, 0x25B6}, // play
        {0xF04C, 0x2016}, // pause
        {0xF04D, 0x25A0}, // stop
        {0xF013, 0x2699}, // cog
        {0xF060, 0x2190}, // arrow-left
        {0xF061, 0x2192}, // arrow-right
        {0xF0E2, 0x21B6}, // undo
        {0xF017, 0x25F7}, // clock
        {0xF111, 0x25CF}, // circle
        {0xF005, 0x2605}, // star
        {0xF024, 0x2691}, // flag
        {0xF1E3, 0x26BD}, // futbol
        {0xF065, 0x2922}, // expand
    };
    // An empty text has to leave here, before at(0) is read.
    if (glyph.size() != 1)
        return glyph;
    const auto found = symbols.constFind(glyph.at(0).unicode());
    return found == symbols.cend() ? glyph : QString(QChar(*found));
}

} // namespace Kelvane::Client::Converters
