/*
 * Declares the team handler; the path id reaches update() and remove() as a plain number, and the
 * store is kept by reference, so it must outlive the handler.
 */
#pragma once

#include "core/RouteTable.h"
#include "core/StandinRequest.h"

namespace Standin {

class LeagueStore;

// "teams": list, create, save and delete teams.
class TeamRoutes : public RouteHandler
{
public:
    explicit TeamRoutes(LeagueStore &store);
    std::optional<StandinReply> handle(const StandinRequest &request) override;

private:
    StandinReply list();
    StandinReply create(const StandinRequest &request);
    StandinReply update(const StandinRequest &request, qint32 id);
    StandinReply remove(qint32 id);

    LeagueStore &m_store;
    RouteTable m_table;
};

} // namespace Standin
