/*
 * Maps a sport's status, and the side where it matters, to the state that tells a panel which
 * controls to offer. The functions come in two layers under the same names: one takes plain values
 * and holds the rules, the other takes a game record and feeds the first from it. Callers with a
 * record use the second layer, while the first needs no data object at all. Calls do not depend on
 * each other, so they can be made in any order. Functions without a `side` parameter give one
 * answer for the whole game.
 */
#pragma once

#include "api/enums/BadmintonGameStatus.h"
#include "api/enums/BasketballGameStatus.h"
#include "api/enums/BilliardGameStatus.h"
#include "api/enums/BoxingGameStatus.h"
#include "api/enums/BoxingWinType.h"
#include "api/enums/CricketGameStatus.h"
#include "api/enums/DartsGameStatus.h"
#include "api/enums/DeciderType.h"
#include "api/enums/FutsalGameStatus.h"
#include "api/enums/HockeyGameStatus.h"
#include "api/enums/IceBasketballGameStatus.h"
#include "api/enums/KabaddiGameStatus.h"
#include "api/enums/KabaddiState.h"
#include "api/enums/OpponentSide.h"
#include "api/enums/PeriodStatus.h"
#include "api/enums/PeriodType.h"
#include "api/enums/RoundsGameStatus.h"
#include "api/enums/SoccerGameStatus.h"
#include "api/enums/TableTennisGameStatus.h"
#include "api/enums/TennisGameStatus.h"
#include "api/enums/VolleyballGameStatus.h"
#include "client/model/gamestate/BadmintonGameControlsState.h"
#include "client/model/gamestate/BasketballGameControlsState.h"
#include "client/model/gamestate/BilliardGameControlsState.h"
#include "client/model/gamestate/BoxingGameControlsState.h"
#include "client/model/gamestate/CricketGameControlsState.h"
#include "client/model/gamestate/CricketRuleSet.h"
#include "client/model/gamestate/CricketTeamControlsState.h"
#include "client/model/gamestate/DartsGameControlsState.h"
#include "client/model/gamestate/DartsTeamControlsState.h"
#include "client/model/gamestate/FutsalGameControlsState.h"
#include "client/model/gamestate/HockeyGameControlsState.h"
#include "client/model/gamestate/IceBasketballGameControlsState.h"
#include "client/model/gamestate/KabaddiGameControlsState.h"
#include "client/model/gamestate/PenaltySeriesGameControlsState.h"
#include "client/model/gamestate/RoundsGameControlsState.h"
#include "client/model/gamestate/SoccerGameControlsState.h"
#include "client/model/gamestate/TableTennisGameControlsState.h"
#include "client/model/gamestate/TennisGameControlsState.h"
#include "client/model/gamestate/VolleyballGameControlsState.h"

#include <optional>

namespace Kelvane::Client::Model::Data {
// Forward declarations are enough for the references and pointers below, so including this header
// does not pull in the record classes. Code that calls their members has to include their headers
// itself.
class BadmintonGame;
class BasketballGame;
class BilliardGame;
class BoxingGame;
class CricketGame;
class DartsGame;
class FutsalGame;
class GameConfig;
class HockeyGame;
class IceBasketballGame;
class KabaddiGame;
class RoundsGame;
class SoccerGame;
class TableTennisGame;
class TennisGame;
class VolleyballGame;
} // namespace Kelvane::Client::Model::Data

namespace Kelvane::Client::Model::GameState {

// Which controls a side's panel (or the game's panel) offers, derived from the values of the game
// record alone. `isComplete` is the game's overall status being Complete; `side` is the side the
// panel belongs to (Home or Away). The view models call these on every relevant change notice.
class ControlsStates
{
public:
    // The functions are all static and the class has no data, so it serves as a named scope and no
    // object of it is needed.
    ControlsStates() = delete;

    using OpponentSide = Api::Enums::OpponentSide;

    // `isFoulActive`: this side's foul information is the active one (the side that committed it).
    [[nodiscard]] static BasketballGameControlsState Basketball(bool isComplete, Api::Enums::BasketballGameStatus status,
                                                                bool isFoulActive);
    // Applies Basketball's rules with ice basketball's own types; a change to the shared rules
    // affects both sports.
    [[nodiscard]] static IceBasketballGameControlsState IceBasketball(bool isComplete,
                                                                      Api::Enums::IceBasketballGameStatus status,
                                                                      bool isFoulActive);

    // Penalties come in two forms. The period Penalty gives both sides the after-game state,
    // whatever `penaltySide` is, while the status Penalty in another period gives the in-game
    // state to `penaltySide` only.
    [[nodiscard]] static SoccerGameControlsState Soccer(bool isComplete, Api::Enums::SoccerGameStatus status,
                                                        Api::Enums::PeriodType periodType, bool isVAR,
                                                        OpponentSide penaltySide, OpponentSide side);
    // The two flags matter only while the status is Playing outside the shoot-out. With
    // `isOutAllowed` false and `isCornerKickAllowed` true the result is PlayingWithoutOut.
    [[nodiscard]] static FutsalGameControlsState Futsal(bool isComplete, Api::Enums::FutsalGameStatus status,
                                                        Api::Enums::PeriodType periodType, bool isVAR,
                                                        OpponentSide penaltySide, OpponentSide side,
                                                        bool isOutAllowed, bool isCornerKickAllowed);
    // One state for both sides.
    [[nodiscard]] static HockeyGameControlsState Hockey(bool isComplete, Api::Enums::HockeyGameStatus status,
                                                        Api::Enums::PeriodType periodType, bool isVAR);
    // `penaltySide` is Unknown before the first try, and that value is meaningful: it gives both
    // sides a state, where a named side gives one only to itself.
    [[nodiscard]] static PenaltySeriesGameControlsState PenaltySeries(bool isComplete,
                                                                      Api::Enums::FutsalGameStatus status,
                                                                      OpponentSide penaltySide, OpponentSide side);
    // `status` can only rule controls out; `state` then selects among them. `attackPlayer` may be
    // Unknown while the first attack is awaited, but has to name a side for InAttack to appear.
    [[nodiscard]] static KabaddiGameControlsState Kabaddi(bool isComplete, Api::Enums::KabaddiGameStatus status,
                                                          Api::Enums::KabaddiState state, OpponentSide attackPlayer,
                                                          OpponentSide side);
    // One state for both corners; the win states are those of the two corners.
    [[nodiscard]] static BoxingGameControlsState Boxing(bool isComplete, Api::Enums::BoxingGameStatus status,
                                                        Api::Enums::BoxingWinType homeWin,
                                                        Api::Enums::BoxingWinType awayWin);

    // `servePlayer` is ignored at Started, and may be Unknown while a serve is awaited, which
    // offers the serve to both sides.
    [[nodiscard]] static TennisGameControlsState Tennis(bool isComplete, Api::Enums::TennisGameStatus status,
                                                        OpponentSide servePlayer, OpponentSide side);
    // `status` and `periodStatus` must both allow play. A set that has not started or is complete
    // gives None, whatever `status` says.
    [[nodiscard]] static TableTennisGameControlsState TableTennis(bool isComplete,
                                                                  Api::Enums::TableTennisGameStatus status,
                                                                  Api::Enums::PeriodStatus periodStatus,
                                                                  OpponentSide servePlayer, OpponentSide side);
    // `servePlayer` matters only while a serve is awaited; during a rally both sides get Playing.
    [[nodiscard]] static VolleyballGameControlsState Volleyball(bool isComplete,
                                                                Api::Enums::VolleyballGameStatus status,
                                                                OpponentSide servePlayer, OpponentSide side);
    // Differs from Volleyball at the first serve, which has a state of its own that both sides get
    // regardless of `servePlayer`.
    [[nodiscard]] static BadmintonGameControlsState Badminton(bool isComplete, Api::Enums::BadmintonGameStatus status,
                                                              OpponentSide servePlayer, OpponentSide side);
    // `servePlayer` is the side to hit and, once the status is Playing, the side whose result is
    // awaited. The other side gets None in both phases.
    [[nodiscard]] static BilliardGameControlsState Billiard(bool isComplete, Api::Enums::BilliardGameStatus status,
                                                            OpponentSide servePlayer, OpponentSide side);

    // The state of the game's panel; the panels of the two sides take theirs from DartsTeam, which
    // has a separate enum.
    [[nodiscard]] static DartsGameControlsState DartsGame(bool isComplete, Api::Enums::DartsGameStatus status);
    // Offers Throw only while a throw is awaited, and to both sides if `servePlayer` is Unknown.
    // During the throw itself both sides get None.
    [[nodiscard]] static DartsTeamControlsState DartsTeam(bool isComplete, Api::Enums::DartsGameStatus status,
                                                          OpponentSide servePlayer, OpponentSide side);

    // The state of the game's panel. CricketTeam covers the sides and exists only in the form
    // taking plain values, so its caller supplies the batting side.
    [[nodiscard]] static CricketGameControlsState CricketGame(bool isComplete, Api::Enums::CricketGameStatus status);
    // `earningPointPlayer` is the batting side.
    [[nodiscard]] static CricketTeamControlsState CricketTeam(bool isComplete, Api::Enums::CricketGameStatus status,
                                                              OpponentSide earningPointPlayer, OpponentSide side);
    // From the configuration's decider type; no configuration counts outs.
    [[nodiscard]] static CricketRuleSet CricketRules(std::optional<Api::Enums::DeciderType> deciderType);

    // Gives Playing unless the game is complete, waits for its start or is in a timeout.
    [[nodiscard]] static RoundsGameControlsState RoundsGame(bool isComplete, Api::Enums::RoundsGameStatus status);

    // The same rules read from the game record; `side` is Home or Away.
    [[nodiscard]] static BasketballGameControlsState Basketball(const Data::BasketballGame &game, OpponentSide side);
    // Works out from the two teams' foul information whether the foul of `side` is active; a team
    // without foul information counts as having none.
    [[nodiscard]] static IceBasketballGameControlsState IceBasketball(const Data::IceBasketballGame &game,
                                                                      OpponentSide side);
    [[nodiscard]] static SoccerGameControlsState Soccer(const Data::SoccerGame &game, OpponentSide side);
    // The two flags come from the game's own configuration through the helpers below. To decide
    // them otherwise, call the overload that takes plain values.
    [[nodiscard]] static FutsalGameControlsState Futsal(const Data::FutsalGame &game, OpponentSide side);
    // Whether balls out and corner kicks are counted: as configured, and both without a configuration.
    [[nodiscard]] static bool IsOutAllowed(const Data::GameConfig *config);
    [[nodiscard]] static bool IsCornerKickAllowed(const Data::GameConfig *config);
    [[nodiscard]] static HockeyGameControlsState Hockey(const Data::HockeyGame &game);
    // Takes a futsal record, as Futsal does. The record's type does not tell the two apart, so
    // choosing the right function is up to the caller.
    [[nodiscard]] static PenaltySeriesGameControlsState PenaltySeries(const Data::FutsalGame &game, OpponentSide side);
    [[nodiscard]] static KabaddiGameControlsState Kabaddi(const Data::KabaddiGame &game, OpponentSide side);
    // Needs no side, because a win recorded for either corner takes the controls from both.
    [[nodiscard]] static BoxingGameControlsState Boxing(const Data::BoxingGame &game);
    [[nodiscard]] static TennisGameControlsState Tennis(const Data::TennisGame &game, OpponentSide side);
    [[nodiscard]] static TableTennisGameControlsState TableTennis(const Data::TableTennisGame &game, OpponentSide side);
    [[nodiscard]] static VolleyballGameControlsState Volleyball(const Data::VolleyballGame &game, OpponentSide side);
    [[nodiscard]] static BadmintonGameControlsState Badminton(const Data::BadmintonGame &game, OpponentSide side);
    [[nodiscard]] static BilliardGameControlsState Billiard(const Data::BilliardGame &game, OpponentSide side);
    [[nodiscard]] static DartsGameControlsState DartsGame(const Data::DartsGame &game);
    // Reads the same record as DartsGame, so a view with a game panel and two side panels calls
    // this once per side.
    [[nodiscard]] static DartsTeamControlsState DartsTeam(const Data::DartsGame &game, OpponentSide side);
    [[nodiscard]] static CricketGameControlsState CricketGame(const Data::CricketGame &game);
    // No configuration counts outs.
    [[nodiscard]] static CricketRuleSet CricketRules(const Data::GameConfig *config);
    [[nodiscard]] static RoundsGameControlsState RoundsGame(const Data::RoundsGame &game);
};

} // namespace Kelvane::Client::Model::GameState
