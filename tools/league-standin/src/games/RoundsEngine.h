#pragma once

#include "GameEngine.h"

namespace Standin {

// A game in rounds on "rounds": each round is won by a side or drawn, until a side has won the
// rounds it needs or the last possible round has been played; timeouts.
class RoundsEngine : public GameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("rounds"); }
    [[nodiscard]] QList<int> sports() const override { return {609}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    [[nodiscard]] qint64 periodLimitMs(const LiveGameState &) const override { return 0; }

    enum Status { WaitForStart = 0, Timeout = 3, Playing = 20 };
};

} // namespace Standin
