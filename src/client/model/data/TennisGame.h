/*
 * Declares the tennis record as Qt properties, some stored and some computed on read. None of the
 * read-only flags is stored: IsFault tests the fault count and the others compare the status, so
 * the setters of those two fields carry the duty to announce them. The base class gets its scores
 * through the three protected parsers.
 */
#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// Tennis, tie-break tennis and touch tennis: sets, games and points, serve, faults and warm-up.
class TennisGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, ServePlayer, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(bool, IsTieBreak, false)
    KELVANE_PROPERTY_DECL(int, Fault)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::TennisGameStatus, GameStatus)
    KELVANE_PROPERTY(int, Point1, 0)
    KELVANE_PROPERTY(int, Point2, 0)
    KELVANE_PROPERTY(int, WarmUpTime, 0)
    KELVANE_READONLY_PROPERTY(bool, IsWarmUp)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingForNextGame)
    KELVANE_READONLY_PROPERTY(bool, IsFault)
    KELVANE_READONLY_PROPERTY(bool, IsGameComplete)

public:
    using Contract = Api::DataContract::Response::TennisGameContract;
    using Status = Api::Enums::TennisGameStatus;

    // Leaves the record in its reset state; the contract constructor builds on this one.
    explicit TennisGame(QObject *parent = nullptr);
    explicit TennisGame(const GameContract *contract, QObject *parent = nullptr);
    ~TennisGame() override;
    [[nodiscard]] bool IsCountedInSets() const override { return true; }

    using Game::Update;
    // The using line above keeps the base's Update overloads callable; without it the two declared
    // here would hide them.
    void Update(const Contract *contract);
    void Update(const TennisGame *other);
    void Reset() override;
    // One second of the warm-up countdown; the service decides when it runs, so no lower bound.
    void TickGameTimer();

    [[nodiscard]] int Fault() const { return m_Fault; }
    void setFault(int value);
    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    void setGameStatus(Status value);

    [[nodiscard]] bool IsWarmUp() const { return m_GameStatus == Status::WarmUp; }
    [[nodiscard]] bool IsTimeout() const { return m_GameStatus == Status::Timeout; }
    // The status tested here is the end of a sub-period; no separate waiting status is involved.
    [[nodiscard]] bool IsWaitingForNextGame() const { return m_GameStatus == Status::SubPeriodEnd; }
    // A count of 1 or 2 gives true, and 0 gives false.
    [[nodiscard]] bool IsFault() const { return m_Fault > 0; }
    [[nodiscard]] bool IsGameComplete() const { return m_GameStatus == Status::Complete; }

protected:
    // These overrides only choose which part of the score string is read; splitting it is left to
    // the base's helpers.
    bool TryParseScore(const QString &score, QString &home, QString &away) override;
    bool TryParseMatchScore(const QString &score, QString &home, QString &away) override;
    bool TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away) override;

private:
    int m_Fault = 0;
    // Holds the zero value only until the constructor's reset sets it to Unknown.
    Status m_GameStatus{};
};

} // namespace Kelvane::Client::Model::Data
