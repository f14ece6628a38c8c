/*
 * Gathers the contracts, enums and entity records that the game records build on, so that Game.h
 * and the sport records can take them from one include. It also defines how a record refers to its
 * sport: a plain pointer obtained through the two functions at the end. Because so many headers
 * come in here, a change to one of them rebuilds everything that includes a game record.
 */
#pragma once

// What the game records are made of: the service's contracts and enums, and the entity records
// that a game carries.

#include "api/datacontract/response/BadmintonGameContract.h"
#include "api/datacontract/response/BasketballGameContract.h"
#include "api/datacontract/response/BilliardGameContract.h"
#include "api/datacontract/response/BoxingGameContract.h"
#include "api/datacontract/response/CricketGameContract.h"
#include "api/datacontract/response/DartsGameContract.h"
#include "api/datacontract/response/FutsalGameContract.h"
#include "api/datacontract/response/GameContract.h"
#include "api/datacontract/response/HockeyGameContract.h"
#include "api/datacontract/response/IceBasketballGameContract.h"
#include "api/datacontract/response/KabaddiGameContract.h"
#include "api/datacontract/response/RemovedPlayerContract.h"
#include "api/datacontract/response/RoundsGameContract.h"
#include "api/datacontract/response/SoccerGameContract.h"
#include "api/datacontract/response/TableTennisGameContract.h"
#include "api/datacontract/response/TennisGameContract.h"
#include "api/datacontract/response/VolleyballGameContract.h"
#include "api/enums/GameStatus.h"
#include "api/enums/OpponentSide.h"
#include "api/enums/PenaltyShootResult.h"
#include "api/enums/PeriodStatus.h"
#include "api/enums/PeriodType.h"
#include "api/enums/Sport.h"
#include "api/enums/TimeDirection.h"
#include "client/entities/SportItem.h"
#include "client/model/data/Championship.h"
#include "client/model/data/GameConfig.h"
#include "client/model/data/League.h"
#include "client/model/data/PenaltyResult.h"
#include "client/model/data/RemovedPlayer.h"
#include "client/model/data/Team.h"

namespace Kelvane::Client::Model::Data {
// A record's sport: the catalogue's own item, shared by the records of that sport.
using GameSportRef = Entities::SportItem *;
// The initial value of Game's Sport property, before a sport is set. The item is shared, so a
// record must not delete it or change it for its own use.
inline GameSportRef GameSportUnknown() { return Entities::SportItem::Unknown(); }
// Turns the enum value of a contract into the pointer form that the Sport property holds. Like its
// neighbour it is inline, since the header is included in many source files and a plain definition
// would clash at link time.
inline GameSportRef GameSportFind(Api::Enums::Sport id) { return Entities::SportItem::Find(id); }
} // namespace Kelvane::Client::Model::Data
