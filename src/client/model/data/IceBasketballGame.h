#pragma once

#include "client/model/data/IceBasketballFoulInfo.h"
#include "client/model/data/Game.h"

#include <chrono>

namespace Kelvane::Client::Model::Data {

// Ice basketball: the basketball record without removed players.
class IceBasketballGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::IceBasketballGameStatus, GameStatus)
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, PenaltySide, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, PossessionSide, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(QString, SetsScore)
    Q_PROPERTY(Kelvane::Client::Model::Data::IceBasketballFoulInfo *Team1FoulInfo READ Team1FoulInfo CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::IceBasketballFoulInfo *Team2FoulInfo READ Team2FoulInfo CONSTANT)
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
    using Contract = Api::DataContract::Response::IceBasketballGameContract;
    using Status = Api::Enums::IceBasketballGameStatus;
    using FoulInfo = IceBasketballFoulInfo;

    explicit IceBasketballGame(QObject *parent = nullptr);
    explicit IceBasketballGame(const GameContract *contract, QObject *parent = nullptr);
    ~IceBasketballGame() override;

    using Game::Update;
    void Update(const Contract *contract);
    void Update(const IceBasketballGame *other);
    void Reset() override;
    void TickGameTimer();

    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    void setGameStatus(Status value);
    [[nodiscard]] FoulInfo *Team1FoulInfo() const { return m_Team1FoulInfo; }
    [[nodiscard]] FoulInfo *Team2FoulInfo() const { return m_Team2FoulInfo; }

    [[nodiscard]] bool IsStarted() const;
    [[nodiscard]] bool IsPaused() const;
    [[nodiscard]] bool IsFreeThrow() const;
    [[nodiscard]] bool IsFoul() const;
    [[nodiscard]] bool IsBreak() const;
    [[nodiscard]] bool IsTimeout() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsOvertime() const;
    [[nodiscard]] bool IsWaitingThrowIn() const;

    [[nodiscard]] std::chrono::seconds PeriodDuration() const { return m_PeriodDuration; }
    [[nodiscard]] std::chrono::seconds OvertimeDuration() const { return m_OvertimeDuration; }

protected:
    void OnPeriodTypeChanged() override;

private:
    Status m_GameStatus{};
    FoulInfo *m_Team1FoulInfo = nullptr;
    FoulInfo *m_Team2FoulInfo = nullptr;
    std::chrono::seconds m_PeriodDuration{0};
    std::chrono::seconds m_OvertimeDuration{0};
};

} // namespace Kelvane::Client::Model::Data
