/*
 * Chooses the concrete record class for a contract by its sport and builds the record from that
 * contract. Several sports can share one record class, so the class alone does not tell the sport.
 * The derived headers are needed here because the objects are created here, while callers can work
 * with the base type alone.
 */
#include "client/model/data/BadmintonGame.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/BilliardGame.h"
#include "client/model/data/BoxingGame.h"
#include "client/model/data/CommonGame.h"
#include "client/model/data/CricketGame.h"
#include "client/model/data/DartsGame.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/Game.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/model/data/KabaddiGame.h"
#include "client/model/data/RoundsGame.h"
#include "client/model/data/SoccerGame.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/data/TennisGame.h"
#include "client/model/data/VolleyballGame.h"

namespace Kelvane::Client::Model::Data {

std::unique_ptr<Game> Game::FromContract(const GameContract *contract)
{
    using Api::Enums::Sport;
    // No contract means no sport to choose by, so the caller still gets a usable record and never
    // a null pointer.
    if (!contract)
        return std::make_unique<CommonGame>();
    // Each result converts to a pointer to Game, which then owns the record; deleting through it
    // relies on Game's virtual destructor.
    switch (contract->Sport) {
    case Sport::Soccer:
        return std::make_unique<SoccerGame>(contract);
    case Sport::Hockey:
        return std::make_unique<HockeyGame>(contract);
    case Sport::Basketball:
        return std::make_unique<BasketballGame>(contract);
    case Sport::Tennis:
    case Sport::TennisTieBreak:
    case Sport::TouchTennis:
        return std::make_unique<TennisGame>(contract);
    case Sport::Volleyball:
    case Sport::BeachVolleyball:
    case Sport::TeqVoly:
        return std::make_unique<VolleyballGame>(contract);
    // The shootout variants are grouped by record, not by parent sport: HockeyBullits and
    // BasketballShootout get a FutsalGame, not a HockeyGame or BasketballGame. Code that casts to
    // a sport's record must allow for this.
    case Sport::Handball:
    case Sport::Futsal:
    case Sport::HockeyBullits:
    case Sport::BasketballShootout:
    case Sport::FutsalPenalty:
        return std::make_unique<FutsalGame>(contract);
    case Sport::Boxing:
        return std::make_unique<BoxingGame>(contract);
    case Sport::TableTennis:
    case Sport::Teqball:
        return std::make_unique<TableTennisGame>(contract);
    case Sport::Billiard:
        return std::make_unique<BilliardGame>(contract);
    case Sport::Badminton:
        return std::make_unique<BadmintonGame>(contract);
    case Sport::Darts:
        return std::make_unique<DartsGame>(contract);
    case Sport::Cricket:
    case Sport::CyberCricket:
        return std::make_unique<CricketGame>(contract);
    case Sport::Rounds:
        return std::make_unique<RoundsGame>(contract);
    case Sport::IceBasketball:
        return std::make_unique<IceBasketballGame>(contract);
    case Sport::Kabaddi:
        return std::make_unique<KabaddiGame>(contract);
    // A sport without a case lands here silently, with the common fields only. Because of this
    // label the compiler does not warn when a new enum value is left unhandled.
    default:
        return std::make_unique<CommonGame>(contract);
    }
}

} // namespace Kelvane::Client::Model::Data
