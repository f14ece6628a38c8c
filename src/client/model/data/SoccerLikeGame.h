/*
 * Declares the common base of the soccer-like records: bindable statistics, six lists and the
 * flags of play. A derived sport supplies the status and its flags, and passes UpdateFromContract,
 * UpdateFromRecord and ResetRecord a step that sets that status. The period flags come from the
 * period type instead and are announced from OnPeriodTypeChanged. C++ code gets the lists in their
 * typed form, the property system as plain RecordListModel pointers.
 */
#pragma once

#include "api/datacontract/response/SoccerLikeGameContract.h"
#include "client/model/data/Game.h"
#include "client/model/data/RecordListModel.h"

#include <chrono>
#include <functional>

namespace Kelvane::Client::Model::Data {

// Declarations are enough for the list pointers here. Code that calls At or Append on a list must
// include the full class, since converting between QObject and the record type needs it.
class PenaltyResult;
class RemovedPlayer;

// What the soccer and futsal records share: match statistics, shoot-out and penalty-series lists,
// timed removals. The game status itself belongs to each sport (TypedSoccerLikeGame).
class SoccerLikeGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(QString, YellowCardsHome, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, YellowCardsAway, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, RedCardsHome, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, RedCardsAway, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, ShotsHome, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, ShotsAway, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, ShotsOnTargetHome, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, ShotsOnTargetAway, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, CornerKicksHome, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, CornerKicksAway, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, OutHome, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, OutAway, QStringLiteral("0"))
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, PenaltySide, Kelvane::Api::Enums::OpponentSide::Unknown)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *BullitsHome READ BullitsHomeModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *BullitsAway READ BullitsAwayModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *PenaltyHome READ PenaltyHomeModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *PenaltyAway READ PenaltyAwayModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *RemovedPlayersHome READ RemovedPlayersHomeModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *RemovedPlayersAway READ RemovedPlayersAwayModel CONSTANT)
    KELVANE_PROPERTY(QString, CurrentKick, QStringLiteral("0"))
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, PossessionSide, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_READONLY_PROPERTY(bool, IsStarted)
    KELVANE_READONLY_PROPERTY(bool, IsPaused)
    KELVANE_READONLY_PROPERTY(bool, IsBreak)
    KELVANE_READONLY_PROPERTY(bool, IsPenalty)
    KELVANE_READONLY_PROPERTY(bool, IsPlaying)
    KELVANE_READONLY_PROPERTY(bool, IsMainTime)
    KELVANE_READONLY_PROPERTY(bool, IsBullits)
    KELVANE_READONLY_PROPERTY(bool, IsOvertime)

public:
    using PenaltyList = RecordList<PenaltyResult>;
    using RemovedList = RecordList<RemovedPlayer>;

    ~SoccerLikeGame() override;

    // Moves the game time on by one NextSecond step and the removals with it, so one call stands
    // for one second of play.
    void TickGameTimer();

    // The list belongs to the record and must not be deleted by the caller; it stays the same
    // object, so the pointer may be kept as long as the record lives.
    [[nodiscard]] PenaltyList *BullitsHome() const { return m_BullitsHome; }
    [[nodiscard]] PenaltyList *BullitsAway() const { return m_BullitsAway; }
    [[nodiscard]] PenaltyList *PenaltyHome() const { return m_PenaltyHome; }
    [[nodiscard]] PenaltyList *PenaltyAway() const { return m_PenaltyAway; }
    [[nodiscard]] RemovedList *RemovedPlayersHome() const { return m_RemovedPlayersHome; }
    [[nodiscard]] RemovedList *RemovedPlayersAway() const { return m_RemovedPlayersAway; }

    // Read from the sport's own status.
    [[nodiscard]] virtual bool IsStarted() const = 0;
    [[nodiscard]] virtual bool IsPaused() const = 0;
    [[nodiscard]] virtual bool IsBreak() const = 0;
    [[nodiscard]] virtual bool IsPenalty() const = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    // Independent of the game status: this flag and the two below compare the period type with one
    // value each.
    [[nodiscard]] bool IsMainTime() const;
    [[nodiscard]] bool IsBullits() const;
    [[nodiscard]] bool IsOvertime() const;

    // Zero until an answer with a configuration or a copied record sets it, and again after a
    // reset.
    [[nodiscard]] std::chrono::seconds PeriodDuration() const { return m_PeriodDuration; }
    [[nodiscard]] std::chrono::seconds OvertimeDuration() const { return m_OvertimeDuration; }

protected:
    // The sport's status goes in through `setStatus`, called at its own place in each sequence so
    // that the notifications keep their order.
    using StatusStep = std::function<void()>;

    explicit SoccerLikeGame(QObject *parent);

    // The step is called once during the call and not stored, so a lambda may capture the caller's
    // locals by reference. It must not be empty: calling an empty std::function throws.
    void UpdateFromContract(const Api::DataContract::Response::SoccerLikeGameContract &contract,
                            const StatusStep &setStatus);
    // Copies the statistics, the lengths and the removals; the shoot-out and penalty lists keep
    // the entries they had.
    void UpdateFromRecord(const SoccerLikeGame &other, const StatusStep &setStatus);
    void ResetRecord(const StatusStep &setStatus);

    void OnPeriodTypeChanged() override;
    // Part 1 of the score text holds the team fouls.
    bool TryParseFouls(const QString &score, QString &home, QString &away) override;

private:
    // The properties need a class that the meta-object system knows. RecordList is a template
    // without a Q_OBJECT of its own, so these getters hand out its base.
    [[nodiscard]] RecordListModel *BullitsHomeModel() const { return m_BullitsHome; }
    [[nodiscard]] RecordListModel *BullitsAwayModel() const { return m_BullitsAway; }
    [[nodiscard]] RecordListModel *PenaltyHomeModel() const { return m_PenaltyHome; }
    [[nodiscard]] RecordListModel *PenaltyAwayModel() const { return m_PenaltyAway; }
    [[nodiscard]] RecordListModel *RemovedPlayersHomeModel() const { return m_RemovedPlayersHome; }
    [[nodiscard]] RecordListModel *RemovedPlayersAwayModel() const { return m_RemovedPlayersAway; }

    // The six lists are children of the record, set in the constructor and not reassigned.
    PenaltyList *m_BullitsHome = nullptr;
    PenaltyList *m_BullitsAway = nullptr;
    PenaltyList *m_PenaltyHome = nullptr;
    PenaltyList *m_PenaltyAway = nullptr;
    RemovedList *m_RemovedPlayersHome = nullptr;
    RemovedList *m_RemovedPlayersAway = nullptr;
    std::chrono::seconds m_PeriodDuration{0};
    std::chrono::seconds m_OvertimeDuration{0};
};

} // namespace Kelvane::Client::Model::Data
