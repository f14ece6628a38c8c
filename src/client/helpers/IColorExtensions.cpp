/*
 * Writes a colour as hexadecimal text from its eight-bit channels, alpha first.
 */
#include "client/helpers/IColorExtensions.h"

namespace Kelvane::Client::Common {

QString IColorExtensions::ToHexString(const QColor &color, bool withAlpha)
{
    const QRgb rgba = color.rgba();
    // The width of two with zero fill turns 10 into 0A.
    const auto hex = [](int value) { return QStringLiteral("%1").arg(value, 2, 16, QChar(u'0')).toUpper(); };
    return QStringLiteral("#") + (withAlpha ? hex(qAlpha(rgba)) : QString()) + hex(qRed(rgba)) + hex(qGreen(rgba))
        + hex(qBlue(rgba));
}

} // namespace Kelvane::Client::Common
