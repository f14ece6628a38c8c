/*
 * Decides, sport by sport, which controls a panel offers, from the values passed in and with no
 * state kept between calls. The overloads that take a game record read those values from it and
 * forward them to the rule of the same name. The rules are ordered early returns: a complete game
 * gives None, then come the statuses that stop play, then the cases that depend on the side.
 * Templates in the unnamed namespace hold what several sports share, so a change to ServesNext,
 * Rally or SoccerLikeHeld reaches each sport that calls it.
 */
#include "client/model/gamestate/ControlsStates.h"

#include "client/model/data/BadmintonGame.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/BilliardGame.h"
#include "client/model/data/BoxingGame.h"
#include "client/model/data/CricketGame.h"
#include "client/model/data/DartsGame.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/GameConfig.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/model/data/KabaddiGame.h"
#include "client/model/data/RoundsGame.h"
#include "client/model/data/SoccerGame.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/data/TennisGame.h"
#include "client/model/data/VolleyballGame.h"

namespace Kelvane::Client::Model::GameState {

using namespace Api::Enums;

namespace {

// The basketball and ice basketball statuses and states share their values.
template <class State, class Status>
State BasketballFamily(bool isComplete, Status status, bool isFoulActive)
{
    // Completion wins over the status: a complete game whose status still reads Playing gives
    // None.
    if (isComplete)
        return State::None;
    // The cases are matched by enumerator name, so State and Status must both declare the names
    // used here or the instantiation does not compile.
    switch (status) {
    case Status::Playing:
        return State::Playing;
    case Status::Foul:
        // With Home's foul active, Home gets Foul and Away gets OpponentFoul. If neither side's
        // foul is active, both get OpponentFoul.
        return isFoulActive ? State::Foul : State::OpponentFoul;
    case Status::FreeThrow:
        // The free throw goes to the side whose foul is not active; the fouling side's panel stays
        // empty.
        return isFoulActive ? State::None : State::FreeThrow;
    case Status::WaitingThrowIn:
        // The reverse of the free throw: here the side with the active foul gets the state and the
        // other gets None.
        return isFoulActive ? State::WaitingThrowIn : State::None;
    case Status::Paused:
    case Status::PausedWithoutBlock:
        // Both kinds of pause give the same state, and both sides get it, since isFoulActive is
        // not consulted. Unlike in the other sports here, a pause is not None.
        return State::Pause;
    default:
        return State::None;
    }
}

// A serve is awaited from this side when it is the serving side or no side is named yet.
bool ServesNext(OpponentSide servePlayer, OpponentSide side)
{
    // Unknown matches both sides. With Home named only Home's panel passes; with Unknown the
    // panels of Home and Away both do.
    return servePlayer == OpponentSide::Unknown || servePlayer == side;
}

// Whether a serve (a throw, a hit) is awaited: the first one or the next.
template <class Status>
bool AwaitsServe(Status status)
{
    // Status must declare both enumerators. Badminton does not call this, because its first serve
    // has a state of its own.
    return status == Status::WaitingForFirstServe || status == Status::WaitingForServe;
}

// The rally sports' last rule: play runs until a serve is awaited; then the side to serve serves
// and the other is in `other`.
template <class State>
State Rally(bool awaitsServe, OpponentSide servePlayer, OpponentSide side, State other)
{
    // Whatever status the caller has not filtered out counts as play here, so callers must return
    // None for their idle statuses beforehand.
    if (!awaitsServe)
        return State::Playing;
    // `other` is Timeout for table tennis and WaitingForServe for volleyball and badminton. With
    // Away to serve, Home gets `other`; with Unknown both sides get Serve.
    return ServesNext(servePlayer, side) ? State::Serve : other;
}

// Whether a futsal or hockey clock stands still: before the start, paused, at a break or a timeout.
template <class Status>
bool IsStopped(Status status)
{
    // Penalty is not listed, so a futsal penalty goes on to the sport's own rules. A status added
    // to the enum counts as running until it is listed here.
    switch (status) {
    case Status::WaitForStart:
    case Status::Paused:
    case Status::PausedWithoutBlock:
    case Status::Break:
    case Status::Timeout:
        return true;
    default:
        return false;
    }
}

// The soccer-like pages' first rules: no buttons while the game is complete, stands still or is
// under video review; the shoot-out after the game has `shootOut`. Empty when the sport's own
// rules decide.
template <class State>
std::optional<State> SoccerLikeHeld(bool isComplete, bool isStopped, bool isVAR, PeriodType periodType, State shootOut)
{
    // Tested before the period, so a shoot-out that is paused or under video review gives None and
    // not `shootOut`.
    if (isComplete || isStopped || isVAR)
        return State::None;
    // Neither the panel's side nor the penalty side is known here, so both panels get the
    // shoot-out state.
    if (periodType == PeriodType::Penalty)
        return shootOut;
    // Empty is not the same as State::None: None is a final answer, while empty hands the decision
    // back to the caller.
    return std::nullopt;
}

} // namespace

BasketballGameControlsState ControlsStates::Basketball(bool isComplete, BasketballGameStatus status, bool isFoulActive)
{
    // State appears only in the return type and cannot be deduced, so it is named; Status is
    // deduced from the argument.
    return BasketballFamily<BasketballGameControlsState>(isComplete, status, isFoulActive);
}

IceBasketballGameControlsState ControlsStates::IceBasketball(bool isComplete, IceBasketballGameStatus status,
                                                             bool isFoulActive)
{
    return BasketballFamily<IceBasketballGameControlsState>(isComplete, status, isFoulActive);
}

SoccerGameControlsState ControlsStates::Soccer(bool isComplete, SoccerGameStatus status, PeriodType periodType,
                                               bool isVAR, OpponentSide penaltySide, OpponentSide side)
{
    using State = SoccerGameControlsState;
    // Soccer lists its own three stopped statuses. IsStopped would compile only if
    // SoccerGameStatus also declared PausedWithoutBlock and Timeout.
    const bool stopped = status == SoccerGameStatus::WaitForStart || status == SoccerGameStatus::Paused
        || status == SoccerGameStatus::Break;
    // The condition asks whether the optional holds a value, not which one. A held None is
    // therefore returned as well and does not fall through to the rules below.
    if (const auto held = SoccerLikeHeld(isComplete, stopped, isVAR, periodType, State::WaitingAfterGamePenaltyResult))
        return *held;
    if (status == SoccerGameStatus::Playing)
        return State::Playing;
    // The after-game shoot-out has already returned above, so this is a penalty during the game.
    // With penaltySide Home, Home waits for the result and Away gets None; Unknown gives None to
    // both.
    if (status == SoccerGameStatus::Penalty && penaltySide == side)
        return State::WaitingInGamePenaltyResult;
    return State::None;
}

// Keeps Soccer's order of rules, but splits Playing into four states according to which of balls
// out and corner kicks are allowed.
FutsalGameControlsState ControlsStates::Futsal(bool isComplete, FutsalGameStatus status, PeriodType periodType,
                                               bool isVAR, OpponentSide penaltySide, OpponentSide side,
                                               bool isOutAllowed, bool isCornerKickAllowed)
{
    using State = FutsalGameControlsState;
    if (const auto held = SoccerLikeHeld(isComplete, IsStopped(status), isVAR, periodType,
                                         State::WaitingAfterGamePenaltyResult))
        return *held;
    if (status == FutsalGameStatus::Playing) {
        // The case with both flags off has to come first. With both false, the next test alone
        // would return PlayingWithoutOut and lose the corner kick restriction.
        if (!isOutAllowed && !isCornerKickAllowed)
            return State::PlayingWithoutOutAndCornerKick;
        if (!isOutAllowed)
            return State::PlayingWithoutOut;
        if (!isCornerKickAllowed)
            return State::PlayingWithoutCornerKick;
        return State::Playing;
    }
    if (status == FutsalGameStatus::Penalty && penaltySide == side)
        return State::WaitingInGamePenaltyResult;
    return State::None;
}

// There is no branch for a penalty during the game: once the shared rules have passed, any status
// other than Playing gives None.
HockeyGameControlsState ControlsStates::Hockey(bool isComplete, HockeyGameStatus status, PeriodType periodType,
                                               bool isVAR)
{
    using State = HockeyGameControlsState;
    if (const auto held = SoccerLikeHeld(isComplete, IsStopped(status), isVAR, periodType,
                                         State::WaitingAfterGameBullitResult))
        return *held;
    if (status == HockeyGameStatus::Playing)
        return State::Playing;
    return State::None;
}

// Shares the futsal status type but not the futsal rules. Period and video review play no part,
// and only the status Playing can lead to a state other than None.
PenaltySeriesGameControlsState ControlsStates::PenaltySeries(bool isComplete, FutsalGameStatus status,
                                                             OpponentSide penaltySide, OpponentSide side)
{
    using State = PenaltySeriesGameControlsState;
    if (isComplete || status != FutsalGameStatus::Playing)
        return State::None;
    // Until a side is named, both panels get WaitingFirstTry. Once penaltySide is Home, Home gets
    // WaitingResult and Away gets None.
    if (penaltySide == OpponentSide::Unknown)
        return State::WaitingFirstTry;
    return penaltySide == side ? State::WaitingResult : State::None;
}

KabaddiGameControlsState ControlsStates::Kabaddi(bool isComplete, KabaddiGameStatus status, KabaddiState state,
                                                 OpponentSide attackPlayer, OpponentSide side)
{
    using State = KabaddiGameControlsState;
    if (isComplete)
        return State::None;
    // The status can only rule controls out. What passes this switch is decided by the attack
    // state in the next one, so a timeout during an attack still gives None.
    switch (status) {
    case KabaddiGameStatus::WaitingForStart:
    case KabaddiGameStatus::Timeout:
    case KabaddiGameStatus::Pause:
    case KabaddiGameStatus::PauseWithoutBlock:
    case KabaddiGameStatus::Break:
        return State::None;
    default:
        break;
    }
    switch (state) {
    case KabaddiState::WaitingForFirstAttack:
        // With no attacking side named yet, both panels get WaitingAttack.
        return ServesNext(attackPlayer, side) ? State::WaitingAttack : State::None;
    case KabaddiState::WaitingForAttack:
        return ServesNext(attackPlayer, side) ? State::WaitingOpponentAttackResults : State::WaitingAttackResults;
    case KabaddiState::Attack:
        // A plain comparison and not ServesNext: once an attack runs, Unknown matches neither side
        // and both panels get None.
        return attackPlayer == side ? State::InAttack : State::None;
    default:
        return State::None;
    }
}

BoxingGameControlsState ControlsStates::Boxing(bool isComplete, BoxingGameStatus status, BoxingWinType homeWin,
                                               BoxingWinType awayWin)
{
    using State = BoxingGameControlsState;
    // A loss by knock-out is not a win of that corner.
    const auto isWin = [](BoxingWinType win) {
        return win == BoxingWinType::Points || win == BoxingWinType::KnockOut || win == BoxingWinType::Technical;
    };
    // A win in either corner removes the controls of both, even before the game is complete. For
    // example, awayWin KnockOut with the status Playing gives None.
    if (isComplete || isWin(homeWin) || isWin(awayWin))
        return State::None;
    return status == BoxingGameStatus::Playing ? State::Playing : State::None;
}

TennisGameControlsState ControlsStates::Tennis(bool isComplete, TennisGameStatus status, OpponentSide servePlayer,
                                               OpponentSide side)
{
    using State = TennisGameControlsState;
    if (isComplete)
        return State::None;
    switch (status) {
    case TennisGameStatus::Started:
        // The side is not consulted, so both panels offer the serve at Started, even if
        // servePlayer already names one of them.
        return State::Serve;
    case TennisGameStatus::Playing:
        // With Home serving, Home gets ServeResult and Away gets OpponentResult. Unknown matches
        // neither, so both get OpponentResult.
        return servePlayer == side ? State::ServeResult : State::OpponentResult;
    case TennisGameStatus::WaitingForServe:
        return ServesNext(servePlayer, side) ? State::Serve : State::None;
    default:
        return State::None;
    }
}

TableTennisGameControlsState ControlsStates::TableTennis(bool isComplete, TableTennisGameStatus status,
                                                         PeriodStatus periodStatus, OpponentSide servePlayer,
                                                         OpponentSide side)
{
    using State = TableTennisGameControlsState;
    if (isComplete)
        return State::None;
    // These statuses have to be caught before Rally, which would take End or Timeout for play in
    // progress.
    if (status == TableTennisGameStatus::Unknown || status == TableTennisGameStatus::End
        || status == TableTennisGameStatus::Timeout)
        return State::None;
    // The period is checked apart from the status, so WaitingForServe in a period that is
    // SetComplete still gives None.
    if (periodStatus == PeriodStatus::WaitingToStartGame || periodStatus == PeriodStatus::WaitingToStartSet
        || periodStatus == PeriodStatus::SetComplete)
        return State::None;
    // While a serve is awaited, the side that does not serve gets Timeout instead of a waiting
    // state.
    return Rally(AwaitsServe(status), servePlayer, side, State::Timeout);
}

VolleyballGameControlsState ControlsStates::Volleyball(bool isComplete, VolleyballGameStatus status,
                                                       OpponentSide servePlayer, OpponentSide side)
{
    using State = VolleyballGameControlsState;
    if (isComplete)
        return State::None;
    // WaitingForStart is not one of the serve statuses, so without this return Rally would answer
    // Playing before the game has begun.
    if (status == VolleyballGameStatus::Timeout || status == VolleyballGameStatus::Unknown
        || status == VolleyballGameStatus::WaitingForStart)
        return State::None;
    return Rally(AwaitsServe(status), servePlayer, side, State::WaitingForServe);
}

BadmintonGameControlsState ControlsStates::Badminton(bool isComplete, BadmintonGameStatus status,
                                                     OpponentSide servePlayer, OpponentSide side)
{
    using State = BadmintonGameControlsState;
    if (isComplete)
        return State::None;
    if (status == BadmintonGameStatus::Timeout || status == BadmintonGameStatus::Unknown)
        return State::None;
    // Returned before Rally looks at the serving side, so both panels get WaitingForFirstServe
    // even when servePlayer is already Home.
    if (status == BadmintonGameStatus::WaitingForFirstServe)
        return State::WaitingForFirstServe;
    // The first serve has been dealt with above, which leaves a single status that awaits a serve.
    return Rally(status == BadmintonGameStatus::WaitingForServe, servePlayer, side, State::WaitingForServe);
}

BilliardGameControlsState ControlsStates::Billiard(bool isComplete, BilliardGameStatus status,
                                                   OpponentSide servePlayer, OpponentSide side)
{
    using State = BilliardGameControlsState;
    if (isComplete)
        return State::None;
    // Rally does not fit here, because the side that is not to hit gets None both before the hit
    // and after it.
    if (AwaitsServe(status))
        return ServesNext(servePlayer, side) ? State::WaitingForHit : State::None;
    // After the hit the side must match exactly. With Unknown both panels get None, whereas before
    // the hit Unknown gives both of them WaitingForHit.
    if (status == BilliardGameStatus::Playing)
        return servePlayer == side ? State::WaitingForResult : State::None;
    return State::None;
}

// Speaks for the game as a whole and so does not say who throws; DartsTeam decides that for each
// side.
DartsGameControlsState ControlsStates::DartsGame(bool isComplete, DartsGameStatus status)
{
    using State = DartsGameControlsState;
    if (isComplete)
        return State::None;
    if (AwaitsServe(status))
        return State::WaitingForThrow;
    return status == DartsGameStatus::Playing ? State::Throwing : State::None;
}

// Uses the same AwaitsServe test as DartsGame, so the two agree for one record. With
// WaitingForServe and servePlayer Away, the game's panel gets WaitingForThrow, Away gets Throw and
// Home gets None.
DartsTeamControlsState ControlsStates::DartsTeam(bool isComplete, DartsGameStatus status, OpponentSide servePlayer,
                                                 OpponentSide side)
{
    // A complete game keeps the status of its last throw: nothing more is thrown.
    return !isComplete && AwaitsServe(status) && ServesNext(servePlayer, side) ? DartsTeamControlsState::Throw
                                                                               : DartsTeamControlsState::None;
}

CricketGameControlsState ControlsStates::CricketGame(bool isComplete, CricketGameStatus status)
{
    using State = CricketGameControlsState;
    if (isComplete)
        return State::None;
    switch (status) {
    case CricketGameStatus::WaitingForStart:
    case CricketGameStatus::PeriodEnd:
    case CricketGameStatus::Timeout:
        return State::None;
    case CricketGameStatus::WaitingForServe:
        return State::Serve;
    // Statuses not listed above count as play, so a new idle status needs a case of its own.
    default:
        return State::Playing;
    }
}

CricketTeamControlsState ControlsStates::CricketTeam(bool isComplete, CricketGameStatus status,
                                                     OpponentSide earningPointPlayer, OpponentSide side)
{
    using State = CricketTeamControlsState;
    // A complete game keeps the status of its last ball: no ball and no timeout follow.
    if (isComplete || status != CricketGameStatus::WaitingForServe)
        return State::None;
    // The named side waits for the ball and the other one serves. With Unknown neither side
    // matches, so both get Serve.
    return earningPointPlayer == side ? State::WaitingForServe : State::Serve;
}

// An empty optional never equals a value, so a missing decider type gives Out without a separate
// check.
CricketRuleSet ControlsStates::CricketRules(std::optional<DeciderType> deciderType)
{
    // Only the second rule set counts wickets; the default decider has no rule set of its own.
    return deciderType == DeciderType::RuleSet2 ? CricketRuleSet::Wicket : CricketRuleSet::Out;
}

RoundsGameControlsState ControlsStates::RoundsGame(bool isComplete, RoundsGameStatus status)
{
    // Names the statuses without play; any other status of an incomplete game gives Playing.
    if (isComplete || status == RoundsGameStatus::WaitForStart || status == RoundsGameStatus::Timeout)
        return RoundsGameControlsState::None;
    return RoundsGameControlsState::Playing;
}

namespace {

// Picks the foul information of the panel's side and asks whether it is active. A side other than
// Home or Away picks null, and null counts as not active, so IsActive() is not called through a
// null pointer.
template <class FoulInfo>
bool IsActive(const FoulInfo *home, const FoulInfo *away, OpponentSide side)
{
    const FoulInfo *info = side == OpponentSide::Home ? home : side == OpponentSide::Away ? away : nullptr;
    return info && info->IsActive();
}

} // namespace

BasketballGameControlsState ControlsStates::Basketball(const Data::BasketballGame &game, OpponentSide side)
{
    // Team1 is matched with Home and Team2 with Away, so the panel of Home passes on whether
    // Team1's foul is active.
    return Basketball(game.IsComplete(), game.GameStatus(),
                      IsActive(game.Team1FoulInfo(), game.Team2FoulInfo(), side));
}

IceBasketballGameControlsState ControlsStates::IceBasketball(const Data::IceBasketballGame &game, OpponentSide side)
{
    return IceBasketball(game.IsComplete(), game.GameStatus(),
                         IsActive(game.Team1FoulInfo(), game.Team2FoulInfo(), side));
}

SoccerGameControlsState ControlsStates::Soccer(const Data::SoccerGame &game, OpponentSide side)
{
    return Soccer(game.IsComplete(), game.GameStatus(), game.PeriodType(), game.IsVAR(), game.PenaltySide(), side);
}

FutsalGameControlsState ControlsStates::Futsal(const Data::FutsalGame &game, OpponentSide side)
{
    // The configuration may be null. Both helpers then return true, so a game in play gets the
    // plain Playing state.
    const Data::GameConfig *config = game.Config();
    return Futsal(game.IsComplete(), game.GameStatus(), game.PeriodType(), game.IsVAR(), game.PenaltySide(), side,
                  IsOutAllowed(config), IsCornerKickAllowed(config));
}

bool ControlsStates::IsOutAllowed(const Data::GameConfig *config)
{
    return !config || config->IsOutAllowed();
}

bool ControlsStates::IsCornerKickAllowed(const Data::GameConfig *config)
{
    return !config || config->IsCornerKickAllowed();
}

HockeyGameControlsState ControlsStates::Hockey(const Data::HockeyGame &game)
{
    return Hockey(game.IsComplete(), game.GameStatus(), game.PeriodType(), game.IsVAR());
}

// Reads the same kind of record as Futsal, so the caller has to choose which of the two rules
// applies.
PenaltySeriesGameControlsState ControlsStates::PenaltySeries(const Data::FutsalGame &game, OpponentSide side)
{
    return PenaltySeries(game.IsComplete(), game.GameStatus(), game.PenaltySide(), side);
}

KabaddiGameControlsState ControlsStates::Kabaddi(const Data::KabaddiGame &game, OpponentSide side)
{
    return Kabaddi(game.IsComplete(), game.GameStatus(), game.State(), game.AttackPlayer(), side);
}

BoxingGameControlsState ControlsStates::Boxing(const Data::BoxingGame &game)
{
    // WinState1 goes in as the home corner and WinState2 as the away corner. Boxing treats both
    // alike, so their order does not affect the result.
    return Boxing(game.IsComplete(), game.GameStatus(), game.WinState1(), game.WinState2());
}

TennisGameControlsState ControlsStates::Tennis(const Data::TennisGame &game, OpponentSide side)
{
    return Tennis(game.IsComplete(), game.GameStatus(), game.ServePlayer(), side);
}

TableTennisGameControlsState ControlsStates::TableTennis(const Data::TableTennisGame &game, OpponentSide side)
{
    return TableTennis(game.IsComplete(), game.GameStatus(), game.PeriodStatus(), game.ServePlayer(), side);
}

VolleyballGameControlsState ControlsStates::Volleyball(const Data::VolleyballGame &game, OpponentSide side)
{
    return Volleyball(game.IsComplete(), game.GameStatus(), game.ServePlayer(), side);
}

BadmintonGameControlsState ControlsStates::Badminton(const Data::BadmintonGame &game, OpponentSide side)
{
    return Badminton(game.IsComplete(), game.GameStatus(), game.ServePlayer(), side);
}

BilliardGameControlsState ControlsStates::Billiard(const Data::BilliardGame &game, OpponentSide side)
{
    return Billiard(game.IsComplete(), game.GameStatus(), game.ServePlayer(), side);
}

DartsGameControlsState ControlsStates::DartsGame(const Data::DartsGame &game)
{
    return DartsGame(game.IsComplete(), game.GameStatus());
}

DartsTeamControlsState ControlsStates::DartsTeam(const Data::DartsGame &game, OpponentSide side)
{
    return DartsTeam(game.IsComplete(), game.GameStatus(), game.ServePlayer(), side);
}

CricketGameControlsState ControlsStates::CricketGame(const Data::CricketGame &game)
{
    return CricketGame(game.IsComplete(), game.GameStatus());
}

CricketRuleSet ControlsStates::CricketRules(const Data::GameConfig *config)
{
    if (!config)
        return CricketRules(std::nullopt);
    // The configured value is cast to the enum first; whatever is not RuleSet2 then gives Out, the
    // same as no configuration.
    return CricketRules(static_cast<DeciderType>(config->DeciderType()));
}

RoundsGameControlsState ControlsStates::RoundsGame(const Data::RoundsGame &game)
{
    return RoundsGame(game.IsComplete(), game.GameStatus());
}

} // namespace Kelvane::Client::Model::GameState
