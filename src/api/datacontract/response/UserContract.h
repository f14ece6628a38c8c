#pragma once

#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Response {

// The signed-in user. The service also sends the user's credential as "Pass"; it is read as
// Redacted, so the value is never kept and logs show "***".
struct UserContract
{
    qint32 ID = 0;
    QString FirstName;
    QString LastName;
    QString Login;
    Json::Redacted Pass;
    QString Role;

    friend bool operator==(const UserContract &, const UserContract &) = default;
};
KELVANE_JSON_CONTRACT(UserContract,
    (ID, "ID"),
    (FirstName, "FirstName"),
    (LastName, "LastName"),
    (Login, "Login"),
    (Pass, "Pass"),
    (Role, "Role"))

} // namespace Kelvane::Api::DataContract::Response
