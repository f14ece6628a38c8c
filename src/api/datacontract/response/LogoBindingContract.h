#pragma once

#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Response {

// A logo as nested in a championship.
struct LogoBindingContract
{
    qint32 ID = 0;
    QString URL;

    friend bool operator==(const LogoBindingContract &, const LogoBindingContract &) = default;
};
KELVANE_JSON_CONTRACT(LogoBindingContract,
    (ID, "ID"),
    (URL, "Url"))

} // namespace Kelvane::Api::DataContract::Response
