#pragma once

#include "client/model/data/RecordListModel.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace Kelvane::Api::Enums {
enum class PenaltyShootResult;
}
namespace Kelvane::Api::DataContract::Response {
struct RemovedPlayerContract;
}
namespace Kelvane::Client::Model::Data {
class PenaltyResult;
class RemovedPlayer;
}

namespace Kelvane::Client::Model::Data {

// Keeps the shoot-out and removal lists of a game record in step with the service's state, in
// place, and turns per-set scores into the history text and back. Not the game services' base.
class GameServiceHelper
{
public:
    using PenaltyList = Model::Data::RecordList<Model::Data::PenaltyResult>;
    using RemovedList = Model::Data::RecordList<Model::Data::RemovedPlayer>;
    using ScoreMap = QMap<int, int>;

    GameServiceHelper() = delete;

    // A list that holds fewer than five entries when the series is shorter than five is completed
    // with empty places at its end instead of being written past its end.
    static void UpdateBullits(PenaltyList *target, const QList<Api::Enums::PenaltyShootResult> *source);

    static void UpdateRemovedPlayers(RemovedList *target,
                                     const QList<Api::DataContract::Response::RemovedPlayerContract> *source);
    static void UpdateRemovedPlayers(RemovedList *target, const QList<const Model::Data::RemovedPlayer *> *source);

    static void RemoveCompletedPlayersTimers(RemovedList *target);

    // Keys are the items' positions; a side whose piece does not read as an integer is left out.
    static bool ParseScoreHistory(const QStringList *items, ScoreMap &home, ScoreMap &away);

    // "25:20 18:25": the sets of home, in order, that away also has.
    [[nodiscard]] static QString BuildScoreHistory(const ScoreMap *home, const ScoreMap *away);
};

} // namespace Kelvane::Client::Model::Data
