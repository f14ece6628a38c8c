#pragma once

#include "client/model/gameservices/GameService.h"

#include <limits>

namespace Kelvane::Client::Model::GameServices {

// A game service with a one-second game clock that runs while the record's play time is on.
// The sport supplies the tick (its own limit and what one second changes).
class GameWithTimerService : public GameService
{
    Q_OBJECT

public:
    ~GameWithTimerService() override;

    [[nodiscard]] Platform::DispatcherTimer *GameTimer() const { return m_gameTimer; }

    // Runs the clock while the record's play time is on, else stops it.
    virtual void HandleGameTimer();
    virtual void OnGameTimerTick() = 0;

    void StopUpdates() override;

protected:
    GameWithTimerService(Data::Game *game, ChatService *chat, QObject *parent);

    // A game taken over while already in play shows a running clock at once.
    void OnTakenOver() override;
    void Game_PropertyChanged(const QString &name) override;

    // The tick shared by the period-clock sports: at or past the limit the clock stops without
    // counting, else `tick` advances the record by one second.
    template <class Tick>
    void TickUntil(int time, std::chrono::seconds limit, Tick tick)
    {
        // A clock at the top of its range has nowhere to go either.
        if (time >= limit.count() || time == std::numeric_limits<int>::max()) {
            StopGameTimer();
            return;
        }
        tick();
    }
    void StartGameTimer();
    void StopGameTimer();

private:
    Platform::DispatcherTimer *m_gameTimer = nullptr;
};

} // namespace Kelvane::Client::Model::GameServices
