#pragma once

#include <QJsonValue>

namespace Kelvane::Api::Http {

// Returns a copy of a logged body in which every member named "Pass", "Password" or "Access_token"
// (any letter case, at any depth) holds "***" instead of its value.
[[nodiscard]] QJsonValue MaskCredentials(const QJsonValue &value);

} // namespace Kelvane::Api::Http
