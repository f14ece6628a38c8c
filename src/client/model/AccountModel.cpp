/*
 * Runs sign-in, the user-info fetch and sign-out against the account client. A sign-in puts the
 * received token into the HTTP client, announces it, then starts the user-info fetch, which
 * refills the one user record the model keeps. The public calls return without waiting; each
 * coroutine checks after its request that the model still exists before touching a member.
 */
#include "client/model/AccountModel.h"

#include "api/http/APIHttpClient.h"
#include "api/http/client/AccountClient.h"
#include "api/utils/ApiHelper.h"
#include "client/helpers/UI.h"
#include "client/model/ModelEvents.h"
#include "client/model/SessionContext.h"
#include "client/resources/Error.h"
#include "utils/logging/LogHelper.h"
#include "platform/UnhandledErrors.h"

#include <QPointer>

namespace Kelvane::Client::Model {

using Api::Http::APIHttpClient;
using Api::Http::Client::AccountClient;
using Api::Utils::ApiHelper;
using Utils::Logging::LogHelper;

AccountModel::AccountModel(QObject *parent)
    : QObject(parent)
    , m_User(new Data::User(nullptr, this))
{
    SessionContext::OfferUser(m_User);
}

AccountModel::~AccountModel() = default;

void AccountModel::Login(const QString &login, const QString &password)
{
    Platform::FireAndForget(LoginAsync(login, password));
}

// Both strings are taken by value: the coroutine outlives the Login call, and references would
// dangle once it resumes.
QCoro::Task<> AccountModel::LoginAsync(QString login, QString password)
{
    QPointer<AccountModel> self(this);
    const int attempt = ++m_loginAttempt;
    const auto answer = co_await AccountClient::Instance()->Authorize(login, password);
    // With two sign-ins started, the first holds 1 while the counter stands at 2, so its answer
    // ends here. The self test must come first, as the counter is a member.
    if (!self || attempt != m_loginAttempt)
        co_return;
    const bool good = !ApiHelper::CheckBadResponse(answer) && answer->Data && !answer->Data->AccessToken.isEmpty();
    if (!good) {
        QString cause = ApiHelper::ErrorText(answer);
        // An accepted answer without a token and without an error text of its own would otherwise
        // give the user no reason.
        if (!ApiHelper::CheckBadResponse(answer) && answer->Error.trimmed().isEmpty())
            cause = QStringLiteral("The answer carries no access token");
        Q_EMIT AuthorizationFailed(ModelEvents::FailureText(Resources::Error::AuthFailed(), cause));
        co_return;
    }
    LogHelper::SetVariable(QStringLiteral("user"), login);
    // The token has to be in place before LoggedIn, whose slots may send requests, and before the
    // user-info fetch.
    APIHttpClient::Instance()->SetAuthToken(answer->Data->AccessToken);
    Q_EMIT LoggedIn();
    // A slot of LoggedIn may have deleted the model.
    if (self)
        UpdateUserInfo();
}

void AccountModel::UpdateUserInfo()
{
    Platform::FireAndForget(UpdateUserInfoAsync());
}

QCoro::Task<> AccountModel::UpdateUserInfoAsync()
{
    QPointer<AccountModel> self(this);
    const auto answer = co_await AccountClient::Instance()->GetAccountInfo();
    if (!self)
        co_return;
    const bool bad = ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
        Q_EMIT UserUpdateFailed(ModelEvents::FailureText(Resources::Error::FetchUserInfoFailed(), error));
    });
    if (bad)
        co_return;
    // An answer without data leaves the record as it was and still ends in UserUpdated.
    if (answer->Data)
        m_User->Update(&*answer->Data);
    LogHelper::SetVariable(QStringLiteral("operator"), Helpers::UI::Culture().toString(m_User->ID()));
    Q_EMIT UserUpdated();
}

void AccountModel::Logout()
{
    APIHttpClient::Instance()->SetAuthToken(QString());
    Q_EMIT LoggedOut();
}

} // namespace Kelvane::Client::Model
