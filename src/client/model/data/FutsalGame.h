#pragma once

#include "client/model/data/TypedSoccerLikeGame.h"

namespace Kelvane::Client::Model::Data {

// Futsal, handball and the shoot-out sports: the soccer record with its own statuses.
class FutsalGame : public TypedSoccerLikeGame<FutsalGame, Api::DataContract::Response::FutsalGameContract>
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::FutsalGameStatus, GameStatus)
    KELVANE_READONLY_PROPERTY(bool, IsStarted)
    KELVANE_READONLY_PROPERTY(bool, IsPaused)
    KELVANE_READONLY_PROPERTY(bool, IsBreak)
    KELVANE_READONLY_PROPERTY(bool, IsPenalty)
    KELVANE_READONLY_PROPERTY(bool, IsPlaying)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)

public:
    static constexpr Status ResetStatus = Status::Unknown;

    explicit FutsalGame(QObject *parent = nullptr);
    explicit FutsalGame(const GameContract *contract, QObject *parent = nullptr);
    ~FutsalGame() override;

    void setGameStatus(Status value);

    [[nodiscard]] bool IsStarted() const;
    [[nodiscard]] bool IsPaused() const;
    [[nodiscard]] bool IsBreak() const;
    [[nodiscard]] bool IsPenalty() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsTimeout() const;
};

} // namespace Kelvane::Client::Model::Data
