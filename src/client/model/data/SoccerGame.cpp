#include "client/model/data/SoccerGame.h"

namespace Kelvane::Client::Model::Data {

SoccerGame::SoccerGame(QObject *parent)
    : TypedSoccerLikeGame(parent)
{
    SoccerGame::Reset();
}

SoccerGame::SoccerGame(const GameContract *contract, QObject *parent)
    : SoccerGame(parent)
{
    Game::Update(contract);
}

SoccerGame::~SoccerGame() = default;

void SoccerGame::setGameStatus(Status value)
{
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    Notify("IsStarted");
    Notify("IsPaused");
    Notify("IsBreak");
    Notify("IsPenalty");
    Notify("IsPlaying");
    Notify("IsVAR");
}

bool SoccerGame::IsStarted() const { return m_GameStatus != Status::WaitForStart; }
bool SoccerGame::IsPaused() const { return m_GameStatus == Status::Paused; }
bool SoccerGame::IsBreak() const { return m_GameStatus == Status::Break; }
bool SoccerGame::IsPenalty() const { return m_GameStatus == Status::Penalty; }
bool SoccerGame::IsPlaying() const { return m_GameStatus == Status::Playing; }

} // namespace Kelvane::Client::Model::Data
