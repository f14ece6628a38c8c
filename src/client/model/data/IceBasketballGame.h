/*
 * Binds the shared basketball-like record to ice basketball by giving the template this class, its
 * contract and its foul info type. The Qt properties with sport-specific types are declared here,
 * because moc does not support Q_OBJECT in class templates.
 */
#pragma once

#include "client/model/data/IceBasketballFoulInfo.h"
#include "client/model/data/TypedBasketballLikeGame.h"

namespace Kelvane::Client::Model::Data {

// Ice basketball: the basketball record without removed players.
class IceBasketballGame
    : public TypedBasketballLikeGame<IceBasketballGame, Api::DataContract::Response::IceBasketballGameContract,
                                     IceBasketballFoulInfo>
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::IceBasketballGameStatus, GameStatus)
    Q_PROPERTY(Kelvane::Client::Model::Data::IceBasketballFoulInfo *Team1FoulInfo READ Team1FoulInfo CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::IceBasketballFoulInfo *Team2FoulInfo READ Team2FoulInfo CONSTANT)

public:
    explicit IceBasketballGame(QObject *parent = nullptr);
    // Delegates to the first constructor, so the contract is applied to a reset record.
    explicit IceBasketballGame(const GameContract *contract, QObject *parent = nullptr);
    ~IceBasketballGame() override;
};

} // namespace Kelvane::Client::Model::Data
