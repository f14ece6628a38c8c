#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// Billiard: frames and the side to play.
class BilliardGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, ServePlayer, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(Kelvane::Api::Enums::BilliardGameStatus, GameStatus, Kelvane::Api::Enums::BilliardGameStatus::Unknown)

public:
    using Contract = Api::DataContract::Response::BilliardGameContract;

    explicit BilliardGame(QObject *parent = nullptr);
    explicit BilliardGame(const GameContract *contract, QObject *parent = nullptr);
    ~BilliardGame() override;

    using Game::Update;
    void Update(const Contract *contract);
    void Update(const BilliardGame *other);
    void Reset() override;

protected:
    bool TryParseScore(const QString &score, QString &home, QString &away) override;
    bool TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away) override;
};

} // namespace Kelvane::Client::Model::Data
