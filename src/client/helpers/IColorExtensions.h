#pragma once

#include <QColor>
#include <QString>

namespace Kelvane::Client::Common {

class IColorExtensions
{
public:
    // "#" and two upper-case hexadecimal digits for alpha (only withAlpha), red, green and blue.
    [[nodiscard]] static QString ToHexString(const QColor &color, bool withAlpha);
};

} // namespace Kelvane::Client::Common
