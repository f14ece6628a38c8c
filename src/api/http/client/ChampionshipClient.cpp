/*
 * Sends championship, team and league requests through the shared APIHttpClient. Each request
 * method picks the transport call, the path, the contract types and a name, then returns the
 * transport's task without awaiting it, so the caller awaits it and reads the Answer. Bodies
 * arrive by value and are moved into the transport. The client keeps no data between calls; the
 * shared state here is the instance pointer, filled on first use.
 */
#include "api/http/client/ChampionshipClient.h"

#include "api/datacontract/request/ChampionshipAddTeamRequest.h"
#include "api/http/client/RoutePath.h"

namespace Kelvane::Api::Http::Client {

using DataContract::EmptyContract;
using DataContract::Request::ChampionshipAddTeamRequest;
using DataContract::Request::ChampionshipDetailsRequest;
using DataContract::Request::LeagueDetailsRequest;
using DataContract::Response::ChampionshipContract;
using DataContract::Response::LeagueContract;
using DataContract::Response::TeamContract;

namespace {

// Null until the first Instance() call; internal linkage keeps the name out of reach of other
// source files.
ChampionshipClient *s_instance = nullptr;

APIHttpClient *Transport()
{
    return APIHttpClient::Instance();
}

} // namespace

ChampionshipClient *ChampionshipClient::Instance()
{
    if (!s_instance)
        s_instance = new ChampionshipClient();
    return s_instance;
}

QCoro::Task<APIHttpClient::Answer<QList<ChampionshipContract>>> ChampionshipClient::GetAll()
{
    // There is no id to fill in, so the path is a plain literal that repeats the value of ROUTE; a
    // changed route has to be changed here and in Create as well.
    return Transport()->GetAsync<QList<ChampionshipContract>>(QStringLiteral("championships"),
                                                              QStringLiteral("GetAll"));
}

QCoro::Task<APIHttpClient::Answer<ChampionshipContract>> ChampionshipClient::Get(int id)
{
    // Path puts ROUTE into {0} and id into {1}: id 12 gives "championships/12".
    return Transport()->GetAsync<ChampionshipContract>(Path("{0}/{1}", id), QStringLiteral("Get"));
}

QCoro::Task<APIHttpClient::Answer<ChampionshipContract>> ChampionshipClient::Create(ChampionshipDetailsRequest champ)
{
    return Transport()->PostAsync<ChampionshipDetailsRequest, ChampionshipContract>(
        QStringLiteral("championships/add"), std::move(champ), QStringLiteral("Create"));
}

QCoro::Task<APIHttpClient::Answer<ChampionshipContract>> ChampionshipClient::Update(int id,
                                                                                   ChampionshipDetailsRequest champ)
{
    return Transport()->PostAsync<ChampionshipDetailsRequest, ChampionshipContract>(
        Path("{0}/{1}/update", id), std::move(champ), QStringLiteral("Update"));
}

QCoro::Task<APIHttpClient::Answer<EmptyContract>> ChampionshipClient::Delete(int id)
{
    // The path ends in "/delete" even though the call goes through DeleteAsync. With EmptyContract
    // as the answer type, the caller gets no championship back.
    return Transport()->DeleteAsync<EmptyContract>(Path("{0}/{1}/delete", id), QStringLiteral("Delete"));
}

QCoro::Task<APIHttpClient::Answer<QList<TeamContract>>> ChampionshipClient::GetTeams(int id)
{
    return Transport()->GetAsync<QList<TeamContract>>(Path("{0}/{1}/teams", id), QStringLiteral("GetTeams"));
}

QCoro::Task<APIHttpClient::Answer<ChampionshipContract>> ChampionshipClient::AddTeam(int champID, int teamID)
{
    ChampionshipAddTeamRequest body;
    body.ChampID = champID;
    body.TeamID = teamID;
    // champID 5 and teamID 9 give "championships/5/teams/9/add". Both ids are plain ints, so the
    // compiler can't notice if they are swapped; keep the championship first.
    return Transport()->PostAsync<ChampionshipAddTeamRequest, ChampionshipContract>(
        Path("{0}/{1}/teams/{2}/add", champID, teamID), std::move(body), QStringLiteral("AddTeam"));
}

QCoro::Task<APIHttpClient::Answer<ChampionshipContract>> ChampionshipClient::RemoveTeam(int champID, int teamID)
{
    // Answers with the championship, whereas Delete answers with an EmptyContract.
    return Transport()->DeleteAsync<ChampionshipContract>(Path("{0}/{1}/teams/{2}/delete", champID, teamID),
                                                          QStringLiteral("RemoveTeam"));
}

QCoro::Task<APIHttpClient::Answer<QList<LeagueContract>>> ChampionshipClient::GetLeagues(int champID)
{
    return Transport()->GetAsync<QList<LeagueContract>>(Path("{0}/{1}/subchamps", champID),
                                                        QStringLiteral("GetLeagues"));
}

QCoro::Task<APIHttpClient::Answer<LeagueContract>> ChampionshipClient::CreateLeague(int champID,
                                                                                   LeagueDetailsRequest league)
{
    return Transport()->PostAsync<LeagueDetailsRequest, LeagueContract>(
        Path("{0}/{1}/subchamps/add", champID), std::move(league), QStringLiteral("CreateLeague"));
}

QCoro::Task<APIHttpClient::Answer<LeagueContract>> ChampionshipClient::UpdateLeague(int champID, int leagueID,
                                                                                   LeagueDetailsRequest league)
{
    // leagueID fills {2}: championship 5 and league 3 give "championships/5/subchamps/3/update".
    return Transport()->PostAsync<LeagueDetailsRequest, LeagueContract>(
        Path("{0}/{1}/subchamps/{2}/update", champID, leagueID), std::move(league), QStringLiteral("UpdateLeague"));
}

QCoro::Task<APIHttpClient::Answer<LeagueContract>> ChampionshipClient::DeleteLeague(int champID, int leagueID)
{
    return Transport()->DeleteAsync<LeagueContract>(Path("{0}/{1}/subchamps/{2}/delete", champID, leagueID),
                                                    QStringLiteral("DeleteLeague"));
}

} // namespace Kelvane::Api::Http::Client
