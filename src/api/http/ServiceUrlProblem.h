#pragma once

#include <QString>

namespace Kelvane::Api::Http {

// What every request fails with while APIHttpClient has no usable service address: why the
// address was refused (the configuration's own words). Empty gives "The service address is not
// set". Has no effect while an address is set; APIHttpClient::SetServiceUrl resets it.
void SetServiceUrlProblem(const QString &problem);

} // namespace Kelvane::Api::Http
