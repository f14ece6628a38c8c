/*
 * Adds the cricket score to the common game state, keeping each figure once for the home side and
 * once for the away side. Points are held for the whole side, the ball and the over, and the
 * optional maps add a history by over.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/CricketGameStatus.h"
#include "api/enums/OpponentSide.h"
#include "api/json/JsonCodec.h"

#include <QList>
#include <QMap>
#include <optional>

namespace Kelvane::Api::DataContract::Response {

// The state of a cricket game; the histories are keyed by the over's number.
struct CricketGameContract : GameContract
{
    Enums::OpponentSide ServeSide{};
    Enums::CricketGameStatus GameStatus = Enums::CricketGameStatus::WaitingForStart;
    qint32 Ball = 0;
    qint32 PointsHome = 0;
    qint32 PointsAway = 0;
    qint32 BallPointsHome = 0;
    qint32 BallPointsAway = 0;
    qint32 OverPointsHome = 0;
    qint32 OverPointsAway = 0;
    qint32 WicketHome = 0;
    qint32 WicketAway = 0;
    qint32 OutHome = 0;
    qint32 OutAway = 0;
    qint32 OverIndexHome = 0;
    qint32 OverIndexAway = 0;
    // Check that the map is there, then look up with value() or contains(): operator[] on a
    // non-const QMap inserts a 0 for an absent over, and the changed copy no longer compares
    // equal.
    std::optional<QMap<qint32, qint32>> OverPointsHistoryHome;
    std::optional<QMap<qint32, qint32>> OverPointsHistoryAway;
    // Maps an over to a list, not a single number, so {3: [1, 4]} keeps two entries for key 3.
    std::optional<QMap<qint32, QList<qint32>>> RethrowPointsHistoryHome;
    std::optional<QMap<qint32, QList<qint32>>> RethrowPointsHistoryAway;

    friend bool operator==(const CricketGameContract &, const CricketGameContract &) = default;
};
// In the paired keys 1 is home and 2 is away. Swapped rows would still compile, as both members of
// a pair have the same type, and would exchange the sides' figures.
KELVANE_JSON_CONTRACT_DERIVED(CricketGameContract, GameContract,
    (ServeSide, "ServePlayer"),
    (GameStatus, "StatusGame"),
    (Ball, "Ball"),
    (PointsHome, "Points1"),
    (PointsAway, "Points2"),
    (BallPointsHome, "PointsBall1"),
    (BallPointsAway, "PointsBall2"),
    (OverPointsHome, "PointsOver1"),
    (OverPointsAway, "PointsOver2"),
    (WicketHome, "Wicket1"),
    (WicketAway, "Wicket2"),
    (OutHome, "Out1"),
    (OutAway, "Out2"),
    (OverIndexHome, "OverIndex1"),
    (OverIndexAway, "OverIndex2"),
    (OverPointsHistoryHome, "PointsInOver1"),
    (OverPointsHistoryAway, "PointsInOver2"),
    (RethrowPointsHistoryHome, "PointsInReserve1"),
    (RethrowPointsHistoryAway, "PointsInReserve2"))

} // namespace Kelvane::Api::DataContract::Response
