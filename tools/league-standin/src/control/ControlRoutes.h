#pragma once

#include "core/RouteTable.h"
#include "core/StandinRequest.h"

namespace Standin {

class StandinServer;

// The test-only interface under "/_control/": journal, reset, faults, chat messages from other
// operators, kept posts, the clock offset and the bulk route's credentials. Answers plain JSON.
class ControlRoutes
{
public:
    explicit ControlRoutes(StandinServer &server);
    StandinReply answer(const StandinRequest &request);

private:
    StandinReply addChatMessage(const StandinRequest &request);
    StandinReply setClock(const StandinRequest &request);

    StandinServer &m_server;
    RouteTable m_table;
};

} // namespace Standin
