/*
 * Brings the serving side, the short-set flag and the status into a volleyball-like record from a
 * contract or a record of the same sport, or sets them back to defaults. On each path Game acts
 * first, the setters follow and OnUpdated comes last. The status is stored here, and the timeout
 * flag is computed from it.
 */
#pragma once

#include "client/model/data/VolleyballLikeGame.h"

namespace Kelvane::Client::Model::Data {

// The typed layer of the volleyball-like records: the sport's contract and status. TSelf declares
// the GameStatus and IsTimeout properties (moc does not read templates).
template <class TSelf, class TContract>
class TypedVolleyballLikeGame : public VolleyballLikeGame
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
        setServePlayer(contract->ServeSide);
        // The contract's IsShortSet is what the record calls IsTieBreak.
        setIsTieBreak(contract->IsShortSet);
        setGameStatus(contract->GameStatus);
        OnUpdated();
    }

    void Update(const TSelf *other)
    {
        if (!other)
            return;
        Game::Update(other);
        setServePlayer(other->ServePlayer());
        setIsTieBreak(other->IsTieBreak());
        setGameStatus(other->GameStatus());
        OnUpdated();
    }

    void Reset() override
    {
        Game::Reset();
        setServePlayer(Api::Enums::OpponentSide::Unknown);
        setIsTieBreak(false);
        setGameStatus(Status::Unknown);
        OnUpdated();
    }

    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    void setGameStatus(Status value)
    {
        // IsTimeout is announced on each status change, even when it keeps its value, as in a move
        // between two statuses that are not Timeout.
        if (Set(m_GameStatus, value, "GameStatus"))
            Notify("IsTimeout");
    }
    [[nodiscard]] bool IsTimeout() const { return m_GameStatus == Status::Timeout; }

protected:
    using VolleyballLikeGame::VolleyballLikeGame;

private:
    Status m_GameStatus{};
};

} // namespace Kelvane::Client::Model::Data
