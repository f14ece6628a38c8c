#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace Kelvane::Client::Converters {

// The icon font as the icon control uses it: where the font file is, the glyph of an icon code,
// and a symbol of the ordinary fonts to show when the file is missing.
class FontAwesome : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString FontFile READ FontFile CONSTANT)

public:
    explicit FontAwesome(QObject *parent = nullptr);

    // The font as Debian installs it (package fonts-font-awesome), as a URL; empty when the file
    // is not there.
    [[nodiscard]] static QString FontFile();

    // A code as hexadecimal text ("f00c") gives the one character with that code, kept to 16 bits;
    // anything else, a text that is not a hexadecimal number included, gives the empty text.
    [[nodiscard]] Q_INVOKABLE static QString GlyphFromIcon(const QVariant &icon);

    // A glyph of the icon font as a DejaVu symbol, for the icons the pages use; other glyphs, and
    // texts that are not one glyph of the font, come back as they are.
    [[nodiscard]] Q_INVOKABLE static QString FallbackText(const QString &glyph);
};

} // namespace Kelvane::Client::Converters
