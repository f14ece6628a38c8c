/*
 * Supplies the soccer status setter and the paused flag, and builds a record from a general
 * contract after a Reset.
 */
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
    // The flags below follow from the status, so they are announced with it, and only when it
    // really changed.
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    Notify("IsStarted");
    Notify("IsPaused");
    Notify("IsBreak");
    Notify("IsPenalty");
    Notify("IsPlaying");
    Notify("IsVAR");
}

bool SoccerGame::IsPaused() const { return m_GameStatus == Status::Paused; }

} // namespace Kelvane::Client::Model::Data
