/*
 * Offers championship, team and league requests as tasks, each resolving to an Answer around the
 * contract named in its return type. The object has no data members: calls that take an id build
 * their path with the private Path helper, which puts the route in front, and callers can share
 * one object through Instance. Request bodies are taken by value, so a caller can move one in or
 * keep its own copy.
 */
#pragma once

#include "api/datacontract/EmptyContract.h"
#include "api/datacontract/request/ChampionshipDetailsRequest.h"
#include "api/datacontract/request/LeagueDetailsRequest.h"
#include "api/datacontract/response/ChampionshipContract.h"
#include "api/datacontract/response/LeagueContract.h"
#include "api/datacontract/response/TeamContract.h"
#include "api/http/APIHttpClient.h"
#include "api/http/client/RoutePath.h"

#include <QList>

namespace Kelvane::Api::Http::Client {

// Championships, the teams entered in one, and its leagues ("subchamps" on the wire).
class ChampionshipClient
{
public:
    ChampionshipClient() = default;

    [[nodiscard]] static ChampionshipClient *Instance();

    // Shortens the return types in this header. The source file spells out APIHttpClient::Answer
    // instead, and both name the same type.
    template <class T>
    using Answer = APIHttpClient::Answer<T>;

    QCoro::Task<Answer<QList<DataContract::Response::ChampionshipContract>>> GetAll();
    QCoro::Task<Answer<DataContract::Response::ChampionshipContract>> Get(int id);
    QCoro::Task<Answer<DataContract::Response::ChampionshipContract>> Create(
        DataContract::Request::ChampionshipDetailsRequest champ);
    QCoro::Task<Answer<DataContract::Response::ChampionshipContract>> Update(
        int id, DataContract::Request::ChampionshipDetailsRequest champ);
    QCoro::Task<Answer<DataContract::EmptyContract>> Delete(int id);
    QCoro::Task<Answer<QList<DataContract::Response::TeamContract>>> GetTeams(int id);
    // Both ids travel twice: in the path and in the body.
    QCoro::Task<Answer<DataContract::Response::ChampionshipContract>> AddTeam(int champID, int teamID);
    QCoro::Task<Answer<DataContract::Response::ChampionshipContract>> RemoveTeam(int champID, int teamID);
    QCoro::Task<Answer<QList<DataContract::Response::LeagueContract>>> GetLeagues(int champID);
    // The championship in the path comes from champID, whatever the body's ChampinshipId holds.
    QCoro::Task<Answer<DataContract::Response::LeagueContract>> CreateLeague(
        int champID, DataContract::Request::LeagueDetailsRequest league);
    QCoro::Task<Answer<DataContract::Response::LeagueContract>> UpdateLeague(
        int champID, int leagueID, DataContract::Request::LeagueDetailsRequest league);
    QCoro::Task<Answer<DataContract::Response::LeagueContract>> DeleteLeague(int champID, int leagueID);

private:
    static constexpr const char *ROUTE = "championships";

    // The route takes {0}, so the first argument lands in {1}: Path("{0}/{1}/teams", 5) gives
    // "championships/5/teams". A placeholder without a matching argument stays in the text as it
    // is.
    template <class... Args>
    static QString Path(const char *literal, const Args &...args)
    {
        return RoutePath::Format(QString::fromLatin1(literal), QString::fromLatin1(ROUTE), args...);
    }
};

} // namespace Kelvane::Api::Http::Client
