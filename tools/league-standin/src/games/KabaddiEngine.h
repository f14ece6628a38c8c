#pragma once

#include "GameEngine.h"

namespace Standin {

// Kabaddi on "kabaddi": halves, breaks, pauses and timeouts; raids that alternate between the
// sides and end when stopped or when the raid time runs out on the server's clock; points; the
// players on the mat of each side.
class KabaddiEngine : public GameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("kabaddi"); }
    [[nodiscard]] QList<int> sports() const override { return {6601}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    [[nodiscard]] bool keepsPeriodScores() const override { return true; }
    void onClock(LiveGameState &game, qint64 playedMs, qint64 wallMs, qint64 nowMs) const override;
    void onPeriodTimeUp(LiveGameState &game) const override;
    void complete(LiveGameState &game) const override;

    enum Status { WaitingForStart = 0, Timeout = 3, PeriodEnd = 6, Playing = 20, Pause = 21, Break = 22, PauseWithoutBlock = 23 };
    enum State { WaitingForFirstAttack = 0, Attack = 1, StopAttack = 2, WaitingForAttack = 3 };
    static constexpr int TeamSize = 7;
};

} // namespace Standin
