/*
 * Builds the sign-in and user requests on the "account" route and hands the transport's task
 * straight to the caller.
 */
#include "api/http/client/AccountClient.h"

namespace Kelvane::Api::Http::Client {

using DataContract::Request::AuthRequestContract;
using DataContract::Response::AuthResponseContract;
using DataContract::Response::UserContract;

namespace {
AccountClient *s_instance = nullptr;
}

AccountClient *AccountClient::Instance()
{
    // Created on first use without a lock, so first calls must not overlap on two threads.
    if (!s_instance)
        s_instance = new AccountClient();
    return s_instance;
}

QCoro::Task<APIHttpClient::Answer<AuthResponseContract>> AccountClient::Authorize(QString login, QString password)
{
    AuthRequestContract body;
    body.Username = std::move(login);
    body.Password = std::move(password);
    // IsSignIn judges by the sender text alone, so changing "Authorize" here can change what gets
    // logged.
    return APIHttpClient::Instance()->PostAsync<AuthRequestContract, AuthResponseContract>(
        QString::fromLatin1(ROUTE) + QStringLiteral("/auth"), std::move(body), QStringLiteral("Authorize"));
}

QCoro::Task<APIHttpClient::Answer<UserContract>> AccountClient::GetAccountInfo()
{
    return APIHttpClient::Instance()->GetAsync<UserContract>(QString::fromLatin1(ROUTE) + QStringLiteral("/user"),
                                                             QStringLiteral("GetAccountInfo"));
}

} // namespace Kelvane::Api::Http::Client
