#pragma once

#include "GameEngine.h"

namespace Standin {

// Table tennis and teqball on "tennistable": the match is started, then each set is started, served
// and played point by point. A set won on points (11, teqball 12, two clear) closes by itself, or,
// when the game's configuration asks for manual sets, stands complete on its points until the
// operator ends it; the match is won with the configuration's sets.
class TableTennisEngine : public GameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("tennistable"); }
    [[nodiscard]] QList<int> sports() const override { return {10, 1027}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    void complete(LiveGameState &game) const override;
    [[nodiscard]] qint64 periodLimitMs(const LiveGameState &) const override { return 0; }

    enum Status { WaitingForFirstServe = 0, Playing = 1, WaitingForServe = 2, Timeout = 3, End = 10 };
    enum PeriodState { WaitingToStartGame = 0, WaitingToStartSet = 11, SetPlaying = 12, SetComplete = 13 };

private:
    // Counts the set to its winner and goes on to the next set, or ends the match.
    void closeSet(LiveGameState &g, int winner) const;
};

} // namespace Standin
