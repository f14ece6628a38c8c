#pragma once

#include "api/datacontract/request/AuthRequestContract.h"
#include "api/datacontract/response/AuthResponseContract.h"
#include "api/datacontract/response/UserContract.h"
#include "api/http/APIHttpClient.h"

#include <QString>

namespace Kelvane::Api::Http::Client {

// Signs an operator in and fetches the signed-in user's data.
class AccountClient
{
public:
    AccountClient() = default;

    [[nodiscard]] static AccountClient *Instance();

    // The transport logs neither this request's body nor its answer.
    QCoro::Task<APIHttpClient::Answer<DataContract::Response::AuthResponseContract>> Authorize(QString login,
                                                                                               QString password);
    QCoro::Task<APIHttpClient::Answer<DataContract::Response::UserContract>> GetAccountInfo();

private:
    static constexpr const char *ROUTE = "account";
};

} // namespace Kelvane::Api::Http::Client
