#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// Badminton: sets, serve and the short deciding set.
class BadmintonGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, ServePlayer, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(bool, IsTieBreak, false)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::BadmintonGameStatus, GameStatus)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)

public:
    using Contract = Api::DataContract::Response::BadmintonGameContract;
    using Status = Api::Enums::BadmintonGameStatus;

    explicit BadmintonGame(QObject *parent = nullptr);
    explicit BadmintonGame(const GameContract *contract, QObject *parent = nullptr);
    ~BadmintonGame() override;

    using Game::Update;
    void Update(const Contract *contract);
    void Update(const BadmintonGame *other);
    void Reset() override;

    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    void setGameStatus(Status value);
    [[nodiscard]] bool IsTimeout() const { return m_GameStatus == Status::Timeout; }

protected:
    bool TryParseScore(const QString &score, QString &home, QString &away) override;
    bool TryParseMatchScore(const QString &score, QString &home, QString &away) override;
    bool TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away) override;

private:
    Status m_GameStatus{};
};

} // namespace Kelvane::Client::Model::Data
