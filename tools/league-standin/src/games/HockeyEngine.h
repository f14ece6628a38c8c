#pragma once

#include "GameEngine.h"

namespace Standin {

// Ice hockey on the route "hockey": periods, breaks, overtime, the shoot-out after time, goals
// (refused after the period's time until confirmed), fouls, timed removals, possession, video review.
class HockeyEngine : public GameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("hockey"); }
    [[nodiscard]] QList<int> sports() const override { return {2}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    void complete(LiveGameState &game) const override;

    enum Status { WaitForStart = 0, Playing = 1, Paused = 2, Break = 3, Penalty = 4, Timeout = 5, PausedWithoutBlock = 6 };
};

} // namespace Standin
