#pragma once

#include "core/RouteTable.h"
#include "core/StandinRequest.h"

namespace Standin {

class LeagueStore;

// "championships": championships, the teams entered in one, and its leagues ("subchamps").
class ChampionshipRoutes : public RouteHandler
{
public:
    explicit ChampionshipRoutes(LeagueStore &store);
    std::optional<StandinReply> handle(const StandinRequest &request) override;

private:
    StandinReply list();
    StandinReply get(qint32 id);
    StandinReply create(const StandinRequest &request);
    StandinReply update(const StandinRequest &request, qint32 id);
    StandinReply remove(qint32 id);
    StandinReply teams(qint32 id);
    StandinReply addTeam(const StandinRequest &request, qint32 champId, qint32 teamId);
    StandinReply removeTeam(qint32 champId, qint32 teamId);
    StandinReply leagues(qint32 champId);
    StandinReply createLeague(const StandinRequest &request, qint32 champId);
    StandinReply updateLeague(const StandinRequest &request, qint32 champId, qint32 leagueId);
    StandinReply removeLeague(qint32 champId, qint32 leagueId);

    LeagueStore &m_store;
    RouteTable m_table;
};

} // namespace Standin
