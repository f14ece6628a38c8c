#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// Table tennis and teqball: sets and serve.
class TableTennisGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, ServePlayer, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::TableTennisGameStatus, GameStatus)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)

public:
    using Contract = Api::DataContract::Response::TableTennisGameContract;
    using Status = Api::Enums::TableTennisGameStatus;

    explicit TableTennisGame(QObject *parent = nullptr);
    explicit TableTennisGame(const GameContract *contract, QObject *parent = nullptr);
    ~TableTennisGame() override;

    using Game::Update;
    void Update(const Contract *contract);
    void Update(const TableTennisGame *other);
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
