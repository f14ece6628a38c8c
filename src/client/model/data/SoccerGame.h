/*
 * Binds the shared soccer-like record to the soccer contract and status through a template base
 * that takes this class as its argument.
 */
#pragma once

#include "client/model/data/TypedSoccerLikeGame.h"

namespace Kelvane::Client::Model::Data {

// Soccer: match statistics, shoot-out and penalty-series lists, timed removals.
class SoccerGame : public TypedSoccerLikeGame<SoccerGame, Api::DataContract::Response::SoccerGameContract>
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::SoccerGameStatus, GameStatus)

public:
    // A static constant, so the reset status is readable without an object; RoundsGame, by
    // contrast, resets to Unknown.
    static constexpr Status ResetStatus = Status::WaitForStart;

    explicit SoccerGame(QObject *parent = nullptr);
    explicit SoccerGame(const GameContract *contract, QObject *parent = nullptr);
    ~SoccerGame() override;

    void setGameStatus(Status value);

    [[nodiscard]] bool IsPaused() const override;
};

} // namespace Kelvane::Client::Model::Data
