/*
 * Holds the state common to games of every sport here and ties it to the service's JSON keys. The
 * sport contracts derive from it, directly or through a shared base such as
 * BasketballLikeGameContract, and add their own status and score fields. Championship, league,
 * teams and settings are nested contracts that may be unset, while their ids and names are plain
 * fields beside them.
 */
#pragma once

#include "api/datacontract/request/GameConfigContract.h"
#include "api/datacontract/response/ChampionshipContract.h"
#include "api/datacontract/response/LeagueContract.h"
#include "api/datacontract/response/TeamContract.h"
#include "api/enums/GameStatus.h"
#include "api/enums/PeriodStatus.h"
#include "api/enums/PeriodType.h"
#include "api/enums/Sport.h"
#include "api/json/JsonCodec.h"

#include <QString>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QJsonValue>
#include <optional>

namespace Kelvane::Api::DataContract::Response {

// The whole state of one live game; each sport's contract derives from it. `OperatorID` is -1 when
// the answer names no operator.
struct GameContract
{
    qint32 ID = 0;
    Enums::Sport Sport{};
    Enums::GameStatus Status{};
    QString ChampionshipName{QLatin1String("")};
    qint32 ChampionshipID = 0;
    // Nothing ties this record to ChampionshipID or ChampionshipName, so a filled id does not
    // prove that the record is present; check before dereferencing.
    std::optional<ChampionshipContract> Championship;
    std::optional<LeagueContract> League;
    qint32 LeagueID = 0;
    QString LeagueName;
    QString OpponentHome{QLatin1String("")};
    qint32 OpponentHomeID = 0;
    std::optional<TeamContract> TeamHome;
    QString OpponentAway{QLatin1String("")};
    qint32 OpponentAwayID = 0;
    std::optional<TeamContract> TeamAway;
    QString Score{QLatin1String("")};
    qint32 Period = 0;
    // Easy to confuse with the next field: PeriodType is bound to "StatusPeriod", while
    // PeriodStatus is bound to "PeriodStatus".
    Enums::PeriodType PeriodType{};
    Enums::PeriodStatus PeriodStatus = Enums::PeriodStatus::WaitingToStartGame;
    // Compare with -1 to find a game without an operator; the other ids here start at 0.
    qint32 OperatorID = -1;
    QString OperatorName{QLatin1String("")};
    bool IsUndoAvailable = false;
    qint32 Time = 0;
    qint32 TotalTime = 0;
    std::optional<Request::GameConfigContract> Config;
    bool IsActive = false;
    QString Ticker;
    QDateTime CreatedAt;
    bool IsDangerMode = false;
    qint32 MessageCount = 0;
    qint32 ChatID = 0;
    qint32 ScheduleID = 0;
    bool IsPlayTime = false;
    bool IsRulesComplete = false;
    // Bound to "Players" despite the member's name. The elements stay raw QJsonValue, so the
    // reader has to check the type of each one.
    std::optional<QList<QJsonValue>> Teams;
    // Basketball-like contracts bind "Score1Sets" and "Score2Sets" to their own SetsScoreHome and
    // SetsScoreAway, so code that handles several sports should not expect the history in these
    // members for each of them.
    std::optional<QMap<qint32, qint32>> ScoreHistoryHome;
    std::optional<QMap<qint32, qint32>> ScoreHistoryAway;
    std::optional<QMap<qint32, qint32>> PenaltyHistoryHome;
    std::optional<QMap<qint32, qint32>> PenaltyHistoryAway;
    bool IsVAR = false;

    // Compares the complete state, clock and message count included; to ask whether two records
    // mean the same game, compare ID.
    friend bool operator==(const GameContract &, const GameContract &) = default;
};
KELVANE_JSON_CONTRACT(GameContract,
    (ID, "ID"),
    (Sport, "Type"),
    (Status, "Status"),
    (ChampionshipName, "Title"),
    (ChampionshipID, "ChampID"),
    (Championship, "Champ"),
    (League, "Subchamp"),
    (LeagueID, "SubchampID"),
    (LeagueName, "SubchampName"),
    (OpponentHome, "Op1"),
    (OpponentHomeID, "Team1ID"),
    (TeamHome, "Team1"),
    (OpponentAway, "Op2"),
    (OpponentAwayID, "Team2ID"),
    (TeamAway, "Team2"),
    (Score, "Score"),
    (Period, "Period"),
    (PeriodType, "StatusPeriod"),
    (PeriodStatus, "PeriodStatus"),
    (OperatorID, "OperatorID"),
    (OperatorName, "OperatorName"),
    (IsUndoAvailable, "isEnabledUndo"),
    (Time, "Time"),
    (TotalTime, "TotalTime"),
    (Config, "Config"),
    (IsActive, "IsActive"),
    (Ticker, "Ticker"),
    (CreatedAt, "Date"),
    (IsDangerMode, "IsDangerMode"),
    (MessageCount, "CountXMsg"),
    (ChatID, "XChatId"),
    (ScheduleID, "ScheduleGameID"),
    (IsPlayTime, "IsPlayTime"),
    (IsRulesComplete, "IsRulesComplete"),
    (Teams, "Players"),
    (ScoreHistoryHome, "Score1Sets"),
    (ScoreHistoryAway, "Score2Sets"),
    (PenaltyHistoryHome, "BulletScore1Sets"),
    (PenaltyHistoryAway, "BulletScore2Sets"),
    (IsVAR, "IsVARMode"))

} // namespace Kelvane::Api::DataContract::Response
