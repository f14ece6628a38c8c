#pragma once

#include "utils/logging/LogPropertyValue.h"

#include <QByteArray>

namespace Kelvane::Utils::Logging {

// Writes a structured event property as compact JSON: a record as a nested object by its wire names
// (null members left out), a text as a string, a number as a number.
class JsonNewtonsoftConverter
{
public:
    // Appends the JSON of value and returns true. On failure nothing is appended, one line goes to the
    // internal diagnostics, and false tells the layout to leave the property out.
    static bool SerializeObject(const LogPropertyValue &value, QByteArray &builder);
};

} // namespace Kelvane::Utils::Logging
