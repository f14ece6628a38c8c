/*
 * Declares the asynchronous operations on teams. Each returns a task that yields an Answer, so a
 * caller awaits it to get the result. The class holds no state per object; the requests go through
 * APIHttpClient.
 */
#pragma once

#include "api/datacontract/EmptyContract.h"
#include "api/datacontract/request/TeamDetailsRequest.h"
#include "api/datacontract/response/TeamContract.h"
#include "api/http/APIHttpClient.h"

#include <QList>

namespace Kelvane::Api::Http::Client {

// The service's teams: list, create, save and delete.
class TeamClient
{
public:
    TeamClient() = default;

    // Returns the shared object, which the caller must not delete.
    [[nodiscard]] static TeamClient *Instance();

    QCoro::Task<APIHttpClient::Answer<QList<DataContract::Response::TeamContract>>> GetAll();
    QCoro::Task<APIHttpClient::Answer<DataContract::Response::TeamContract>> Create(
        DataContract::Request::TeamDetailsRequest team);
    // The id selects the team and the request carries its details.
    QCoro::Task<APIHttpClient::Answer<DataContract::Response::TeamContract>> Update(
        int id, DataContract::Request::TeamDetailsRequest team);
    QCoro::Task<APIHttpClient::Answer<DataContract::EmptyContract>> Delete(int id);

private:
    // Used in the paths that contain an id. The list and create paths spell out "teams"
    // themselves, so a new route has to be changed there too.
    static constexpr const char *ROUTE = "teams";
};

} // namespace Kelvane::Api::Http::Client
