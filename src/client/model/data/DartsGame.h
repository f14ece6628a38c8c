/*
 * Declares the darts record: the common fields plus the thrower, the throw counts and a status
 * with three flags read from it. A general contract fills the common part and a first score, the
 * darts contract also the rest. The base takes the match score and the history from the score text
 * through the overrides, while the scores follow from the points.
 */
#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// Darts: points left from 501, the throwing side and the throws of each side.
class DartsGame : public Game
{
    Q_OBJECT

    Q_PROPERTY(int StartPoints READ StartPoints CONSTANT)
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, ServePlayer, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::DartsGameStatus, GameStatus)
    KELVANE_PROPERTY(int, ThrowCountHome, 0)
    KELVANE_PROPERTY(int, ThrowCountAway, 0)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingForThrow)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingForFirstThrow)
    KELVANE_READONLY_PROPERTY(bool, IsThrowing)

public:
    using Contract = Api::DataContract::Response::DartsGameContract;
    using Status = Api::Enums::DartsGameStatus;

    explicit DartsGame(QObject *parent = nullptr);
    explicit DartsGame(const GameContract *contract, QObject *parent = nullptr);
    ~DartsGame() override;
    [[nodiscard]] bool IsCountedInSets() const override { return true; }

    using Game::Update;
    // A pointer of the general contract type goes to the base overload instead, without touching
    // the status or the throw counts.
    void Update(const Contract *contract);
    // The board's copy from the managed record (the name is the one the boards call).
    void Udpate(const DartsGame *other);
    void Reset() override;

    [[nodiscard]] int StartPoints() const { return m_StartPoints; }
    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    // Also announces the three flags when the status really changes.
    void setGameStatus(Status value);
    // The status names speak of serves; here they stand for throws.
    [[nodiscard]] bool IsWaitingForThrow() const { return m_GameStatus == Status::WaitingForServe; }
    [[nodiscard]] bool IsWaitingForFirstThrow() const { return m_GameStatus == Status::WaitingForFirstServe; }
    [[nodiscard]] bool IsThrowing() const { return m_GameStatus == Status::Playing; }

protected:
    bool TryParseScore(const QString &score, QString &home, QString &away) override;
    bool TryParseMatchScore(const QString &score, QString &home, QString &away) override;
    bool TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away) override;

private:
    // Fixed for the object's life, which is why the property needs no change signal.
    const int m_StartPoints = 501;
    Status m_GameStatus{};
};

} // namespace Kelvane::Client::Model::Data
