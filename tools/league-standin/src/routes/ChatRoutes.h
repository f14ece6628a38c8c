#pragma once

#include "core/RouteTable.h"
#include "core/StandinRequest.h"

namespace Standin {

class LeagueStore;

// "xchat": the messages meant for the signed-in operator, sending into a game's chat, marking read.
class ChatRoutes : public RouteHandler
{
public:
    explicit ChatRoutes(LeagueStore &store);
    std::optional<StandinReply> handle(const StandinRequest &request) override;

    // Lifetime of a message that the operator writes, in seconds.
    static constexpr qint32 kSentLifetimeSeconds = 300;

private:
    StandinReply update(const StandinRequest &request);
    StandinReply send(const StandinRequest &request);
    StandinReply markAsRead(const StandinRequest &request);

    LeagueStore &m_store;
    RouteTable m_table;
};

} // namespace Standin
