#pragma once

#include "client/model/data/SetsAndServeGame.h"

namespace Kelvane::Client::Model::Data {

// The typed layer of the billiard and table tennis records: the sport's contract, the contract field
// that names the side to serve, and the status. TSelf declares GameStatus and its setter (moc does not
// read templates).
template <class TSelf, class TContract, Api::Enums::OpponentSide TContract::*ServeField>
class TypedSetsAndServeGame : public SetsAndServeGame
{
public:
    using Contract = TContract;
    using Status = decltype(TContract::GameStatus);

    using Game::Update;
    void Update(const Contract *contract)
    {
        if (!contract)
            return;
        Game::Update(contract);
        setServePlayer(contract->*ServeField);
        Self()->setGameStatus(contract->GameStatus);
        OnUpdated();
    }

    void Update(const TSelf *other)
    {
        if (!other)
            return;
        Game::Update(other);
        setServePlayer(other->ServePlayer());
        Self()->setGameStatus(other->GameStatus());
        OnUpdated();
    }

    void Reset() override
    {
        SetsAndServeGame::Reset();
        Self()->setGameStatus(Status::Unknown);
        OnUpdated();
    }

protected:
    using SetsAndServeGame::SetsAndServeGame;

private:
    TSelf *Self() { return static_cast<TSelf *>(this); }
};

} // namespace Kelvane::Client::Model::Data
