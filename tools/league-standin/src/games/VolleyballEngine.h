#pragma once

#include "GameEngine.h"

namespace Standin {

// Volleyball, beach volleyball and teqvoly on "vb", and badminton on "badminton": rally points, the
// rally's winner serves next, sets to their winning score (the short deciding set of volleyball),
// timeouts and the match.
class VolleyballEngine : public GameEngine
{
public:
    explicit VolleyballEngine(bool badminton) : m_badminton(badminton) {}

    [[nodiscard]] QString route() const override;
    [[nodiscard]] QList<int> sports() const override;
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    [[nodiscard]] qint64 periodLimitMs(const LiveGameState &) const override { return 0; }

    // The volleyball statuses; badminton has the same but waits for its first serve with 0.
    enum Status { WaitingForStart = 0, Playing = 1, WaitingForServe = 2, WaitingForFirstServe = 4, Timeout = 5 };

private:
    [[nodiscard]] int firstServeStatus() const { return m_badminton ? 0 : WaitingForFirstServe; }
    [[nodiscard]] int setTarget(const LiveGameState &g) const;
    bool m_badminton;
};

} // namespace Standin
