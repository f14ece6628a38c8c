/*
 * Starts the futsal record from reset values and announces a status change together with the flags
 * that may follow from it, the shared ones and its own timeout flag.
 */
#include "client/model/data/FutsalGame.h"

namespace Kelvane::Client::Model::Data {

FutsalGame::FutsalGame(QObject *parent)
    : TypedSoccerLikeGame(parent)
{
    FutsalGame::Reset();
}

FutsalGame::FutsalGame(const GameContract *contract, QObject *parent)
    : FutsalGame(parent)
{
    Game::Update(contract);
}

FutsalGame::~FutsalGame() = default;

void FutsalGame::setGameStatus(Status value)
{
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    Notify("IsStarted");
    Notify("IsPaused");
    Notify("IsBreak");
    Notify("IsPenalty");
    Notify("IsTimeout");
    Notify("IsPlaying");
    Notify("IsVAR");
}

// Both paused statuses count, so a switch between them leaves the flag true.
bool FutsalGame::IsPaused() const { return m_GameStatus == Status::Paused || m_GameStatus == Status::PausedWithoutBlock; }
bool FutsalGame::IsTimeout() const { return m_GameStatus == Status::Timeout; }

} // namespace Kelvane::Client::Model::Data
