#pragma once

#include "GameEngine.h"

namespace Standin {

// Boxing on "boxing": rounds on the clock with breaks between them, pauses and timeouts, points
// for each boxer and the knockout that decides the bout.
class BoxingEngine : public GameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("boxing"); }
    [[nodiscard]] QList<int> sports() const override { return {9}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    [[nodiscard]] bool keepsPeriodScores() const override { return true; }
    void complete(LiveGameState &game) const override;

    enum Status { Unknown = 0, Timeout = 3, Playing = 20, Pause = 21, Break = 22 };
    enum WinType { Open = 0, Points = 1, KnockOut = 2, Technical = 3, LoseWithKnockOut = 4 };
};

} // namespace Standin
