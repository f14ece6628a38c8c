/*
 * Declares a game record with two separate states, the game's status and the state of the attack,
 * each with flags computed from it. Points, player counts and the attack clock are stored beside
 * them, while the two clock texts are formatted on reading. Update loads the values, and between
 * updates TickGameTimer moves the clocks.
 */
#pragma once

#include "client/model/data/Game.h"

#include <chrono>

namespace Kelvane::Client::Model::Data {

// Kabaddi: attacks (raids) with their own clock, players on the mat, points of each side.
class KabaddiGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, AttackPlayer, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::KabaddiGameStatus, GameStatus)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::KabaddiState, State)
    KELVANE_PROPERTY(int, PlayersCountHome, 0)
    KELVANE_PROPERTY(int, PlayersCountAway, 0)
    KELVANE_PROPERTY_DECL(int, AttackTime)
    KELVANE_PROPERTY(int, PointsHome, 0)
    KELVANE_PROPERTY(int, PointsAway, 0)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingForStart)
    KELVANE_READONLY_PROPERTY(bool, IsPlaying)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)
    KELVANE_READONLY_PROPERTY(bool, IsPaused)
    KELVANE_READONLY_PROPERTY(bool, IsPeriodBreak)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingForAttackComplete)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingForResult)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingForFirstAttack)
    KELVANE_READONLY_PROPERTY(QString, GameTimeFormated)
    KELVANE_READONLY_PROPERTY(QString, AttackTimeFormatted)

public:
    using Contract = Api::DataContract::Response::KabaddiGameContract;
    using Status = Api::Enums::KabaddiGameStatus;
    using AttackState = Api::Enums::KabaddiState;

    explicit KabaddiGame(QObject *parent = nullptr);
    // Loads Game's general data and the score text only; the sport's values come with Update(const
    // Contract *).
    explicit KabaddiGame(const GameContract *contract, QObject *parent = nullptr);
    ~KabaddiGame() override;

    using Game::Update;
    // Without the using line above, the overloads here would hide Game's.
    void Update(const Contract *contract);
    void Update(const KabaddiGame *other);
    void Reset() override;
    void TickGameTimer();

    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    void setGameStatus(Status value);
    [[nodiscard]] AttackState State() const { return m_State; }
    void setState(AttackState value);
    [[nodiscard]] int AttackTime() const { return m_AttackTime; }
    void setAttackTime(int value);

    [[nodiscard]] bool IsWaitingForStart() const { return m_GameStatus == Status::WaitingForStart; }
    [[nodiscard]] bool IsPlaying() const { return m_GameStatus == Status::Playing; }
    [[nodiscard]] bool IsTimeout() const { return m_GameStatus == Status::Timeout; }
    // Both kinds of pause count, with or without block.
    [[nodiscard]] bool IsPaused() const
    {
        return m_GameStatus == Status::Pause || m_GameStatus == Status::PauseWithoutBlock;
    }
    [[nodiscard]] bool IsPeriodBreak() const { return m_GameStatus == Status::Break; }
    // This is also the state in which TickGameTimer advances the attack clock.
    [[nodiscard]] bool IsWaitingForAttackComplete() const { return m_State == AttackState::Attack; }
    // The state tested here is WaitingForAttack, although the flag speaks of a result.
    [[nodiscard]] bool IsWaitingForResult() const { return m_State == AttackState::WaitingForAttack; }
    [[nodiscard]] bool IsWaitingForFirstAttack() const { return m_State == AttackState::WaitingForFirstAttack; }
    [[nodiscard]] QString GameTimeFormated() const;
    // Time left, not the elapsed time that AttackTime() returns.
    [[nodiscard]] QString AttackTimeFormatted() const;

    [[nodiscard]] std::chrono::seconds PeriodDuration() const { return m_PeriodDuration; }

protected:
    void OnGameTimeChanged() override;
    // Returns false for any text; Update sets the scores from the points.
    bool TryParseScore(const QString &score, QString &home, QString &away) override;
    bool TryParseAdditionalInfo(const QString &score, QString &info) override;

private:
    // Value-initialised, so setGameStatus has a defined value to compare with during the
    // constructor's Reset.
    Status m_GameStatus{};
    AttackState m_State{};
    // Counts up in seconds; the time left is derived from it.
    int m_AttackTime = 0;
    // Zero after a reset; an update from a contract without a config leaves it alone.
    std::chrono::seconds m_PeriodDuration{0};
};

} // namespace Kelvane::Client::Model::Data
