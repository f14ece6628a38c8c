/*
 * Provides the match commands and the clock tick for services that differ in their record, client
 * and period commands. A command builds its request from the shared client and the game ID, and
 * the typed base copies a good answer into the record. Goals take a separate path, RunGoal, so
 * that a refusal as after time reaches OnGoalAfterTime instead of the error report.
 */
#pragma once

#include "client/model/gameservices/GameWithTimerService.h"
#include "client/model/gameservices/IFoulGame.h"
#include "client/model/gameservices/IGoalAfterTimeConfirmGame.h"
#include "client/model/gameservices/IPeriodBreakBeforeTimeConfirmGame.h"
#include "client/model/gameservices/IPossessionGame.h"
#include "client/model/gameservices/IRemovePlayerGame.h"
#include "client/model/gameservices/ITimeGame.h"
#include "client/model/gameservices/IVarGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// The commands and the clock that the soccer and futsal services share. The sport's class adds its
// period commands and declares the signals (PeriodBreakBeforeTimeEnds, GoalAfterTime), which cannot
// live in a template.
template <class TGame, class TClient>
class SoccerLikeService
    : public TypedGameService<TGame, TClient, GameWithTimerService>,
      public ITimeGame,
      public IFoulGame,
      public IPossessionGame,
      public IRemovePlayerGame,
      public IPeriodBreakBeforeTimeConfirmGame,
      public IGoalAfterTimeConfirmGame,
      public IVarGame
{
    using Base = TypedGameService<TGame, TClient, GameWithTimerService>;

public:
    using OpponentSide = Api::Enums::OpponentSide;

    // The base class depends on the template parameters, so its members are found only through
    // this-> or a qualified name.
    void Start() override { this->Send(this->API()->Start(this->GameID())); }

    void Pause() override { this->Send(this->API()->Pause(this->GameID())); }

    void Goal(OpponentSide side)
    {
        // RunGoal passes the side on to Run, which looks for an after-time refusal only when it
        // has one; through RunForSide the same refusal would be reported as an ordinary error.
        this->RunGoal(side, "Goal", [&] { return this->API()->Goal(this->GameID(), side); });
    }

    void ConfirmGoal(OpponentSide side) override
    {
        // The confirmed goal also carries its side, so another after-time refusal would raise the
        // question again, not an error.
        this->RunGoal(side, "ConfirmGoal", [&] { return this->API()->ConfirmGoal(this->GameID(), side); });
    }

    void Penalty(OpponentSide side)
    {
        this->RunForSide(side, "Penalty", [&] { return this->API()->Penalty(this->GameID(), side); });
    }

    void YellowCard(OpponentSide side)
    {
        this->RunForSide(side, "YellowCard", [&] { return this->API()->YellowCard(this->GameID(), side); });
    }

    void RedCard(OpponentSide side)
    {
        this->RunForSide(side, "RedCard", [&] { return this->API()->RedCard(this->GameID(), side); });
    }

    void CornerKick(OpponentSide side)
    {
        this->RunForSide(side, "CornerKick", [&] { return this->API()->CornerKick(this->GameID(), side); });
    }

    void Shot(OpponentSide side)
    {
        this->RunForSide(side, "Shot", [&] { return this->API()->Shot(this->GameID(), side); });
    }

    void ShotOnTarget(OpponentSide side)
    {
        this->RunForSide(side, "ShotOnTarget", [&] { return this->API()->ShotOnTarget(this->GameID(), side); });
    }

    void Out(OpponentSide side)
    {
        this->RunForSide(side, "Out", [&] { return this->API()->Out(this->GameID(), side); });
    }

    void Foul(OpponentSide side) override
    {
        this->RunForSide(side, "Foul", [&] { return this->API()->Foul(this->GameID(), side); });
    }

    void Possession(OpponentSide side) override
    {
        this->RunForSide(side, "Possession", [&] { return this->API()->Possession(this->GameID(), side); });
    }

    // The length travels in seconds.
    void RemovePlayer(OpponentSide side, qint32 minutes) override
    {
        // A removal of 2 minutes goes out as 2 * 60 = 120.
        this->RunForSide(side, "RemovePlayer",
                         [&] { return this->API()->RemovePlayer(this->GameID(), side, minutes * 60); });
    }

    void GoalBullit(OpponentSide side)
    {
        this->RunForSide(side, "GoalBullit", [&] { return this->API()->GoalBullit(this->GameID(), side); });
    }

    void MissBullit(OpponentSide side)
    {
        this->RunForSide(side, "MissBullit", [&] { return this->API()->MissBullit(this->GameID(), side); });
    }

    void EditGameTime(int time)
    {
        // A second edit made while the first awaits its answer is dropped, not queued: with 600 on
        // its way, 630 makes no request. The command is free again once the first request is over,
        // whether it was accepted or refused.
        this->SendOnce(GameService::OnceCommand::TimeChange, [this, time] { return this->API()->EditGameTime(this->GameID(), time); });
    }

    // The awaited task yields no result: Run reports a refusal through OnError, so the caller
    // learns only that the request is over.
    QCoro::Task<> StartVAR() override { co_await this->Run(this->API()->StartVAR(this->GameID())); }

    QCoro::Task<> StopVAR() override { co_await this->Run(this->API()->StopVAR(this->GameID())); }

    // Overrides a virtual of the service base, not of one of the interfaces listed above.
    QCoro::Task<> EnableDangerMode() override { co_await this->Run(this->API()->EnableDangerMode(this->GameID())); }

    QCoro::Task<> DisableDangerMode() override
    {
        co_await this->Run(this->API()->DisableDangerMode(this->GameID()));
    }

    void OnGameTimerTick() override
    {
        auto *game = this->Game();
        if (!game)
            return;
        // Overtime has its own length: in that period type the limit is OvertimeDuration, and in
        // any other it is PeriodDuration.
        this->TickUntil(game->Time(),
                        game->PeriodType() == Api::Enums::PeriodType::Overtime ? game->OvertimeDuration()
                                                                              : game->PeriodDuration(),
                        [game] { game->TickGameTimer(); });
    }

protected:
    // Protected, so the template can only serve as the base of a sport's class.
    SoccerLikeService(TGame *game, ChatService *chat, QObject *parent)
        : Base(game, chat, parent)
    {
    }
};

} // namespace Kelvane::Client::Model::GameServices
