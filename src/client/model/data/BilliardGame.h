/*
 * Declares the billiard record on the sets-and-serve base, handing it the contract type and a
 * pointer to the contract's ServeSide member, so the base can reach that member without naming the
 * sport.
 */
#pragma once

#include "client/model/data/TypedSetsAndServeGame.h"

namespace Kelvane::Client::Model::Data {

// Billiard: frames and the side to play.
class BilliardGame
    : public TypedSetsAndServeGame<BilliardGame, Api::DataContract::Response::BilliardGameContract,
                                   &Api::DataContract::Response::BilliardGameContract::ServeSide>
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::BilliardGameStatus, GameStatus, Kelvane::Api::Enums::BilliardGameStatus::Unknown)

public:
    explicit BilliardGame(QObject *parent = nullptr);
    explicit BilliardGame(const GameContract *contract, QObject *parent = nullptr);
    ~BilliardGame() override;
};

} // namespace Kelvane::Client::Model::Data
