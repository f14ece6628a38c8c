/*
 * Carries the operator's name and password to the service as a JSON object whose two keys are
 * spelled exactly like the members.
 */
#pragma once

#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Request {

// The sign-in request body.
struct AuthRequestContract
{
    QString Username;
    QString Password;

    friend bool operator==(const AuthRequestContract &, const AuthRequestContract &) = default;
};
KELVANE_JSON_CONTRACT(AuthRequestContract,
    (Username, "Username"),
    (Password, "Password"))

} // namespace Kelvane::Api::DataContract::Request
