#pragma once

#include "GoalGameEngine.h"

namespace Standin {

// Soccer on "soccer", and futsal and handball on "minisoccer" (which add timeouts, timed removals and
// the clock-only pause): halves, breaks, overtime, the shoot-out after time, in-game penalties, goals
// refused after the period's time until confirmed, cards, shots, corners, outs, video review.
class FootballEngine : public GoalGameEngine
{
public:
    explicit FootballEngine(bool futsal) : m_futsal(futsal) {}

    [[nodiscard]] QString route() const override;
    [[nodiscard]] QList<int> sports() const override;
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;

private:
    bool m_futsal;
};

} // namespace Standin
