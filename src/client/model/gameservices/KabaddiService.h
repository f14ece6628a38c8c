/*
 * Declares the kabaddi commands, the clock tick and the question raised before an early break.
 * Start, pause, timeout and break calls are also reachable through the small interfaces, so a
 * caller can use them without knowing the sport; raid, point and player commands need this class
 * itself. The typed base sends the requests and copies good answers into the game record.
 */
#pragma once

#include "api/http/client/KabaddiClient.h"
#include "client/model/data/KabaddiGame.h"
#include "client/model/gameservices/GameWithTimerService.h"
#include "client/model/gameservices/IBreakGame.h"
#include "client/model/gameservices/IPeriodBreakBeforeTimeConfirmGame.h"
#include "client/model/gameservices/ITimeGame.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed kabaddi game on the "kabaddi" route; asks before a period is ended early, and its clock also counts the running raid.
class KabaddiService
    : public TypedGameService<Data::KabaddiGame, Api::Http::Client::KabaddiClient, GameWithTimerService>,
      public ITimeGame,
      public ITimeoutGame,
      public IBreakGame,
      public IPeriodBreakBeforeTimeConfirmGame
{
    Q_OBJECT

public:
    explicit KabaddiService(Data::KabaddiGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~KabaddiService() override;

    void Attack(OpponentSide side);
    void StopAttack(OpponentSide side);
    void OnePoint(OpponentSide side);
    void TwoPoint(OpponentSide side);
    void RemovePlayer(OpponentSide side);
    void RemoveAndRestorePlayer(OpponentSide side);
    void RestorePlayer(OpponentSide side);
    void RestoreAllPlayers(OpponentSide side);
    void Start() override;
    void Pause() override;
    void PauseGameTimeWithoutBlock();
    void ResumeGame() override;
    // The side is not sent.
    void Timeout(OpponentSide side) override;
    void Break(bool isConfirmed) override;
    void ResumeBreak() override;

    void OnGameTimerTick() override;

Q_SIGNALS:
    // Raised by Break(false) while the period has not ended. Nothing has been sent at that point,
    // so a receiver that wants the break must call Break(true).
    void PeriodBreakBeforeTimeEnds();
};

} // namespace Kelvane::Client::Model::GameServices
