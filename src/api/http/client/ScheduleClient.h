#pragma once

#include "api/datacontract/request/ScheduleGameRequest.h"
#include "api/datacontract/response/ScheduleGameContract.h"
#include "api/http/APIHttpClient.h"

#include <QList>

namespace Kelvane::Api::Http::Client {

// The games planned for a championship; ids travel as query values here.
class ScheduleClient
{
public:
    ScheduleClient() = default;

    [[nodiscard]] static ScheduleClient *Instance();

    QCoro::Task<APIHttpClient::Answer<QList<DataContract::Response::ScheduleGameContract>>> GetAvailableGames(
        int champID);
    QCoro::Task<APIHttpClient::Answer<DataContract::Response::ScheduleGameContract>> GetGameById(int id);
    QCoro::Task<APIHttpClient::Answer<DataContract::Response::ScheduleGameContract>> CreateGame(
        DataContract::Request::ScheduleGameRequest game);
    QCoro::Task<APIHttpClient::Answer<DataContract::Response::ScheduleGameContract>> EditGame(
        int id, DataContract::Request::ScheduleGameRequest game);
    // A POST with the body null; the answer is the schedule after the delete.
    QCoro::Task<APIHttpClient::Answer<QList<DataContract::Response::ScheduleGameContract>>> DeleteGame(int id);

private:
    static constexpr const char *ROUTE = "schedule";
};

} // namespace Kelvane::Api::Http::Client
