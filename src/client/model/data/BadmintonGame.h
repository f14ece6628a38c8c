/*
 * Declares the badminton record as a thin layer: the typed base receives this class and its
 * contract as template arguments, so only the sport's property declarations and the constructors
 * remain here.
 */
#pragma once

#include "client/model/data/TypedVolleyballLikeGame.h"

namespace Kelvane::Client::Model::Data {

// Badminton: sets, serve and the short deciding set.
class BadmintonGame : public TypedVolleyballLikeGame<BadmintonGame, Api::DataContract::Response::BadmintonGameContract>
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::BadmintonGameStatus, GameStatus)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)

public:
    explicit BadmintonGame(QObject *parent = nullptr);
    explicit BadmintonGame(const GameContract *contract, QObject *parent = nullptr);
    ~BadmintonGame() override;
};

} // namespace Kelvane::Client::Model::Data
