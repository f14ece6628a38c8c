#pragma once

#include "GameEngine.h"

namespace Standin {

// Basketball on "basketball" and ice basketball on "basketballice": quarters, breaks, overtime,
// baskets of 1 to 3 points (4 on ice), team fouls, the foul and free-throw series with its throw-in,
// timeouts, possession and (basketball only) removed players.
class BasketballEngine : public GameEngine
{
public:
    explicit BasketballEngine(bool ice) : m_ice(ice) {}

    [[nodiscard]] QString route() const override;
    [[nodiscard]] QList<int> sports() const override;
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    [[nodiscard]] bool keepsPeriodScores() const override { return true; }

    enum Status {
        WaitForStart = 0, Playing = 1, Paused = 2, Penalty = 3, Break = 4, TimeOut = 5, PausedWithoutBlock = 6,
        FreeThrow = 35, Foul = 37, WaitingThrowIn = 38
    };

private:
    bool m_ice;
};

} // namespace Standin
