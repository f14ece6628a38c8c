#pragma once

#include "client/model/data/Game.h"

#include <chrono>

namespace Kelvane::Client::Model::Data {

// What the basketball and ice basketball records share: possession and penalty sides, the period
// lengths and the flags read from the game status. The status itself, its contract and the teams'
// foul records are typed by each sport (TypedBasketballLikeGame).
class BasketballLikeGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, PenaltySide, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, PossessionSide, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(QString, SetsScore)
    KELVANE_READONLY_PROPERTY(bool, IsStarted)
    KELVANE_READONLY_PROPERTY(bool, IsPaused)
    KELVANE_READONLY_PROPERTY(bool, IsFreeThrow)
    KELVANE_READONLY_PROPERTY(bool, IsFoul)
    KELVANE_READONLY_PROPERTY(bool, IsBreak)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)
    KELVANE_READONLY_PROPERTY(bool, IsPlaying)
    KELVANE_READONLY_PROPERTY(bool, IsOvertime)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingThrowIn)

public:
    ~BasketballLikeGame() override;

    void TickGameTimer();

    [[nodiscard]] virtual bool IsStarted() const = 0;
    [[nodiscard]] virtual bool IsPaused() const = 0;
    [[nodiscard]] virtual bool IsFreeThrow() const = 0;
    [[nodiscard]] virtual bool IsFoul() const = 0;
    [[nodiscard]] virtual bool IsBreak() const = 0;
    [[nodiscard]] virtual bool IsTimeout() const = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    [[nodiscard]] bool IsOvertime() const;
    [[nodiscard]] virtual bool IsWaitingThrowIn() const = 0;

    [[nodiscard]] std::chrono::seconds PeriodDuration() const { return m_PeriodDuration; }
    [[nodiscard]] std::chrono::seconds OvertimeDuration() const { return m_OvertimeDuration; }

protected:
    explicit BasketballLikeGame(QObject *parent);

    void OnPeriodTypeChanged() override;
    // The flags that follow a change of the game status, in the order they are announced.
    void NotifyStatusFlags();

    // An answer without a configuration keeps the lengths that the last one gave.
    void UpdateLengths(const Api::DataContract::Response::GameContract &contract);
    void ResetLengths();

private:
    std::chrono::seconds m_PeriodDuration{0};
    std::chrono::seconds m_OvertimeDuration{0};
};

} // namespace Kelvane::Client::Model::Data
