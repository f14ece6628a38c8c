#pragma once

#include "client/model/data/TypedSoccerLikeGame.h"

namespace Kelvane::Client::Model::Data {

// Futsal, handball and the shoot-out sports: the soccer record with its own statuses.
class FutsalGame : public TypedSoccerLikeGame<FutsalGame, Api::DataContract::Response::FutsalGameContract>
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::FutsalGameStatus, GameStatus)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)

public:
    static constexpr Status ResetStatus = Status::Unknown;

    explicit FutsalGame(QObject *parent = nullptr);
    explicit FutsalGame(const GameContract *contract, QObject *parent = nullptr);
    ~FutsalGame() override;

    void setGameStatus(Status value);

    [[nodiscard]] bool IsPaused() const override;
    [[nodiscard]] bool IsTimeout() const;
};

} // namespace Kelvane::Client::Model::Data
