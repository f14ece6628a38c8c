/*
 * Sends the commands of a basketball-like game to its client and moves the game's clock on timer
 * ticks. Commands for a side go through RunForSide with a name and a request to make, and most
 * others are sent directly. Ending a period may first raise a question, and a time edit goes
 * through SendOnce. Points and free throws share helpers that take the number to send.
 */
#pragma once

#include "client/model/gameservices/GameWithTimerService.h"
#include "client/model/gameservices/IBreakGame.h"
#include "client/model/gameservices/IFoulGame.h"
#include "client/model/gameservices/IOvertimeGame.h"
#include "client/model/gameservices/IPossessionGame.h"
#include "client/model/gameservices/ITimeGame.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// The commands and the clock that the basketball and ice basketball services share; asks before a
// period is ended early. The sport's class declares the PeriodBreakBeforeTimeEnds signal, which
// cannot live in a template, and raises it from OnPeriodBreakBeforeTimeEnds.
template <class TGame, class TClient>
class BasketballLikeService
    : public TypedGameService<TGame, TClient, GameWithTimerService>,
      public ITimeoutGame,
      public IFoulGame,
      public IPossessionGame,
      public IBreakGame,
      public IOvertimeGame,
      public ITimeGame
{
    using Base = TypedGameService<TGame, TClient, GameWithTimerService>;

public:
    using OpponentSide = Api::Enums::OpponentSide;

    // The base class depends on the template parameters, so its members are found only through
    // this->.
    void Start() override { this->Send(this->API()->Start(this->GameID())); }

    void Pause() override { this->Send(this->API()->Pause(this->GameID())); }

    void PauseGameTimeWithoutBlock() { this->Send(this->API()->PauseGameTimeWithoutBlock(this->GameID())); }

    void ResumeGame() override { this->Send(this->API()->Resume(this->GameID())); }

    void Timeout(OpponentSide side) override
    {
        // The lambda captures `side` by reference, so it may be called only while this method is
        // still running. The other commands for a side follow the same rule.
        this->RunForSide(side, "Timeout", [&] { return this->API()->Timeout(this->GameID(), side); });
    }

    // The number given here is what the request carries: TwoPoint ends in Goal with the game's ID,
    // the side and 2.
    void OnePoint(OpponentSide side) { SendPoints(side, "OnePoint", 1); }
    void TwoPoint(OpponentSide side) { SendPoints(side, "TwoPoint", 2); }
    void ThreePoint(OpponentSide side) { SendPoints(side, "ThreePoint", 3); }

    void Foul(OpponentSide side) override
    {
        this->RunForSide(side, "Foul", [&] { return this->API()->Foul(this->GameID(), side); });
    }

    void AddTeamFoul(OpponentSide side)
    {
        this->RunForSide(side, "AddTeamFoul", [&] { return this->API()->AddTeamFoul(this->GameID(), side); });
    }

    void BackInGame(OpponentSide side)
    {
        // Sends ResumeAfterFoul, which needs a side, whereas ResumeGame resumes without one.
        this->RunForSide(side, "BackInGame", [&] { return this->API()->ResumeAfterFoul(this->GameID(), side); });
    }

    // These send only how many throws the side gets, from 1 to 3. How a throw ended is a separate
    // request, made by PointFreeThrow or MissFreeThrow.
    void OneFreeThrow(OpponentSide side) { SendFreeThrowCount(side, "OneFreeThrow", 1); }
    void TwoFreeThrow(OpponentSide side) { SendFreeThrowCount(side, "TwoFreeThrow", 2); }
    void ThreeFreeThrow(OpponentSide side) { SendFreeThrowCount(side, "ThreeFreeThrow", 3); }

    // The outcome travels as a number: 1 for a throw that scored, 0 for a miss.
    void PointFreeThrow(OpponentSide side) { SendFreeThrowResult(side, "PointFreeThrow", 1); }
    void MissFreeThrow(OpponentSide side) { SendFreeThrowResult(side, "MissFreeThrow", 0); }

    void Possession(OpponentSide side) override
    {
        this->RunForSide(side, "Possession", [&] { return this->API()->Possession(this->GameID(), side); });
    }

    void Break(bool isConfirmed) override
    {
        // The question is raised only if the call is unconfirmed, a game is present and its period
        // has not ended. Break(true) skips the test, so that is the call to make once the user
        // agrees. Without a game there is no period to check, and the request goes out.
        if (!isConfirmed && this->Game() && !this->Game()->IsPeriodEnded()) {
            OnPeriodBreakBeforeTimeEnds();
            return;
        }
        this->Send(this->API()->Break(this->GameID()));
    }

    void ResumeBreak() override { this->Send(this->API()->ResumeBreak(this->GameID())); }

    void StartOvertime() override { this->Send(this->API()->StartOvertime(this->GameID())); }

    void EditGameTime(int time)
    {
        // The time is captured by value, so the lambda does not depend on this call's argument
        // still being there when SendOnce runs it.
        this->SendOnce(GameService::OnceCommand::TimeChange, [this, time] { return this->API()->EditGameTime(this->GameID(), time); });
    }

    void OnGameTimerTick() override
    {
        auto *game = this->Game();
        // Without a game there is no clock to move, so the tick does nothing.
        if (!game)
            return;
        // The limit follows the phase: with a period of 600 and an overtime of 300, TickUntil gets
        // 600 in normal play and 300 once IsOvertime is true. The step itself is handed over as a
        // lambda, so TickUntil decides whether the clock moves.
        this->TickUntil(game->Time(), game->IsOvertime() ? game->OvertimeDuration() : game->PeriodDuration(),
                        [game] { game->TickGameTimer(); });
    }

protected:
    BasketballLikeService(TGame *game, ChatService *chat, QObject *parent)
        : Base(game, chat, parent)
    {
    }

    // A period end asked for before its time has run out, not confirmed yet: nothing was sent.
    virtual void OnPeriodBreakBeforeTimeEnds() = 0;

    // A basket of `point` points for the side.
    void SendPoints(OpponentSide side, const char *command, int point)
    {
        // `command` only names the call for RunForSide; the value of the basket comes from `point`
        // alone, so the two must be kept in step by the callers.
        this->RunForSide(side, command, [&] { return this->API()->Goal(this->GameID(), side, point); });
    }

private:
    void SendFreeThrowCount(OpponentSide side, const char *command, int count)
    {
        // The count goes out together with the side, so one request tells both who throws and how
        // often.
        this->RunForSide(side, command, [&] { return this->API()->SetFreeThrowCount(this->GameID(), side, count); });
    }

    void SendFreeThrowResult(OpponentSide side, const char *command, int result)
    {
        this->RunForSide(side, command, [&] { return this->API()->FreeThrowResult(this->GameID(), side, result); });
    }
};

} // namespace Kelvane::Client::Model::GameServices
