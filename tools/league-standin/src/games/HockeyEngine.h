#pragma once

#include "GoalGameEngine.h"

namespace Standin {

// Ice hockey on the route "hockey": periods, breaks, overtime, the shoot-out after time, goals
// (refused after the period's time until confirmed), fouls, timed removals, possession, video review.
class HockeyEngine : public GoalGameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("hockey"); }
    [[nodiscard]] QList<int> sports() const override { return {2}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void complete(LiveGameState &game) const override;
};

} // namespace Standin
