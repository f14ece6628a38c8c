#pragma once

#include "GameEngine.h"

namespace Standin {

// Darts on "darts": legs from 501 down to 0, three darts a turn, a bust gives the turn's points
// back, and with the multiplier rule a leg ends only on a double; the match in legs. A side's
// "CountThrow" is the darts it has thrown in its current turn.
class DartsEngine : public GameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("darts"); }
    [[nodiscard]] QList<int> sports() const override { return {21}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    [[nodiscard]] qint64 periodLimitMs(const LiveGameState &) const override { return 0; }

    enum Status { WaitingForFirstServe = 0, Playing = 1, WaitingForServe = 2 };
    static constexpr int StartPoints = 501;
    static constexpr int DartsPerTurn = 3;
};

} // namespace Standin
