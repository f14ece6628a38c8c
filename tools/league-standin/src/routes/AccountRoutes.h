#pragma once

#include "core/RouteTable.h"
#include "core/StandinRequest.h"

namespace Standin {

class LeagueStore;
class TokenRegistry;

// "account": sign-in against the seeded operators, and the signed-in operator's user data.
class AccountRoutes : public RouteHandler
{
public:
    AccountRoutes(LeagueStore &store, TokenRegistry &tokens);
    std::optional<StandinReply> handle(const StandinRequest &request) override;

    // The one route that answers without a token.
    static bool isOpenRoute(const StandinRequest &request);

private:
    StandinReply auth(const StandinRequest &request);
    StandinReply user(const StandinRequest &request);

    LeagueStore &m_store;
    TokenRegistry &m_tokens;
    RouteTable m_table;
};

} // namespace Standin
