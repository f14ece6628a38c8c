#pragma once

#include "GameEngine.h"

#include <optional>

namespace Standin {

// What soccer, futsal, handball and ice hockey play alike: the clock and its pauses, goals per
// period, the shoot-out after time with its attempts, timed removals, possession and video review.
class GoalGameEngine : public GameEngine
{
public:
    void render(LiveGameState &game) const override;
    [[nodiscard]] bool keepsPeriodScores() const override { return true; }

    enum Status { WaitForStart = 0, Playing = 1, Paused = 2, Break = 3, Penalty = 4, Timeout = 5, PausedWithoutBlock = 6 };

protected:
    [[nodiscard]] static bool inShootout(const LiveGameState &g) { return wi(g, QStringLiteral("StatusPeriod")) == 3; }
    // Refuses what a running video review does not let through.
    static std::optional<CommandOutcome> refuseDuringReview(const LiveGameState &g, const QString &word);
    // The commands these sports take alike; nothing for a word that is not one of them.
    std::optional<CommandOutcome> applyShared(LiveGameState &g, const GameCommand &c) const;
    // "resumebreak", "periodovertime" and "periodbullit" after a break; whether a regular period may
    // follow overtime is the sport's own rule.
    static CommandOutcome nextPeriod(LiveGameState &g, const QString &word, int defaultPeriods, bool regularAfterOvertime);
    static void scoreGoal(LiveGameState &g, int side);
    static void recordShootoutAttempt(LiveGameState &g, int side, int result);
    static void addRemoval(LiveGameState &g, int side, qint64 ms);
};

} // namespace Standin
