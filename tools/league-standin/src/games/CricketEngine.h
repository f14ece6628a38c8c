#pragma once

#include "GameEngine.h"

namespace Standin {

// Cricket on "cricket": deliveries bowled by one side, runs of the other per ball and per over,
// re-bowled balls, wickets and outs, balls, overs and the two innings, timeouts.
class CricketEngine : public GameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("cricket"); }
    [[nodiscard]] QList<int> sports() const override { return {66, 661}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    void complete(LiveGameState &game) const override;
    [[nodiscard]] qint64 periodLimitMs(const LiveGameState &) const override { return 0; }

    enum Status { WaitingForStart = 0, WaitingForServe = 1, Timeout = 3, PeriodEnd = 6, SubPeriodEnd = 7, Playing = 20 };
    static constexpr int BallsPerOver = 6;
    static constexpr int InningsPerMatch = 2;
};

} // namespace Standin
