#pragma once

#include "LiveGameState.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace Standin {

// One command of a sport route: its path word, the spelling of its game-id key and its further
// integer keys, all required.
struct CommandRoute
{
    QString word;
    QString idKey;
    QStringList intKeys;
};

// A parsed sport command.
struct GameCommand
{
    QString word;
    QHash<QString, qint64> args;
    qint64 nowMs = 0;

    [[nodiscard]] int side() const { return int(args.value(QStringLiteral("nomPlayer"))); }
    [[nodiscard]] qint64 arg(const QString &key) const { return args.value(key); }
};

// The service's verdict on a command: code 0 accepts it, any other code refuses it with that
// "CodeError" and leaves the state as it was.
struct CommandOutcome
{
    int code = 0;
    QString text;

    [[nodiscard]] bool accepted() const { return code == 0; }
    static CommandOutcome ok() { return {}; }
    static CommandOutcome refuse(int code, const QString &text) { return {code, text}; }
    static CommandOutcome notNow(const QString &text) { return {ErrorInAction, text}; }

    static constexpr int ErrorInAction = 4;
    static constexpr int GoalAfterTime = 101;
};

// The rules of one family of sports behind one route: which commands it takes, how each moves the
// state, how the state is written into the contract, and what the server's own clock does to it.
class GameEngine
{
public:
    virtual ~GameEngine() = default;

    [[nodiscard]] virtual QString route() const = 0;
    [[nodiscard]] virtual QList<int> sports() const = 0;
    [[nodiscard]] virtual QList<CommandRoute> commands() const = 0;
    // The configuration a new game of this sport starts from (wire names of the configuration).
    [[nodiscard]] virtual QJsonObject defaultConfig(int sport) const = 0;

    // Fills the sport's own fields of a game that has not started.
    virtual void setUp(LiveGameState &game) const = 0;
    virtual CommandOutcome apply(LiveGameState &game, const GameCommand &command) const = 0;
    // Writes the "Score" text and the other fields derived from the engine's counters.
    virtual void render(LiveGameState &game) const = 0;
    // The operator completes the game.
    virtual void complete(LiveGameState &game) const;

    // The sport answers its points per period in "Score1Sets" / "Score2Sets".
    [[nodiscard]] virtual bool keepsPeriodScores() const { return false; }

    // The length of the current period; the clock stops there. Zero or less: no limit.
    [[nodiscard]] virtual qint64 periodLimitMs(const LiveGameState &game) const;
    // The server's clock moved on by wallMs, of which playedMs were game time.
    virtual void onClock(LiveGameState &game, qint64 playedMs, qint64 wallMs, qint64 nowMs) const;
    // The clock reached the period's length.
    virtual void onPeriodTimeUp(LiveGameState &game) const;

    // Moves the game to nowMs: runs the clock and the server-driven moves.
    void advance(LiveGameState &game, qint64 fromMs, qint64 nowMs) const;
    // The fields every game has that follow from the state (clock, play time).
    void renderCommon(LiveGameState &game) const;

protected:
    // The query keys of most commands: the game and the side it is about.
    static inline const QString kId = QStringLiteral("gameID");
    static inline const QString kSide = QStringLiteral("nomPlayer");

    // Small accessors over the wire object and the extra counters.
    static int wi(const LiveGameState &g, const QString &key, int fallback = 0);
    static void ws(LiveGameState &g, const QString &key, const QJsonValue &value);
    static int xi(const LiveGameState &g, const QString &key, int fallback = 0);
    static void xs(LiveGameState &g, const QString &key, const QJsonValue &value);
    static void xadd(LiveGameState &g, const QString &key, int delta);
    static QString sideKey(const QString &key, int side) { return key + QString::number(side); }
    static int other(int side) { return side == 1 ? 2 : 1; }
    // A positive configuration value, or the fallback.
    static int config(const LiveGameState &g, const QString &key, int fallback);
    static bool configFlag(const LiveGameState &g, const QString &key, bool fallback);

    [[nodiscard]] static int sportStatus(const LiveGameState &g) { return wi(g, QStringLiteral("StatusGame"), -1); }
    static void setSportStatus(LiveGameState &g, int status) { ws(g, QStringLiteral("StatusGame"), status); }
    // The common "Status": 1 waiting, 2 playing, 3 paused, 4 complete.
    static void setGameStatus(LiveGameState &g, int status) { ws(g, QStringLiteral("Status"), status); }
    static bool isStarted(const LiveGameState &g) { return wi(g, QStringLiteral("Status")) >= 2; }

    static void startClock(LiveGameState &g);
    static void stopClock(LiveGameState &g);
    // A new period: the clock goes back to 0.
    static void beginPeriod(LiveGameState &g, int period, int periodType);
    static bool timeIsUp(const GameEngine &engine, const LiveGameState &g);
    // The moves between play, pause and break that the clocked sports share. A period starts with
    // its clock running; play resumes with the clock only while the period has time left.
    static void startPeriod(LiveGameState &g, int period, int periodType, int playingStatus);
    static void pausePlay(LiveGameState &g, int pauseStatus);
    static void enterBreak(LiveGameState &g, int breakStatus);
    void resumePlay(LiveGameState &g, int playingStatus, bool clockMayRun = true) const;
    // The first period of a sport without a period clock.
    static void openFirstPeriod(LiveGameState &g);
    // The end of a timeout; a rally it interrupted (replayedStatus) is played again from the fallback.
    static CommandOutcome endTimeout(LiveGameState &g, int timeoutStatus, int fallbackStatus, int replayedStatus = -1);
    // Commands the clocked sports share: the operator's time edit, and a video review, which holds
    // the clock and lets it run on afterwards when it ran before.
    CommandOutcome setClockTime(LiveGameState &g, qint64 seconds) const;
    static void startReview(LiveGameState &g);
    CommandOutcome stopReview(LiveGameState &g) const;

    // The map of points per period, "Score1Sets" / "Score2Sets".
    static void addToPeriodMap(LiveGameState &g, const QString &mapKey, int period, int delta);
    // Every period played has an entry for both sides, 0 where a side did not score; a shoot-out
    // keeps its own maps.
    static void fillPeriodMaps(LiveGameState &g);
    // Points of a side on its counter in the contract ("Points1") and in the current period's map.
    static void addPoints(LiveGameState &g, const QString &counter, int side, int value);
    static QString pair(int home, int away) { return QString::number(home) + u':' + QString::number(away); }
    // The finished sets ("h:a;h:a") kept in the extra counters under "history".
    static void appendHistory(LiveGameState &g, int home, int away);
    static QString history(const LiveGameState &g);
    // A timeout remembers the status it interrupts.
    static void enterTimeout(LiveGameState &g, int timeoutStatus);
    static void leaveTimeout(LiveGameState &g, int fallbackStatus);
    static void finishGame(LiveGameState &g);
};

} // namespace Standin
