#pragma once

#include "client/model/data/Game.h"

namespace Kelvane::Client::Model::Data {

// What the volleyball and badminton records share: sets, serve and the short deciding set. The game
// status belongs to each sport (TypedVolleyballLikeGame).
class VolleyballLikeGame : public Game
{
    Q_OBJECT

    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, ServePlayer, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(bool, IsTieBreak, false)

public:
    ~VolleyballLikeGame() override;
    [[nodiscard]] bool IsCountedInSets() const override { return true; }

protected:
    explicit VolleyballLikeGame(QObject *parent);

    bool TryParseScore(const QString &score, QString &home, QString &away) override;
    bool TryParseMatchScore(const QString &score, QString &home, QString &away) override;
    bool TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away) override;
};

} // namespace Kelvane::Client::Model::Data
