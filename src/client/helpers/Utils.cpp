/*
 * Reads a colour text by passing it on to UI::Brushify.
 */
#include "client/helpers/Utils.h"

namespace Kelvane::Client::Helpers {

QColor Utils::StringToColor(const QString &colorHex)
{
    return UI::Brushify(colorHex);
}

} // namespace Kelvane::Client::Helpers
