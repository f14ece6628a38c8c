/*
 * Brings the bout's status and both boxers' outcomes into the record from a contract, from another
 * record or by a reset. Each path runs the base part first, then the three setters, which also
 * announce the flags computed from their values, and ends with OnUpdated when everything is in
 * place.
 */
#include "client/model/data/BoxingGame.h"

namespace Kelvane::Client::Model::Data {


BoxingGame::BoxingGame(QObject *parent)
    : Game(parent)
{
    BoxingGame::Reset();
}

BoxingGame::BoxingGame(const GameContract *contract, QObject *parent)
    : BoxingGame(parent)
{
    Game::Update(contract);
}

BoxingGame::~BoxingGame() = default;

void BoxingGame::setGameStatus(Status value)
{
    // An unchanged status ends here, so a repeated answer announces none of the five flags.
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    Notify("IsStarted");
    Notify("IsPause");
    Notify("IsBreak");
    Notify("IsTimeout");
    Notify("IsPlaying");
}

void BoxingGame::setWinState1(WinType value)
{
    if (Set(m_WinState1, value, "WinState1"))
        Notify("IsPlayer1Win");
}

void BoxingGame::setWinState2(WinType value)
{
    if (Set(m_WinState2, value, "WinState2"))
        Notify("IsPlayer2Win");
}

bool BoxingGame::IsPlaying() const
{
    switch (m_GameStatus) {
    case Status::Unknown:
    case Status::Break:
    case Status::Pause:
    case Status::Timeout:
        return false;
    // Every status not listed above counts as running, so a new idle status must be added to the
    // list or it reads as playing.
    default:
        // The base status has the last word: a bout still in a running status is not playing once
        // the game is complete.
        return Game::Status() != Api::Enums::GameStatus::Complete;
    }
}

bool BoxingGame::IsWin(WinType state)
{
    // Any other outcome, Unknown included, is no win.
    return state == WinType::Points || state == WinType::KnockOut || state == WinType::Technical;
}

void BoxingGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    setGameStatus(contract->GameStatus);
    setWinState1(contract->WinState1);
    setWinState2(contract->WinState2);
    OnUpdated();
}

void BoxingGame::Update(const BoxingGame *other)
{
    if (!other)
        return;
    Game::Update(other);
    setGameStatus(other->m_GameStatus);
    setWinState1(other->m_WinState1);
    setWinState2(other->m_WinState2);
    OnUpdated();
}

void BoxingGame::Reset()
{
    Game::Reset();
    setGameStatus(Status::Unknown);
    setWinState1(WinType::Unknown);
    setWinState2(WinType::Unknown);
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
