#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// What the billiard and table tennis records share: the side to serve (or to break) and a score of
// three parts, the match, the finished sets (frames) and the running one. The status belongs to each
// sport.
class SetsAndServeGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, ServePlayer, Kelvane::Api::Enums::OpponentSide::Unknown)

public:
    ~SetsAndServeGame() override;

    // Leaves the announcing of the change to the sport, which resets its status first.
    void Reset() override;
    [[nodiscard]] bool IsCountedInSets() const override { return true; }

protected:
    explicit SetsAndServeGame(QObject *parent);

    bool TryParseScore(const QString &score, QString &home, QString &away) override;
    bool TryParseMatchScore(const QString &score, QString &home, QString &away) override;
    bool TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away) override;
};

} // namespace Kelvane::Client::Model::Data
