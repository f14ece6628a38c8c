#pragma once

#include "client/model/data/TypedVolleyballLikeGame.h"

namespace Kelvane::Client::Model::Data {

// Volleyball, beach volleyball and TeqVoly: sets, serve and the short deciding set.
class VolleyballGame : public TypedVolleyballLikeGame<VolleyballGame, Api::DataContract::Response::VolleyballGameContract>
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::VolleyballGameStatus, GameStatus)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)

public:
    explicit VolleyballGame(QObject *parent = nullptr);
    explicit VolleyballGame(const GameContract *contract, QObject *parent = nullptr);
    ~VolleyballGame() override;
};

} // namespace Kelvane::Client::Model::Data
