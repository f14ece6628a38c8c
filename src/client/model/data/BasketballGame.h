#pragma once

#include "client/model/data/BasketballFoulInfo.h"
#include "client/model/data/Game.h"

#include <chrono>

namespace Kelvane::Client::Model::Data {

// Basketball: team fouls and free-throw series of each side, removed-player counts.
class BasketballGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::BasketballGameStatus, GameStatus)
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, PenaltySide, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, PossessionSide, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(QString, SetsScore)
    Q_PROPERTY(Kelvane::Client::Model::Data::BasketballFoulInfo *Team1FoulInfo READ Team1FoulInfo CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::BasketballFoulInfo *Team2FoulInfo READ Team2FoulInfo CONSTANT)
    KELVANE_READONLY_PROPERTY(bool, IsStarted)
    KELVANE_READONLY_PROPERTY(bool, IsPaused)
    KELVANE_READONLY_PROPERTY(bool, IsFreeThrow)
    KELVANE_READONLY_PROPERTY(bool, IsFoul)
    KELVANE_READONLY_PROPERTY(bool, IsBreak)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)
    KELVANE_READONLY_PROPERTY(bool, IsPlaying)
    KELVANE_READONLY_PROPERTY(bool, IsOvertime)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingThrowIn)
    KELVANE_READONLY_PROPERTY(bool, IsRemovePlayerAllowed)
    KELVANE_PROPERTY_DECL(int, RemovedPlayersHome)
    KELVANE_READONLY_PROPERTY(bool, IsRemovePlayerAvailableHome)
    KELVANE_PROPERTY_DECL(int, RemovedPlayersAway)
    KELVANE_READONLY_PROPERTY(bool, IsRemovePlayerAvailableAway)

public:
    using Contract = Api::DataContract::Response::BasketballGameContract;
    using Status = Api::Enums::BasketballGameStatus;
    using FoulInfo = BasketballFoulInfo;

    explicit BasketballGame(QObject *parent = nullptr);
    explicit BasketballGame(const GameContract *contract, QObject *parent = nullptr);
    ~BasketballGame() override;

    using Game::Update;
    void Update(const Contract *contract);
    void Update(const BasketballGame *other);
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
    // Read afresh from the configuration; never notified under its own name.
    [[nodiscard]] bool IsRemovePlayerAllowed() const;
    [[nodiscard]] int RemovedPlayersHome() const { return m_RemovedPlayersHome; }
    void setRemovedPlayersHome(int value);
    [[nodiscard]] bool IsRemovePlayerAvailableHome() const;
    [[nodiscard]] int RemovedPlayersAway() const { return m_RemovedPlayersAway; }
    void setRemovedPlayersAway(int value);
    [[nodiscard]] bool IsRemovePlayerAvailableAway() const;

    [[nodiscard]] std::chrono::seconds PeriodDuration() const { return m_PeriodDuration; }
    [[nodiscard]] std::chrono::seconds OvertimeDuration() const { return m_OvertimeDuration; }

protected:
    void OnPeriodTypeChanged() override;

private:
    Status m_GameStatus{};
    int m_RemovedPlayersHome = 0;
    int m_RemovedPlayersAway = 0;
    FoulInfo *m_Team1FoulInfo = nullptr;
    FoulInfo *m_Team2FoulInfo = nullptr;
    std::chrono::seconds m_PeriodDuration{0};
    std::chrono::seconds m_OvertimeDuration{0};
};

} // namespace Kelvane::Client::Model::Data
