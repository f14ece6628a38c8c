/*
 * Declares the cricket record: plain counters, a status with five flags read from it, and one list
 * of overs per side. The record owns both lists and fills them in place through a builder and a
 * merge, so the list pointers stay the same while their content changes. The sport's own contract
 * fills everything, a general one just the common fields and a first score.
 */
#pragma once

#include "client/model/data/CricketRunResult.h"
#include "client/model/data/Game.h"
#include "client/model/data/RecordListModel.h"

#include <QList>
#include <QMap>

#include <memory>
#include <vector>

namespace Kelvane::Client::Model::Data {

// Cricket and cyber cricket: runs, wickets and overs of each side, with the runs of every over.
class CricketGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, ServePlayer, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY_DECL(Kelvane::Api::Enums::CricketGameStatus, GameStatus)
    KELVANE_PROPERTY(int, Ball, 0)
    KELVANE_PROPERTY(int, PointsHome, 0)
    KELVANE_PROPERTY(int, PointsAway, 0)
    KELVANE_PROPERTY(int, BallPointsHome, 0)
    KELVANE_PROPERTY(int, BallPointsAway, 0)
    KELVANE_PROPERTY(int, OverPointsHome, 0)
    KELVANE_PROPERTY(int, OverPointsAway, 0)
    KELVANE_PROPERTY(int, WicketHome, 0)
    KELVANE_PROPERTY(int, WicketAway, 0)
    KELVANE_PROPERTY(int, OverIndexHome, 0)
    KELVANE_PROPERTY(int, OverIndexAway, 0)
    KELVANE_PROPERTY(int, OutHome, 0)
    KELVANE_PROPERTY(int, OutAway, 0)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *RunResultsHome READ RunResultsHomeModel NOTIFY RunResultsHomeChanged)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *RunResultsAway READ RunResultsAwayModel NOTIFY RunResultsAwayChanged)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingForBall)
    KELVANE_READONLY_PROPERTY(bool, IsWaitingForStart)
    KELVANE_READONLY_PROPERTY(bool, IsPlaying)
    KELVANE_READONLY_PROPERTY(bool, IsTimeout)
    KELVANE_READONLY_PROPERTY(bool, IsOverComplete)

public:
    using Contract = Api::DataContract::Response::CricketGameContract;
    using Status = Api::Enums::CricketGameStatus;
    using RunList = RecordList<CricketRunResult>;
    using RunMap = QMap<int, int>;
    using RethrowMap = QMap<int, QList<int>>;

    explicit CricketGame(QObject *parent = nullptr);
    // Fills the common fields and, where the score text has both sides, the scores; the counters
    // keep their reset values until a cricket contract arrives.
    explicit CricketGame(const GameContract *contract, QObject *parent = nullptr);
    ~CricketGame() override;

    using Game::Update;
    // Picked by the pointer's static type: a const GameContract * goes to the base overload and
    // leaves the counters and runs as they are.
    void Update(const Contract *contract);
    // Copies the runs instead of sharing them, so either record may be destroyed first.
    void Update(const CricketGame *other);
    void Reset() override;
    void Destroy() override;

    // One new run per over of the over map, in key order, with the over's re-bowled balls.
    [[nodiscard]] static std::vector<std::unique_ptr<CricketRunResult>> BuildRunResults(const RunMap *overPoints,
                                                                                       const RethrowMap *rethrows);

    [[nodiscard]] Status GameStatus() const { return m_GameStatus; }
    // Written by hand because a change must also announce the flags below.
    void setGameStatus(Status value);
    [[nodiscard]] RunList *RunResultsHome() const { return m_RunResultsHome; }
    [[nodiscard]] RunList *RunResultsAway() const { return m_RunResultsAway; }

    // Waiting for the ball is the WaitingForServe status.
    [[nodiscard]] bool IsWaitingForBall() const { return m_GameStatus == Status::WaitingForServe; }
    [[nodiscard]] bool IsWaitingForStart() const { return m_GameStatus == Status::WaitingForStart; }
    [[nodiscard]] bool IsPlaying() const { return m_GameStatus == Status::Playing; }
    [[nodiscard]] bool IsTimeout() const { return m_GameStatus == Status::Timeout; }
    // An over's end arrives as PeriodEnd.
    [[nodiscard]] bool IsOverComplete() const { return m_GameStatus == Status::PeriodEnd; }

Q_SIGNALS:
    void RunResultsHomeChanged();
    void RunResultsAwayChanged();

protected:
    // Reports no score, since the points supply it.
    bool TryParseScore(const QString &score, QString &home, QString &away) override;
    bool TryParseMatchScore(const QString &score, QString &home, QString &away) override;

private:
    // The same list under its base type, which the property declaration names.
    [[nodiscard]] RecordListModel *RunResultsHomeModel() const { return m_RunResultsHome; }
    [[nodiscard]] RecordListModel *RunResultsAwayModel() const { return m_RunResultsAway; }
    // Merges built runs into a side's list; the list adopts the runs it appends.
    static void MergeRuns(RunList *target, std::vector<std::unique_ptr<CricketRunResult>> built);

    Status m_GameStatus{};
    // Created once in the constructor as children of this record; replacing one would lose its
    // change connection.
    RunList *m_RunResultsHome = nullptr;
    RunList *m_RunResultsAway = nullptr;
    // Kept so that Destroy can end these two connections by themselves.
    QMetaObject::Connection m_HomeWatch;
    QMetaObject::Connection m_AwayWatch;
};

} // namespace Kelvane::Client::Model::Data
