#pragma once

#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Response {

// The payload of a sign-in answer; an empty token means the sign-in failed.
struct AuthResponseContract
{
    QString AccessToken;
    QString Username;

    friend bool operator==(const AuthResponseContract &, const AuthResponseContract &) = default;
};
KELVANE_JSON_CONTRACT(AuthResponseContract,
    (AccessToken, "Access_token"),
    (Username, "Username"))

} // namespace Kelvane::Api::DataContract::Response
