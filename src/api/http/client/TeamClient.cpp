/*
 * Turns the four team operations into requests on the shared APIHttpClient. Each method chooses a
 * path, the type of the answer and the sender name, then returns the client's task directly.
 * Instance hands out one object, created on first use.
 */
#include "api/http/client/TeamClient.h"

#include "api/http/client/RoutePath.h"

namespace Kelvane::Api::Http::Client {

using DataContract::EmptyContract;
using DataContract::Request::TeamDetailsRequest;
using DataContract::Response::TeamContract;

namespace {
// Visible in this source file alone; Instance is the one place that sets it.
TeamClient *s_instance = nullptr;
}

TeamClient *TeamClient::Instance()
{
    if (!s_instance)
        s_instance = new TeamClient();
    return s_instance;
}

QCoro::Task<APIHttpClient::Answer<QList<TeamContract>>> TeamClient::GetAll()
{
    // The bare route lists the teams, and the answer is read as a list of contracts.
    return APIHttpClient::Instance()->GetAsync<QList<TeamContract>>(QStringLiteral("teams"), QStringLiteral("GetAll"));
}

QCoro::Task<APIHttpClient::Answer<TeamContract>> TeamClient::Create(TeamDetailsRequest team)
{
    // The request was taken by value, so it can be moved on without touching the caller's own
    // object.
    return APIHttpClient::Instance()->PostAsync<TeamDetailsRequest, TeamContract>(
        QStringLiteral("teams/create"), std::move(team), QStringLiteral("Create"));
}

QCoro::Task<APIHttpClient::Answer<TeamContract>> TeamClient::Update(int id, TeamDetailsRequest team)
{
    // The id belongs to the path, not to the body: team 12 is posted to "teams/12/update".
    return APIHttpClient::Instance()->PostAsync<TeamDetailsRequest, TeamContract>(
        RoutePath::Format(QStringLiteral("{0}/{1}/update"), QString::fromLatin1(ROUTE), id), std::move(team),
        QStringLiteral("Update"));
}

QCoro::Task<APIHttpClient::Answer<EmptyContract>> TeamClient::Delete(int id)
{
    // Sent as a DELETE request although the path also ends in "/delete". The answer type is
    // EmptyContract, so no team comes back.
    return APIHttpClient::Instance()->DeleteAsync<EmptyContract>(
        RoutePath::Format(QStringLiteral("{0}/{1}/delete"), QString::fromLatin1(ROUTE), id), QStringLiteral("Delete"));
}

} // namespace Kelvane::Api::Http::Client
