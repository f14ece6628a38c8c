#include "client/converters/Format.h"

#include "client/helpers/UI.h"

#include <cmath>

namespace Kelvane::Client::Converters {

QString Format::time(const QVariant &seconds)
{
    bool number = false;
    const double value = seconds.toDouble(&number);
    const QMetaType type = seconds.metaType();
    // Texts and missing values are no clock; numbers arrive from QML as int or double.
    if (!number || type.id() == QMetaType::QString || !std::isfinite(value))
        return QString();
    return Helpers::UI::FormatTime(value > 0 ? static_cast<int>(std::floor(value)) : 0);
}

} // namespace Kelvane::Client::Converters
