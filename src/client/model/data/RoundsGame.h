/*
 * Extends Game with a status, a number of rounds and two flags computed from the status on
 * reading, and overrides the parsing of the score text for rounds.
 */
#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// A game played in rounds (maps): the rounds it can last and the rounds' history.
class RoundsGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::RoundsGameStatus, GameStatus)
    KELVANE_PROPERTY(int, TotalRounds, 0)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingForStart)

public:
    using Contract = Api::DataContract::Response::RoundsGameContract;
    using Status = Api::Enums::RoundsGameStatus;

    explicit RoundsGame(QObject *parent = nullptr);
    explicit RoundsGame(const GameContract *contract, QObject *parent = nullptr);
    ~RoundsGame() override;

    using Game::Update;
    // The using line above keeps Game's overloads callable; without it these two would hide them.
    void Update(const Contract *contract);
    void Update(const RoundsGame *other);
    void Reset() override;

    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    // A new status also has to announce IsTimeout and IsWaitingForStart, which a plain setter
    // would not do.
    void setGameStatus(Status value);
    [[nodiscard]] bool IsTimeout() const { return m_GameStatus == Status::Timeout; }
    [[nodiscard]] bool IsWaitingForStart() const { return m_GameStatus == Status::WaitForStart; }

protected:
    bool TryParseAdditionalInfo(const QString &score, QString &info) override;
    bool TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away) override;

private:
    // Zero-valued until the constructor's Reset sets Unknown.
    Status m_GameStatus{};
};

} // namespace Kelvane::Client::Model::Data
