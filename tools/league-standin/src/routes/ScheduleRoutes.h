/*
 * Declares a RouteHandler for schedule requests: handle() takes a request and may return no reply,
 * the private methods return the replies, and the LeagueStore is held by reference, so it has to
 * outlive the handler.
 */
#pragma once

#include "core/RouteTable.h"
#include "core/StandinRequest.h"

namespace Standin {

class LeagueStore;

// "schedule": the games planned for a championship; ids travel as query values.
class ScheduleRoutes : public RouteHandler
{
public:
    explicit ScheduleRoutes(LeagueStore &store);
    std::optional<StandinReply> handle(const StandinRequest &request) override;

private:
    StandinReply list(const StandinRequest &request);
    StandinReply get(const StandinRequest &request);
    StandinReply create(const StandinRequest &request);
    StandinReply update(const StandinRequest &request);
    StandinReply remove(const StandinRequest &request);
    [[nodiscard]] QJsonArray scheduleJson(qint32 champId) const;

    LeagueStore &m_store;
    RouteTable m_table;
};

} // namespace Standin
