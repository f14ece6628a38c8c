/*
 * Declares a game record that adds a status, two shoot-out lists and two removal lists to Game and
 * derives flags and player counts. Status flags follow m_GameStatus, the overtime and bullits
 * flags follow Game's period type, and the counts follow the sizes of the removal lists. Update
 * loads the state, TickGameTimer moves it on by a second between updates, and Reset returns the
 * lists and status to their starting state.
 */
#pragma once

#include "client/model/data/Game.h"
#include "client/model/data/RecordListModel.h"

#include <chrono>

namespace Kelvane::Client::Model::Data {

// Only pointers to lists of these types are needed here, so the header does not include their
// definitions.
class PenaltyResult;
class RemovedPlayer;

// Hockey: shoot-out lists, timed removals with their countdown, players on the ice.
class HockeyGame : public Game
{
    Q_OBJECT

    Q_PROPERTY(int TeamSize READ TeamSize CONSTANT)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::HockeyGameStatus, GameStatus)
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, PossessionSide, Kelvane::Api::Enums::OpponentSide::Unknown)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *BullitsHome READ BullitsHomeModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *BullitsAway READ BullitsAwayModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *RemovedPlayersHome READ RemovedPlayersHomeModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *RemovedPlayersAway READ RemovedPlayersAwayModel CONSTANT)
    KELVANE_PROPERTY(QString, MinRemovedPlayerHome, QStringLiteral(""))
    KELVANE_PROPERTY(QString, MinRemovedPlayerAway, QStringLiteral(""))
    KELVANE_READONLY_PROPERTY(int, PlayersCountHome)
    KELVANE_READONLY_PROPERTY(int, PlayersCountAway)
    KELVANE_READONLY_PROPERTY(bool, IsStarted)
    KELVANE_READONLY_PROPERTY(bool, IsPaused)
    KELVANE_READONLY_PROPERTY(bool, IsBreak)
    KELVANE_READONLY_PROPERTY(bool, IsPlaying)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)
    KELVANE_READONLY_PROPERTY(bool, IsOvertime)
    KELVANE_READONLY_PROPERTY(bool, IsBullits)

public:
    using Contract = Api::DataContract::Response::HockeyGameContract;
    using PenaltyList = RecordList<PenaltyResult>;
    using RemovedList = RecordList<RemovedPlayer>;

    explicit HockeyGame(QObject *parent = nullptr);
    // Takes the general game contract; the hockey details come with Update(const Contract *).
    explicit HockeyGame(const GameContract *contract, QObject *parent = nullptr);
    ~HockeyGame() override;

    using Game::Update;
    // Overloads declared here would hide Game's; the using line above keeps those callable.
    void Update(const Contract *contract);
    void Update(const HockeyGame *other);
    void Reset() override;
    void TickGameTimer();

    [[nodiscard]] int TeamSize() const { return m_TeamSize; }
    [[nodiscard]] Api::Enums::HockeyGameStatus GameStatus() const { return m_GameStatus; }
    // Defined by hand, because a change has to announce the dependent flags as well.
    void setGameStatus(Api::Enums::HockeyGameStatus value);

    // The list objects stay the same for the record's life; only their entries change.
    [[nodiscard]] PenaltyList *BullitsHome() const { return m_BullitsHome; }
    [[nodiscard]] PenaltyList *BullitsAway() const { return m_BullitsAway; }
    [[nodiscard]] RemovedList *RemovedPlayersHome() const { return m_RemovedPlayersHome; }
    [[nodiscard]] RemovedList *RemovedPlayersAway() const { return m_RemovedPlayersAway; }

    [[nodiscard]] int PlayersCountHome() const;
    [[nodiscard]] int PlayersCountAway() const;
    [[nodiscard]] bool IsStarted() const;
    [[nodiscard]] bool IsPaused() const;
    [[nodiscard]] bool IsBreak() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsTimeout() const;
    [[nodiscard]] bool IsOvertime() const;
    [[nodiscard]] bool IsBullits() const;

    // Zero until an update brings a length; no property announces it.
    [[nodiscard]] std::chrono::seconds PeriodDuration() const { return m_PeriodDuration; }
    [[nodiscard]] std::chrono::seconds OvertimeDuration() const { return m_OvertimeDuration; }

protected:
    void OnPeriodTypeChanged() override;
    // Part 1 of the score text holds the team fouls.
    bool TryParseFouls(const QString &score, QString &home, QString &away) override;

private:
    // The properties are declared with the base type RecordListModel, so these return the same
    // lists under that type; C++ callers use the typed getters.
    [[nodiscard]] RecordListModel *BullitsHomeModel() const { return m_BullitsHome; }
    [[nodiscard]] RecordListModel *BullitsAwayModel() const { return m_BullitsAway; }
    [[nodiscard]] RecordListModel *RemovedPlayersHomeModel() const { return m_RemovedPlayersHome; }
    [[nodiscard]] RecordListModel *RemovedPlayersAwayModel() const { return m_RemovedPlayersAway; }
    void UpdateMinRemovedPlayers();

    // Read by the player counts and exposed as a CONSTANT property, so it must not change during
    // the record's life.
    const int m_TeamSize = 4;
    Api::Enums::HockeyGameStatus m_GameStatus{};
    // The four lists are created in the constructor with this record as parent, so Qt deletes them
    // with it.
    PenaltyList *m_BullitsHome = nullptr;
    PenaltyList *m_BullitsAway = nullptr;
    RemovedList *m_RemovedPlayersHome = nullptr;
    RemovedList *m_RemovedPlayersAway = nullptr;
    std::chrono::seconds m_PeriodDuration{0};
    std::chrono::seconds m_OvertimeDuration{0};
};

} // namespace Kelvane::Client::Model::Data
