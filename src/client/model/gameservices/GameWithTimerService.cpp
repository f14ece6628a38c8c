/*
 * Runs the one-second clock beside the polling of GameService. A take-over and an IsPlayTime
 * notice both end in HandleGameTimer, which reads the record's current value rather than relying
 * on what the event said.
 */
#include "client/model/gameservices/GameWithTimerService.h"

#include "platform/DispatcherTimer.h"

namespace Kelvane::Client::Model::GameServices {

GameWithTimerService::GameWithTimerService(Data::Game *game, ChatService *chat, QObject *parent)
    : GameService(game, chat, parent)
{
    m_gameTimer = Platform::DispatcherTimer::Create(std::chrono::seconds(1), this);
    connect(m_gameTimer, &Platform::DispatcherTimer::Tick, this, &GameWithTimerService::OnGameTimerTick);
}

GameWithTimerService::~GameWithTimerService() = default;

void GameWithTimerService::HandleGameTimer()
{
    if (m_game && m_game->IsPlayTime())
        StartGameTimer();
    else
        StopGameTimer();
}

void GameWithTimerService::StopUpdates()
{
    GameService::StopUpdates();
    // The base has cut the watch by now, so a later IsPlayTime notice cannot start the clock
    // again.
    StopGameTimer();
}

void GameWithTimerService::OnTakenOver()
{
    HandleGameTimer();
}

void GameWithTimerService::Game_PropertyChanged(const QString &name)
{
    // The base handles ChatID, so it must see the notice whatever its name.
    GameService::Game_PropertyChanged(name);
    if (name == QLatin1String("IsPlayTime"))
        HandleGameTimer();
}

void GameWithTimerService::StartGameTimer()
{
    // A running clock keeps its rhythm: another "on" must not restart the wait for the next second.
    if (!m_gameTimer->IsEnabled())
        m_gameTimer->Start();
}

void GameWithTimerService::StopGameTimer()
{
    m_gameTimer->Stop();
}

} // namespace Kelvane::Client::Model::GameServices
