/*
 * Supplies a hockey game and its configuration as plain objects for view model tests. A new game
 * is already started, in period 1 with no score, so a test changes just the values it is about.
 * Teams, bullits and removed players are bare QObjects exposed through constant properties, which
 * means their addresses stay the same while the game lives. Raise announces a property name
 * without changing a value.
 */
#pragma once

#include "api/enums/GameStatus.h"
#include "api/enums/HockeyGameStatus.h"
#include "api/enums/OpponentSide.h"
#include "api/enums/PeriodType.h"
#include "api/enums/TimeDirection.h"
#include "client/model/BaseDataModel.h"

// The names a hockey record and its configuration carry, as the view model reads them.
class FakeGameConfig : public Kelvane::Client::Model::BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(QString, TeamColorHome)
    KELVANE_PROPERTY(QString, TeamColorAway)
    KELVANE_PROPERTY(Kelvane::Api::Enums::TimeDirection, TimeDirection, Kelvane::Api::Enums::TimeDirection::Straight)
    KELVANE_PROPERTY(int, PeriodDuration, 20)
    KELVANE_PROPERTY(int, OvertimeDuration, 5)

public:
    using BaseDataModel::BaseDataModel;
};

// Scores and fouls are texts, while Period and GameTime are numbers, so a test sets a score as "2"
// and a period as 2. Property names matter as much as types, since a Qt property lookup by name
// depends on the exact spelling.
class FakeHockeyGame : public Kelvane::Client::Model::BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(int, ID, 4711)
    KELVANE_PROPERTY(Kelvane::Api::Enums::GameStatus, Status, Kelvane::Api::Enums::GameStatus::Playing)
    KELVANE_PROPERTY(bool, IsComplete, false)
    KELVANE_PROPERTY(bool, IsStarted, true)
    KELVANE_PROPERTY(QString, OpponentHome, QStringLiteral("Ice Wolves"))
    KELVANE_PROPERTY(QString, OpponentAway, QStringLiteral("Polar Bears"))
    KELVANE_PROPERTY(QString, ScoreHome, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, ScoreAway, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, FoulsHome, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, FoulsAway, QStringLiteral("0"))
    KELVANE_PROPERTY(QString, Ticker)
    KELVANE_PROPERTY(bool, IsDangerMode, false)
    KELVANE_PROPERTY(bool, IsVAR, false)
    KELVANE_PROPERTY(Kelvane::Api::Enums::HockeyGameStatus, GameStatus, Kelvane::Api::Enums::HockeyGameStatus::Playing)
    KELVANE_PROPERTY(Kelvane::Api::Enums::PeriodType, PeriodType, Kelvane::Api::Enums::PeriodType::Common)
    KELVANE_PROPERTY(int, Period, 1)
    KELVANE_PROPERTY(int, GameTime, 0)
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, PossessionSide, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(int, MessageCount, 0)
    KELVANE_PROPERTY(qint64, ChatID, 0)
    Q_PROPERTY(QObject *TeamHome READ TeamHome CONSTANT)
    Q_PROPERTY(QObject *TeamAway READ TeamAway CONSTANT)
    Q_PROPERTY(QObject *BullitsHome READ BullitsHome CONSTANT)
    Q_PROPERTY(QObject *BullitsAway READ BullitsAway CONSTANT)
    Q_PROPERTY(QObject *RemovedPlayersHome READ RemovedPlayersHome CONSTANT)
    Q_PROPERTY(QObject *RemovedPlayersAway READ RemovedPlayersAway CONSTANT)
    Q_PROPERTY(FakeGameConfig *Config READ Config CONSTANT)

public:
    explicit FakeHockeyGame(QObject *parent = nullptr)
        : BaseDataModel(parent)
    {
        // The default member initialisers have already created these six objects, but without a
        // parent. Adopting them here makes the game their owner, so they are deleted with it. The
        // configuration is absent from the list because it receives its parent on creation.
        for (QObject *child : {m_teamHome, m_teamAway, m_bullitsHome, m_bullitsAway, m_removedHome, m_removedAway})
            child->setParent(this);
        // The six objects are all of type QObject, so the object name is what distinguishes them
        // when a test inspects one it got back.
        m_teamHome->setObjectName(QStringLiteral("teamHome"));
        m_teamAway->setObjectName(QStringLiteral("teamAway"));
        m_bullitsHome->setObjectName(QStringLiteral("bullitsHome"));
        m_bullitsAway->setObjectName(QStringLiteral("bullitsAway"));
        m_removedHome->setObjectName(QStringLiteral("removedHome"));
        m_removedAway->setObjectName(QStringLiteral("removedAway"));
    }

    // The getters hand out pointers the game owns, so callers must not delete them. Repeated calls
    // return the same object, as CONSTANT in the property declarations promises.
    [[nodiscard]] QObject *TeamHome() const { return m_teamHome; }
    [[nodiscard]] QObject *TeamAway() const { return m_teamAway; }
    [[nodiscard]] QObject *BullitsHome() const { return m_bullitsHome; }
    [[nodiscard]] QObject *BullitsAway() const { return m_bullitsAway; }
    [[nodiscard]] QObject *RemovedPlayersHome() const { return m_removedHome; }
    [[nodiscard]] QObject *RemovedPlayersAway() const { return m_removedAway; }
    [[nodiscard]] FakeGameConfig *Config() const { return m_config; }

    // Announces a name the way the real record does for its derived values.
    void Raise(const QString &name) { Notify(name); }

private:
    // A further child object needs an entry in the constructor's loop as well, or it stays without
    // an owner.
    QObject *m_teamHome = new QObject;
    QObject *m_teamAway = new QObject;
    QObject *m_bullitsHome = new QObject;
    QObject *m_bullitsAway = new QObject;
    QObject *m_removedHome = new QObject;
    QObject *m_removedAway = new QObject;
    // Passing this is possible here because the base class is fully constructed before the members
    // are initialised.
    FakeGameConfig *m_config = new FakeGameConfig(this);
};
