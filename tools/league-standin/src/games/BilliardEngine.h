#pragma once

#include "GameEngine.h"

namespace Standin {

// Billiards on "billiard": the side at the table shoots; a pot scores and keeps it at the table, a
// miss hands the table over; frames to their winning points, and the match in frames.
class BilliardEngine : public GameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("billiard"); }
    [[nodiscard]] QList<int> sports() const override { return {12}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    [[nodiscard]] qint64 periodLimitMs(const LiveGameState &) const override { return 0; }

    enum Status { WaitingForFirstServe = 0, Playing = 1, WaitingForServe = 2 };
};

} // namespace Standin
