#pragma once

#include "client/model/data/SoccerLikeGame.h"

namespace Kelvane::Client::Model::Data {

// The typed layer of the soccer-like records: the sport's contract and status. TSelf declares the
// GameStatus property (moc does not read templates), supplies setGameStatus with the flags it
// announces and IsPaused, and names the status of a reset record as ResetStatus.
template <class TSelf, class TContract>
class TypedSoccerLikeGame : public SoccerLikeGame
{
public:
    using Contract = TContract;
    using Status = decltype(TContract::GameStatus);

    using Game::Update;
    void Update(const Contract *contract)
    {
        if (contract)
            UpdateFromContract(*contract, [this, contract] { Self()->setGameStatus(contract->GameStatus); });
    }
    void Update(const TSelf *other)
    {
        if (other)
            UpdateFromRecord(*other, [this, other] { Self()->setGameStatus(other->GameStatus()); });
    }
    void Reset() override
    {
        ResetRecord([this] { Self()->setGameStatus(TSelf::ResetStatus); });
    }

    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }

    [[nodiscard]] bool IsStarted() const override { return m_GameStatus != Status::WaitForStart; }
    [[nodiscard]] bool IsBreak() const override { return m_GameStatus == Status::Break; }
    [[nodiscard]] bool IsPenalty() const override { return m_GameStatus == Status::Penalty; }
    [[nodiscard]] bool IsPlaying() const override { return m_GameStatus == Status::Playing; }

protected:
    using SoccerLikeGame::SoccerLikeGame;

    Status m_GameStatus{};

private:
    TSelf *Self() { return static_cast<TSelf *>(this); }
};

} // namespace Kelvane::Client::Model::Data
