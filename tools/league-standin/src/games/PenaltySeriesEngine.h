#pragma once

#include "GameEngine.h"

namespace Standin {

// Stand-alone penalty series on "penalty_ms" (hockey shoot-outs, basketball shoot-outs, futsal
// penalties): the first shooter is chosen, the sides then alternate, and the series is decided when
// one side can no longer be caught, or in sudden death after the regular kicks.
class PenaltySeriesEngine : public GameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("penalty_ms"); }
    [[nodiscard]] QList<int> sports() const override { return {201, 301, 1401}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    [[nodiscard]] qint64 periodLimitMs(const LiveGameState &) const override { return 0; }

    enum Status { WaitForStart = 0, Playing = 1, Paused = 2, Timeout = 5 };

    // Whether the kicks so far decide the series of regularKicks each.
    static bool decided(const QList<int> &home, const QList<int> &away, int regularKicks);
};

} // namespace Standin
