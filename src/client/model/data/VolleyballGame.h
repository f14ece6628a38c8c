#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// Volleyball, beach volleyball and TeqVoly: sets, serve and the short deciding set.
class VolleyballGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, ServePlayer, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(bool, IsTieBreak, false)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::VolleyballGameStatus, GameStatus)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)

public:
    using Contract = Api::DataContract::Response::VolleyballGameContract;
    using Status = Api::Enums::VolleyballGameStatus;

    explicit VolleyballGame(QObject *parent = nullptr);
    explicit VolleyballGame(const GameContract *contract, QObject *parent = nullptr);
    ~VolleyballGame() override;

    using Game::Update;
    void Update(const Contract *contract);
    void Update(const VolleyballGame *other);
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
