/*
 * Answers the requests about live games and keeps those games in memory, each bound to the engine
 * of its sport. A request first moves the clocks of the games to its own time, then goes by its
 * first path segment either to the commands of one sport or to the operations common to all
 * sports. Both paths look the game up, check that the operator may act on it, change its state and
 * build the reply through contract. That state is shared: the wire object holds what is sent,
 * while the holder and the undo stack beside it decide who may command and what can be taken back.
 * Seeding and creation both end in addGame, so the engines have to be registered before any game
 * is added.
 */
#include "GameRouter.h"

#include "BasketballEngine.h"
#include "BilliardEngine.h"
#include "BoxingEngine.h"
#include "CricketEngine.h"
#include "DartsEngine.h"
#include "FootballEngine.h"
#include "GameEngine.h"
#include "HockeyEngine.h"
#include "KabaddiEngine.h"
#include "PenaltySeriesEngine.h"
#include "RoundsEngine.h"
#include "TableTennisEngine.h"
#include "TennisEngine.h"
#include "VolleyballEngine.h"
#include "store/LeagueStore.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>

namespace Standin {

namespace {

// The k...Error and k...Not... values and their neighbours are codes handed to
// StandinReply::refused. kUndoDepth is no code: it bounds the undo stack of a single game.
constexpr int kOperatorNotFound = 7;
constexpr int kDifferentOperator = 5;
constexpr int kGameComplete = 6;
constexpr int kCreateGameError = 9;
constexpr int kGameNotFound = 10;
constexpr int kGameNotManaged = 11;
constexpr int kUndoDepth = 100;

// The common members of every game contract, in their order on the wire.
const QStringList &baseKeys()
{
    // baseContract copies exactly these members, so one that is missing here never shows in the
    // game list or in the reply to a creation, even if an engine writes it.
    static const QStringList keys = {
        QStringLiteral("ID"), QStringLiteral("Type"), QStringLiteral("Status"), QStringLiteral("Title"),
        QStringLiteral("ChampID"), QStringLiteral("Champ"), QStringLiteral("Subchamp"), QStringLiteral("SubchampID"),
        QStringLiteral("SubchampName"), QStringLiteral("Op1"), QStringLiteral("Team1ID"), QStringLiteral("Team1"),
        QStringLiteral("Op2"), QStringLiteral("Team2ID"), QStringLiteral("Team2"), QStringLiteral("Score"),
        QStringLiteral("Period"), QStringLiteral("StatusPeriod"), QStringLiteral("PeriodStatus"),
        QStringLiteral("OperatorID"), QStringLiteral("OperatorName"), QStringLiteral("isEnabledUndo"),
        QStringLiteral("Time"), QStringLiteral("TotalTime"), QStringLiteral("Config"), QStringLiteral("IsActive"),
        QStringLiteral("Ticker"), QStringLiteral("Date"), QStringLiteral("IsDangerMode"), QStringLiteral("CountXMsg"),
        QStringLiteral("XChatId"), QStringLiteral("ScheduleGameID"), QStringLiteral("IsPlayTime"),
        QStringLiteral("IsRulesComplete"), QStringLiteral("Players"), QStringLiteral("Score1Sets"),
        QStringLiteral("Score2Sets"), QStringLiteral("BulletScore1Sets"), QStringLiteral("BulletScore2Sets"),
        QStringLiteral("IsVARMode")};
    return keys;
}

// A member looked up without regard to letter case, as the service's binder reads bodies.
QJsonValue member(const QJsonObject &o, const QString &name)
{
    // The exact spelling wins. Without this step a body holding both "id" and "ID" could give the
    // value of the wrong one.
    const auto exact = o.find(name);
    if (exact != o.end())
        return *exact;
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return *it;
    // Undefined, unlike null, tells the callers that the member is absent; several of them treat
    // the two alike but have to test for both.
    return QJsonValue(QJsonValue::Undefined);
}

// Accepts only a JSON number without a fraction that fits 32 signed bits, although the result is
// wider. So 3 and 3.0 give 3, while 3.5, 2147483648 and the text "3" give nothing. The later casts
// to qint32 for the store rely on this range.
std::optional<qint64> wholeNumber(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (d != double(qint64(d)) || d < -2147483648.0 || d > 2147483647.0)
        return std::nullopt;
    return qint64(d);
}

// A body of nothing but white space counts as empty, and " null " counts as null, because the text
// is trimmed before the comparison.
bool isNullOrEmpty(const QByteArray &body)
{
    const QByteArray t = body.trimmed();
    return t.isEmpty() || t == "null";
}

// Used once the word of a path is known but the method does not fit it; an unknown word gets a
// not-found reply instead.
StandinReply wrongVerb()
{
    StandinReply r;
    r.httpStatus = 405;
    r.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    r.body = QByteArrayLiteral("method not allowed");
    return r;
}

// One list serves the checks, the creation of a game and the change of colours, so a colour key
// added here is handled in all three.
const char *const kColourKeys[] = {"ColorTeam1", "ColorTeam2"};

// A team colour as the game contract carries it, "#AARRGGBB": the colour dialog and the creation
// form give "#RRGGBB", which is opaque.
std::optional<QString> contractColour(const QJsonValue &v)
{
    static const QRegularExpression colour(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    if (!v.isString() || !colour.match(v.toString()).hasMatch())
        return std::nullopt;
    // The digits are cut off after the # and put in upper case, so that equal colours are equal
    // texts: "#d32f2f" becomes "#FFD32F2F", and "#80d32f2f" becomes "#80D32F2F" with its own alpha
    // kept.
    const QString digits = v.toString().mid(1).toUpper();
    return u'#' + (digits.size() == 6 ? QStringLiteral("FF") + digits : digits);
}

// A refusal when a colour of the configuration is there but is not one.
std::optional<StandinReply> checkColours(const QJsonObject &config, int refusalCode)
{
    for (const char *k : kColourKeys) {
        const QJsonValue v = member(config, QLatin1String(k));
        // An absent or null colour means "not chosen" and passes; the caller then keeps the colour
        // it already has.
        if (v.isUndefined() || v.isNull())
            continue;
        // A value of the wrong JSON type is a malformed request, whereas a text that is not a
        // colour, tested next, is refused with the code of the calling operation.
        if (!v.isString())
            return StandinReply::badRequest(QStringLiteral("a colour is a text"));
        if (!contractColour(v))
            return StandinReply::refused(refusalCode, QStringLiteral("a colour is # and six or eight hex digits, not \"%1\"").arg(v.toString()));
    }
    return std::nullopt;
}

// The lengths, durations and counts of a configuration: no game has one below 0.
const char *const kCountKeys[] = {"PeriodDuration", "WinSet",           "WarmupDuration", "MaxPointWin",
                                  "IndexGame",      "RemoveDuration",   "OvertimeDuration", "AttackDuration",
                                  "WinRounds",      "CountPeriods",     "MaxFault",         "MaxRemove"};

// Refuses only numbers below 0. Zero passes because addGame reads it as "not chosen" for most of
// these members, and an absent, null or non-numeric value passes as well, since only a JSON number
// is compared.
std::optional<StandinReply> checkCounts(const QJsonObject &config, int refusalCode)
{
    for (const char *k : kCountKeys) {
        const QJsonValue v = member(config, QLatin1String(k));
        if (v.isDouble() && v.toDouble() < 0)
            return StandinReply::refused(refusalCode, QStringLiteral("\"%1\" cannot be below 0").arg(QLatin1String(k)));
    }
    return std::nullopt;
}

// Gives the time in UTC with whole seconds, so 1500 ms becomes "1970-01-01T00:00:01Z".
QString isoDate(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate);
}

} // namespace

// m_engines owns the engines, and the two lookup tables keep plain pointers to them. The pointers
// stay good while the vector grows because the engines live on the heap. The order of registration
// is visible outside: it sets the ids of the default games and the order of sportRoutes.
GameRouter::GameRouter(const QJsonObject &seed)
{
    m_engines.push_back(std::make_unique<HockeyEngine>());
    m_engines.push_back(std::make_unique<FootballEngine>(false));
    m_engines.push_back(std::make_unique<FootballEngine>(true));
    m_engines.push_back(std::make_unique<PenaltySeriesEngine>());
    m_engines.push_back(std::make_unique<BasketballEngine>(false));
    m_engines.push_back(std::make_unique<BasketballEngine>(true));
    m_engines.push_back(std::make_unique<KabaddiEngine>());
    m_engines.push_back(std::make_unique<CricketEngine>());
    m_engines.push_back(std::make_unique<BoxingEngine>());
    m_engines.push_back(std::make_unique<TennisEngine>());
    m_engines.push_back(std::make_unique<TableTennisEngine>());
    m_engines.push_back(std::make_unique<VolleyballEngine>(false));
    m_engines.push_back(std::make_unique<VolleyballEngine>(true));
    m_engines.push_back(std::make_unique<BilliardEngine>());
    m_engines.push_back(std::make_unique<DartsEngine>());
    m_engines.push_back(std::make_unique<RoundsEngine>());
    for (const auto &e : m_engines) {
        // insert replaces an earlier entry, so each route and each sport number must belong to one
        // engine only; otherwise the engine registered last would take it over.
        m_byRoute.insert(e->route(), e.get());
        for (int sport : e->sports())
            m_bySport.insert(sport, e.get());
    }
    // Has to come last: addGame finds the engine through m_bySport and adds nothing for a sport
    // that is not in it.
    reset(seed);
}

GameRouter::~GameRouter() = default;

// Starts again from the seed. Holders and undo stacks go with the games, so LiveGame pointers
// obtained earlier are dead afterwards; the engines stay. Teams and operators are read before the
// games because addGame looks up side names and the seeded holder in them.
void GameRouter::reset(const QJsonObject &seed)
{
    m_games.clear();
    m_teamNames.clear();
    m_operators.clear();
    for (const QJsonValue &v : seed.value(QStringLiteral("teams")).toArray()) {
        const QJsonObject t = v.toObject();
        const auto id = wholeNumber(member(t, QStringLiteral("ID")));
        const QString name = member(t, QStringLiteral("Name")).toString();
        // A team without a whole-number ID or without a name is skipped, so an empty result from
        // teamName means "unknown".
        if (id && !name.isEmpty())
            m_teamNames.insert(*id, name);
    }
    for (const QJsonValue &v : seed.value(QStringLiteral("operators")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString login = member(o, QStringLiteral("Login")).toString();
        if (!login.isEmpty())
            m_operators.insert(login, o);
    }
    const QJsonValue live = seed.value(QStringLiteral("liveGames"));
    // Only a missing or non-array "liveGames" brings in the default games. An empty array is
    // respected and leaves the router without games.
    const QJsonArray games = live.isArray() ? live.toArray() : defaultLiveGames();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The returned id is ignored, so an entry whose sport has no engine is silently left out.
    for (const QJsonValue &v : games)
        addGame(v.toObject(), now);
    // The server's clock (which may carry an offset) anchors the seeded games on its first advance.
    for (auto &[id, game] : m_games)
        game.lastAdvanceMs = -1;
}

// Builds one game for each sport of each engine, numbered from 100 in order of registration. If
// the first engine has two sports, they get 100 and 101 and the next engine starts at 102, so
// registering an engine in the middle shifts the ids after it.
QJsonArray GameRouter::defaultLiveGames() const
{
    QJsonArray out;
    qint64 id = 100;
    for (const auto &e : m_engines) {
        for (int sport : e->sports()) {
            QJsonObject g;
            g.insert(QStringLiteral("ID"), id);
            g.insert(QStringLiteral("Type"), sport);
            g.insert(QStringLiteral("Title"), QStringLiteral("Demo game %1").arg(sport));
            g.insert(QStringLiteral("Op1"), QStringLiteral("Home %1").arg(sport));
            g.insert(QStringLiteral("Op2"), QStringLiteral("Away %1").arg(sport));
            out.append(g);
            ++id;
        }
    }
    return out;
}

// Returns null for a sport without an engine; callers have to test for it. The pointer stays owned
// by m_engines.
const GameEngine *GameRouter::engineForSport(int sport) const
{
    return m_bySport.value(sport, nullptr);
}

QList<int> GameRouter::sports() const
{
    QList<int> out = m_bySport.keys();
    // Sorted here so that the result is ascending whatever order the table gives its keys in.
    std::sort(out.begin(), out.end());
    return out;
}

QList<QPair<QString, QList<CommandRoute>>> GameRouter::sportRoutes() const
{
    QList<QPair<QString, QList<CommandRoute>>> out;
    for (const auto &e : m_engines)
        out.append({e->route(), e->commands()});
    return out;
}

// The ids come out ascending, because m_games is ordered by id; addGame relies on the same order
// to find the highest one.
QList<qint64> GameRouter::gameIds() const
{
    QList<qint64> out;
    for (const auto &[id, game] : m_games)
        out.append(id);
    return out;
}

std::optional<QJsonObject> GameRouter::game(qint64 id, qint64 viewer) const
{
    const auto it = m_games.find(id);
    if (it == m_games.end())
        return std::nullopt;
    // contract renders into the game it is given and may drop its holder and undo stack. Working
    // on a copy keeps this read-only query from changing the live game. The clock is not moved
    // either, so the result is as of the last advance.
    LiveGame copy = it->second;
    // A negative viewer means "as the holder sees it": IsActive is then true for a managed game
    // and false for one without a holder.
    return contract(copy, viewer < 0 ? copy.holder : viewer);
}

// The pointer leads into the map. Adding other games does not move it, but reset ends its life.
// Null means that there is no such game.
LiveGame *GameRouter::find(qint64 id)
{
    const auto it = m_games.find(id);
    return it == m_games.end() ? nullptr : &it->second;
}

// Fills the whole wire object, lets the engine set up its part and stores the game. Returns the
// id, or -1 when the sport has no engine, in which case nothing is stored.
qint64 GameRouter::addGame(const QJsonObject &seedGame, qint64 nowMs)
{
    const int sport = member(seedGame, QStringLiteral("Type")).toInt();
    const GameEngine *engine = engineForSport(sport);
    if (!engine)
        return -1;
    qint64 id = wholeNumber(member(seedGame, QStringLiteral("ID"))).value_or(0);
    // A missing, non-positive or taken id is replaced by the highest one plus 1. With games 100
    // and 105 the new game becomes 106; the gap between them is not filled.
    if (id <= 0 || m_games.count(id))
        id = m_games.empty() ? 1 : m_games.rbegin()->first + 1;

    LiveGame game;
    game.engine = engine;
    LiveGameState &s = game.state;
    QJsonObject &w = s.wire;
    auto text = [&seedGame](const char *name) { return member(seedGame, QLatin1String(name)).toString(); };
    auto number = [&seedGame](const char *name, qint64 fallback) {
        return wholeNumber(member(seedGame, QLatin1String(name))).value_or(fallback);
    };

    const qint64 team1 = number("Team1ID", 0), team2 = number("Team2ID", 0);
    QString op1 = text("Op1"), op2 = text("Op2");
    // A name that was given has priority over the seeded team name. Both can be empty here, which
    // createGame rules out beforehand for games made by request.
    if (op1.isEmpty())
        op1 = teamName(team1);
    if (op2.isEmpty())
        op2 = teamName(team2);

    // Every member of the configuration, as the service writes it, then the sport's own values.
    QJsonObject config{{QStringLiteral("PeriodDuration"), 0},      {QStringLiteral("WinSet"), 0},
                       {QStringLiteral("TimeDirection"), 1},       {QStringLiteral("ColorTeam1"), QStringLiteral("#FFD32F2F")},
                       {QStringLiteral("ColorTeam2"), QStringLiteral("#FF1976D2")}, {QStringLiteral("Sex"), QJsonValue::Null},
                       {QStringLiteral("WarmupDuration"), 0},      {QStringLiteral("MaxPointWin"), 0},
                       {QStringLiteral("IndexGame"), 0},           {QStringLiteral("RemoveDuration"), 0},
                       {QStringLiteral("OvertimeDuration"), 0},    {QStringLiteral("AttackDuration"), 0},
                       {QStringLiteral("DeciderType"), 0},         {QStringLiteral("RuleSet"), 0},
                       {QStringLiteral("WinRounds"), 0},           {QStringLiteral("CountPeriods"), 0},
                       {QStringLiteral("MaxFault"), 0},            {QStringLiteral("Features"), QJsonValue::Null},
                       {QStringLiteral("isCornerKickAllowed"), QJsonValue::Null},
                       {QStringLiteral("isOutAllowed"), QJsonValue::Null},
                       {QStringLiteral("GoalAutoPause"), QJsonValue::Null},
                       {QStringLiteral("MaxRemove"), 0}};
    const QJsonObject sportDefaults = engine->defaultConfig(sport);
    // Layers are written over each other from general to specific: the common values, those of the
    // sport, then what the request or seed gives. A later insert replaces an earlier one, so the
    // order is the priority.
    for (auto it = sportDefaults.begin(); it != sportDefaults.end(); ++it)
        config.insert(it.key(), *it);
    const QJsonObject given = member(seedGame, QStringLiteral("Config")).toObject();
    // Lengths and counts of zero mean "not chosen" (the client writes every member): the sport's
    // default stays. Other zeros are real choices (a reverse clock, no removals allowed, no
    // warm-up: the creation form offers a warm-up of 0).
    static const QStringList lengths = {
        QStringLiteral("PeriodDuration"), QStringLiteral("OvertimeDuration"), QStringLiteral("CountPeriods"),
        QStringLiteral("WinSet"),         QStringLiteral("RemoveDuration"),   QStringLiteral("AttackDuration"),
        QStringLiteral("MaxPointWin"),    QStringLiteral("MaxFault"),         QStringLiteral("WinRounds")};
    for (auto it = given.begin(); it != given.end(); ++it) {
        // With a sport default of 3 for CountPeriods, a given 0 leaves the 3, while a given 4
        // replaces it. A non-numeric length reads as 0 here and is dropped in the same way. If the
        // sport has no default for that member, the given value is stored even when it is 0.
        if (it->isNull() || (lengths.contains(it.key()) && it->toDouble() <= 0 && sportDefaults.contains(it.key())))
            continue;
        // Colours are held back from this plain copy. Otherwise a six-digit text would be stored
        // without its alpha, or a key in other letter case would appear beside the proper one.
        if (std::any_of(std::begin(kColourKeys), std::end(kColourKeys),
                        [&it](const char *k) { return it.key().compare(QLatin1String(k), Qt::CaseInsensitive) == 0; }))
            continue;
        config.insert(it.key(), *it);
    }
    // Colours are kept in the contract's form; one that is not a colour leaves the default.
    for (const char *k : kColourKeys) {
        if (const auto c = contractColour(member(given, QLatin1String(k))))
            config.insert(QLatin1String(k), *c);
    }

    w.insert(QStringLiteral("ID"), id);
    w.insert(QStringLiteral("Type"), sport);
    // A game starts in Status 1. The value 4 is what the rest of the router tests for as complete.
    w.insert(QStringLiteral("Status"), 1);
    w.insert(QStringLiteral("Title"), text("Title"));
    w.insert(QStringLiteral("ChampID"), number("ChampID", 0));
    w.insert(QStringLiteral("Champ"), QJsonValue::Null);
    w.insert(QStringLiteral("Subchamp"), QJsonValue::Null);
    w.insert(QStringLiteral("SubchampID"), number("SubchampID", 0));
    const QString league = text("SubchampName");
    w.insert(QStringLiteral("SubchampName"), league.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(league));
    w.insert(QStringLiteral("Op1"), op1);
    w.insert(QStringLiteral("Team1ID"), team1);
    w.insert(QStringLiteral("Team1"), QJsonValue::Null);
    w.insert(QStringLiteral("Op2"), op2);
    w.insert(QStringLiteral("Team2ID"), team2);
    w.insert(QStringLiteral("Team2"), QJsonValue::Null);
    w.insert(QStringLiteral("Score"), QString());
    w.insert(QStringLiteral("Period"), 0);
    w.insert(QStringLiteral("StatusPeriod"), 0);
    w.insert(QStringLiteral("PeriodStatus"), 0);
    w.insert(QStringLiteral("OperatorID"), -1);
    w.insert(QStringLiteral("OperatorName"), QString());
    // A starting value only; contract works out this member from the undo stack each time it
    // builds a reply.
    w.insert(QStringLiteral("isEnabledUndo"), false);
    w.insert(QStringLiteral("Config"), config);
    w.insert(QStringLiteral("IsActive"), false);
    const QString ticker = text("Ticker");
    w.insert(QStringLiteral("Ticker"), ticker.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(ticker));
    const QString date = text("Date");
    w.insert(QStringLiteral("Date"), date.isEmpty() ? isoDate(nowMs) : date);
    w.insert(QStringLiteral("IsDangerMode"), false);
    w.insert(QStringLiteral("CountXMsg"), 0);
    // Negative chat ids become 0, the value for which contract asks for no unread count.
    // createGame does not pass this member on, so games made by request start with 0.
    w.insert(QStringLiteral("XChatId"), std::max<qint64>(0, number("XChatId", 0)));
    w.insert(QStringLiteral("ScheduleGameID"), number("ScheduleGameID", 0));
    w.insert(QStringLiteral("IsRulesComplete"), false);
    w.insert(QStringLiteral("Players"), QJsonValue::Null);
    w.insert(QStringLiteral("Score1Sets"), QJsonObject());
    w.insert(QStringLiteral("Score2Sets"), QJsonObject());
    w.insert(QStringLiteral("BulletScore1Sets"), QJsonObject());
    w.insert(QStringLiteral("BulletScore2Sets"), QJsonObject());
    w.insert(QStringLiteral("IsVARMode"), false);
    // Called once the common members and the merged Config are in place, so the engine can build
    // its own state on them.
    engine->setUp(s);

    // A seeded game may already be held by one of the seeded operators.
    const QString heldBy = text("HeldBy");
    // Only a seed can set this, since createGame does not copy HeldBy from the request. A login
    // that is not among the seeded operators is ignored and the game starts without a holder.
    if (!heldBy.isEmpty() && m_operators.contains(heldBy)) {
        const QJsonObject op = m_operators.value(heldBy);
        game.holder = wholeNumber(member(op, QStringLiteral("ID"))).value_or(-1);
        w.insert(QStringLiteral("OperatorID"), game.holder);
        w.insert(QStringLiteral("OperatorName"), operatorName(heldBy));
    }
    // A game created by request counts time from this moment on. reset overwrites the value with
    // -1 for seeded games.
    game.lastAdvanceMs = nowMs;
    engine->render(s);
    engine->renderCommon(s);
    // The id was made unique above, so emplace cannot meet an existing game and drop the new one.
    m_games.emplace(id, std::move(game));
    return id;
}

// Tries the Name, then first and last name joined, then the login. Trimming matters when only one
// of the two is known, as the join would leave a space at one end; when both are missing only the
// space remains and the login is used. An unknown login comes back as it is.
QString GameRouter::operatorName(const QString &login) const
{
    const QJsonObject op = m_operators.value(login);
    const QString name = member(op, QStringLiteral("Name")).toString();
    if (!name.isEmpty())
        return name;
    const QString full = QStringList{member(op, QStringLiteral("FirstName")).toString(),
                                     member(op, QStringLiteral("LastName")).toString()}
                             .join(u' ')
                             .trimmed();
    return full.isEmpty() ? login : full;
}

// Knows only the teams of the seed, not those of the store, and gives an empty text for others.
// Names from the store reach a new game through fillFromLeague.
QString GameRouter::teamName(qint64 teamId) const
{
    return m_teamNames.value(teamId);
}

// Brings the games to the given time, each from its own last time on. Every span is handed to the
// engine once, as lastAdvanceMs moves along with it.
void GameRouter::advance(qint64 nowMs)
{
    m_nowMs = nowMs;
    for (auto &[id, game] : m_games) {
        // A game not yet anchored, or a clock that went back, only sets the starting point. With a
        // last time of 5000 and a call at 4000 nothing is counted; a call at 4600 then counts 600
        // ms.
        if (game.lastAdvanceMs < 0 || nowMs < game.lastAdvanceMs) {
            game.lastAdvanceMs = nowMs;
            continue;
        }
        // A complete game is not counted on, but its time mark below still moves, so no long span
        // piles up behind it.
        if (game.state.wire.value(QStringLiteral("Status")).toInt() != 4)
            game.engine->advance(game.state, game.lastAdvanceMs, nowMs);
        game.lastAdvanceMs = nowMs;
    }
}

// Builds the reply for one viewer, and also changes the game passed in: the engine renders into
// its wire, and completion takes effect here. What depends on the viewer or the store goes only
// into the returned copy, so it never enters the saved undo states.
QJsonObject GameRouter::contract(LiveGame &game, qint64 viewer) const
{
    // Rendering comes before the Status is read, so that a completion the engine writes while
    // rendering is already seen below.
    game.engine->render(game.state);
    game.engine->renderCommon(game.state);
    QJsonObject &w = game.state.wire;
    // A complete game, whether the operator completed it or its last point did, takes no more
    // commands, undo included.
    if (w.value(QStringLiteral("Status")).toInt() == 4) {
        // This is where a finished game loses its holder, however it ended, so even listing the
        // games or asking for an update releases it.
        game.holder = -1;
        game.undo.clear();
    }
    w.insert(QStringLiteral("isEnabledUndo"), !game.undo.isEmpty());
    // Active for the operator who manages it: another operator's list must not count it as theirs.
    QJsonObject out = w;
    // Both parts are needed: a game without a holder has a negative one, which would otherwise
    // match a viewer that is negative too.
    out.insert(QStringLiteral("IsActive"), game.holder >= 0 && game.holder == viewer);
    const qint64 chatId = w.value(QStringLiteral("XChatId")).toInteger();
    // The unread count belongs to the viewer, so two operators can get different numbers for the
    // same game.
    if (m_store && chatId > 0 && viewer >= 0)
        out.insert(QStringLiteral("CountXMsg"), m_store->unreadCount(chatId, static_cast<qint32>(viewer)));
    // The records are looked up anew for every reply, so changes in the store show at once. An id
    // the store does not know gives null, and without a store the members stay as the wire has
    // them.
    if (m_store) {
        const auto idOf = [&w](const char *key) { return qint32(w.value(QLatin1String(key)).toInteger()); };
        const ChampionshipRecord *champ = m_store->championship(idOf("ChampID"));
        out.insert(QStringLiteral("Champ"), champ ? QJsonValue(m_store->championshipJson(*champ)) : QJsonValue(QJsonValue::Null));
        const LeagueRecord *league = m_store->league(idOf("SubchampID"));
        out.insert(QStringLiteral("Subchamp"), league ? QJsonValue(LeagueStore::leagueJson(*league)) : QJsonValue(QJsonValue::Null));
        const TeamRecord *home = m_store->team(idOf("Team1ID"));
        out.insert(QStringLiteral("Team1"), home ? QJsonValue(LeagueStore::teamJson(*home)) : QJsonValue(QJsonValue::Null));
        const TeamRecord *away = m_store->team(idOf("Team2ID"));
        out.insert(QStringLiteral("Team2"), away ? QJsonValue(LeagueStore::teamJson(*away)) : QJsonValue(QJsonValue::Null));
    }
    return out;
}

// Reduces a full contract to the common members and leaves out those of the sport. A member the
// full one lacks is written as null, so receivers find every key. It serves the list and the reply
// to a creation; the other operations send the full contract.
QJsonObject GameRouter::baseContract(const QJsonObject &full)
{
    QJsonObject out;
    for (const QString &k : baseKeys())
        out.insert(k, full.value(k).isUndefined() ? QJsonValue(QJsonValue::Null) : full.value(k));
    return out;
}

// Takes the state from before the command, not the new one. Beyond the limit the oldest goes
// first: the 101st command pushes out the state saved by the first.
void GameRouter::pushUndo(LiveGame &game, const LiveGameState &before)
{
    game.undo.append(before);
    while (game.undo.size() > kUndoDepth)
        game.undo.removeFirst();
}

// An empty result means that the path does not belong to this router; a path that does, but has
// the wrong shape or word, gets a reply of its own.
std::optional<StandinReply> GameRouter::handle(const StandinRequest &request)
{
    if (request.path.isEmpty())
        return std::nullopt;
    const QString &first = request.path.first();
    const GameEngine *engine = m_byRoute.value(first, nullptr);
    if (first != QLatin1String("games") && !engine)
        return std::nullopt;
    // Done before the request is checked any further, so commands meet an up-to-date clock, and
    // even a request that is refused later has moved the time.
    advance(request.nowMs);
    // A valid path is exactly a route and a word, such as games/getupdate. The handlers read the
    // word with at(1) and depend on this check.
    if (request.path.size() != 2)
        return StandinReply::notFound();
    return engine ? handleSport(*engine, request) : handleGames(request);
}

// The common gate for changing a game: it must be open, managed, and managed by the operator who
// asks. An empty result means "go on".
std::optional<StandinReply> GameRouter::checkCommandable(const LiveGame &game, const StandinRequest &request) const
{
    const QJsonObject &w = game.state.wire;
    // Tested first because contract takes the holder from a complete game. The other way round,
    // such a game would be reported as not managed, and the operator would be told to take over a
    // game that cannot be taken over.
    if (w.value(QStringLiteral("Status")).toInt() == 4)
        return StandinReply::refused(kGameComplete, QStringLiteral("the game is complete"));
    if (game.holder < 0)
        return StandinReply::refused(kGameNotManaged, QStringLiteral("the game is not managed; take it over first"));
    if (game.holder != request.operatorId)
        return StandinReply::refused(kDifferentOperator, QStringLiteral("another operator manages the game"));
    return std::nullopt;
}

// Checks go from the form of the request to the game: word, method, query keys, body, then
// existence, sport and holder. Nothing changes before all of them have passed, and a malformed
// request gets the same answer whatever state the game is in.
StandinReply GameRouter::handleSport(const GameEngine &engine, const StandinRequest &request)
{
    const QString &word = request.path.at(1);
    const QList<CommandRoute> commands = engine.commands();
    const auto route = std::find_if(commands.begin(), commands.end(), [&word](const CommandRoute &c) { return c.word == word; });
    if (route == commands.end())
        return StandinReply::notFound();
    if (request.method != QLatin1String("POST"))
        return wrongVerb();
    const auto id = queryInt(request.query, route->idKey);
    if (!id)
        return StandinReply::badRequest(QStringLiteral("the query needs the integer key %1").arg(route->idKey));
    GameCommand command;
    command.word = word;
    command.nowMs = request.nowMs;
    // Every integer key the route declares is required. Only these keys reach the engine, so other
    // parameters in the query have no effect.
    for (const QString &key : route->intKeys) {
        const auto v = queryInt(request.query, key);
        if (!v)
            return StandinReply::badRequest(QStringLiteral("the query needs the integer key %1").arg(key));
        command.args.insert(key, *v);
    }
    if (!isNullOrEmpty(request.body))
        return StandinReply::badRequest(QStringLiteral("this command takes the body null"));

    LiveGame *game = find(*id);
    if (!game)
        return StandinReply::refused(kGameNotFound, QStringLiteral("no such game"));
    // Compares the engine objects, not their classes. Two engines of one class with different
    // settings, like the two FootballEngine objects, therefore do not accept each other's games.
    if (game->engine != &engine)
        return StandinReply::refused(CommandOutcome::ErrorInAction, QStringLiteral("the game is not of this sport"));
    if (auto refusal = checkCommandable(*game, request))
        return *refusal;
    // Commands without this argument fall back to 1 and pass; the check only catches a side that
    // was sent and is neither 1 nor 2.
    const qint64 side = command.args.value(QStringLiteral("nomPlayer"), 1);
    if (side != 1 && side != 2)
        return StandinReply::refused(CommandOutcome::ErrorInAction, QStringLiteral("the side is 1 or 2"));

    // One copy serves two ends: it undoes a refused command here and becomes the undo step of an
    // accepted one.
    LiveGameState before = game->state;
    const CommandOutcome outcome = engine.apply(game->state, command);
    if (!outcome.accepted()) {
        // apply works directly on the live state, so whatever it changed before refusing is rolled
        // back. A refused command also leaves no undo step.
        game->state = before;
        return StandinReply::refused(outcome.code, outcome.text);
    }
    // undo reads this to see whether the event being taken back had set the clock. The saved copy
    // still carries the word of the command before.
    game->state.lastCommand = word;
    // The span has zero length on purpose: handle has already counted the time up to nowMs, and an
    // earlier start would count it twice.
    engine.advance(game->state, request.nowMs, request.nowMs);
    pushUndo(*game, before);
    // If this command ended the game, contract empties the undo stack again, the step just pushed
    // included.
    return StandinReply::ok(contract(*game, request.operatorId));
}

StandinReply GameRouter::handleGames(const StandinRequest &request)
{
    const QString &word = request.path.at(1);
    const bool get = request.method == QLatin1String("GET");
    const bool post = request.method == QLatin1String("POST");

    if (word == QLatin1String("games"))
        return get ? listGames(request) : wrongVerb();
    if (word == QLatin1String("creategame"))
        return post ? createGame(request) : wrongVerb();
    // These two carry the game id in their body rather than in the query, so they branch off
    // before the shared handling of the id below.
    if (word == QLatin1String("ticker") || word == QLatin1String("message"))
        return post ? textBody(request, word == QLatin1String("ticker")) : wrongVerb();

    // The remaining operations differ only in word, method and the name of their id key;
    // managegame uses "id" and the others "gameID".
    struct Common
    {
        const char *word;
        bool get;
        const char *idKey;
    };
    static const Common common[] = {
        {"managegame", true, "id"},       {"getupdate", false, "gameID"}, {"undolastevent", true, "gameID"},
        {"completegame", true, "gameID"}, {"changecolor", false, "gameID"}, {"danger", false, "gameID"},
        {"dangerend", false, "gameID"},
    };
    const auto c = std::find_if(std::begin(common), std::end(common),
                                [&word](const Common &x) { return word == QLatin1String(x.word); });
    if (c == std::end(common))
        return StandinReply::notFound();
    // Picks the method the table asks for: getupdate sent as GET, or managegame sent as POST, ends
    // here.
    if (c->get ? !get : !post)
        return wrongVerb();
    const QString idKey = QLatin1String(c->idKey);
    const auto id = queryInt(request.query, idKey);
    if (!id)
        return StandinReply::badRequest(QStringLiteral("the query needs the integer key %1").arg(idKey));
    // changecolor is left out because its body holds the colours, which changeColor parses itself.
    // The body of a GET request is not looked at.
    if (word != QLatin1String("changecolor") && request.method == QLatin1String("POST") && !isNullOrEmpty(request.body))
        return StandinReply::badRequest(QStringLiteral("this operation takes the body null"));
    LiveGame *game = find(*id);
    if (!game)
        return StandinReply::refused(kGameNotFound, QStringLiteral("no such game"));

    // Taking over comes before the holder check, since a game that nobody manages could otherwise
    // never get a holder.
    if (word == QLatin1String("managegame"))
        return manage(*game, request);
    // Reading is open to operators who do not manage the game and works for complete games too.
    if (word == QLatin1String("getupdate"))
        return StandinReply::ok(contract(*game, request.operatorId));
    if (word == QLatin1String("changecolor"))
        return changeColor(*game, request);
    if (auto refusal = checkCommandable(*game, request))
        return *refusal;
    if (word == QLatin1String("undolastevent"))
        return undo(*game, request);
    if (word == QLatin1String("completegame"))
        return completeGame(*game, request);
    // Only danger and dangerend are left at this point. A word added to the table without its own
    // branch above would land here and switch danger mode off.
    return danger(*game, request, word == QLatin1String("danger"));
}

// Every game goes through contract, also those the filter then leaves out, so completed ones are
// released whichever sport is asked for.
StandinReply GameRouter::listGames(const StandinRequest &request)
{
    const auto sport = queryInt(request.query, QStringLiteral("typesport"));
    if (!sport)
        return StandinReply::badRequest(QStringLiteral("the query needs the integer key typesport"));
    QJsonArray out;
    for (auto &[id, game] : m_games) {
        const QJsonObject full = contract(game, request.operatorId);
        // A typesport of 0 selects all sports; otherwise the Type must be equal.
        if (*sport == 0 || full.value(QStringLiteral("Type")).toInt() == *sport)
            out.append(baseContract(full));
    }
    return StandinReply::ok(out);
}

// Checks the types of the members first, then fills gaps from the store, and only then decides
// whether sport and sides are good enough. Nothing is stored until all of this has passed.
StandinReply GameRouter::createGame(const StandinRequest &request)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return StandinReply::badRequest(QStringLiteral("the body must be a game request object"));
    const QJsonObject body = doc.object();
    const QJsonValue type = member(body, QStringLiteral("Type"));
    const auto sport = wholeNumber(type);
    // Type has to be present and whole even when the sport is to come from a scheduled game or
    // championship; such a request sends 0, which fillFromLeague treats as empty.
    if (!sport)
        return StandinReply::badRequest(QStringLiteral("\"Type\" must be an integer"));
    static const char *const numbers[] = {"SubchampID", "ChampID", "Team1ID", "Team2ID", "ScheduleGameID"};
    for (const char *n : numbers) {
        const QJsonValue v = member(body, QLatin1String(n));
        // Absent and null are both fine and read as 0 later; a text or a fraction is turned down
        // here rather than silently becoming 0.
        if (!v.isUndefined() && !v.isNull() && !wholeNumber(v))
            return StandinReply::badRequest(QStringLiteral("\"%1\" must be an integer").arg(QLatin1String(n)));
    }
    static const char *const texts[] = {"Title", "Op1", "Op2"};
    for (const char *n : texts) {
        const QJsonValue v = member(body, QLatin1String(n));
        if (!v.isUndefined() && !v.isNull() && !v.isString())
            return StandinReply::badRequest(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(n)));
    }
    const QJsonValue config = member(body, QStringLiteral("Config"));
    if (!config.isUndefined() && !config.isNull() && !config.isObject())
        return StandinReply::badRequest(QStringLiteral("\"Config\" must be an object or null"));
    if (auto refusal = checkColours(config.toObject(), kCreateGameError))
        return *refusal;
    if (auto refusal = checkCounts(config.toObject(), kCreateGameError))
        return *refusal;

    QJsonObject seedGame;
    for (const char *n : {"Type", "Title", "Op1", "Op2", "SubchampID", "ChampID", "Team1ID", "Team2ID", "ScheduleGameID",
                          "Config"}) {
        // Only the listed members pass, each under its exact spelling, so "type" arrives as
        // "Type". An id, a holder or a chat id in the body therefore has no effect on the new
        // game.
        const QJsonValue v = member(body, QLatin1String(n));
        if (!v.isUndefined())
            seedGame.insert(QLatin1String(n), v);
    }
    // Must precede the sport check, because the sport may be known only after the championship has
    // been looked up.
    if (auto refusal = fillFromLeague(seedGame, request.store))
        return *refusal;
    if (!engineForSport(member(seedGame, QStringLiteral("Type")).toInt()))
        return StandinReply::refused(kCreateGameError, QStringLiteral("live games of this sport cannot be created"));
    seedGame.remove(QStringLiteral("ID"));
    auto side = [&](const char *name, const char *team) {
        const QString n = member(seedGame, QLatin1String(name)).toString();
        // A side is good if it has a name that is not blank, or a team whose name the seed knows.
        // Names from the store were already written into Op1 and Op2 by fillFromLeague.
        return !n.trimmed().isEmpty() || !teamName(wholeNumber(member(seedGame, QLatin1String(team))).value_or(0)).isEmpty();
    };
    if (!side("Op1", "Team1ID") || !side("Op2", "Team2ID"))
        return StandinReply::refused(kCreateGameError, QStringLiteral("both sides need a name or a known team"));
    const qint64 id = addGame(seedGame, request.nowMs);
    if (id < 0)
        return StandinReply::refused(kCreateGameError, QStringLiteral("the game could not be created"));
    // find cannot give null here: addGame has just stored the game under this id.
    return StandinReply::ok(baseContract(contract(*find(id), request.operatorId)));
}

// A game of the schedule takes the sport, the championship, the league and the teams of that
// scheduled game; a game of a championship takes the championship's title and its teams' names.
// What the request names (a sport, a title, a side's name) is kept.
std::optional<StandinReply> GameRouter::fillFromLeague(QJsonObject &seedGame, const LeagueStore *store) const
{
    // Without a store nothing is filled in and nothing refused; the ids are kept as the request
    // gave them.
    if (!store)
        return std::nullopt;
    auto number = [&seedGame](const char *name) { return wholeNumber(member(seedGame, QLatin1String(name))).value_or(0); };
    auto keep = [&seedGame](const char *name, const QJsonValue &value) {
        const QJsonValue given = member(seedGame, QLatin1String(name));
        // Zero and blank text count as empty, because a client may send every member. A Type of 0
        // is thus replaced by the sport of the championship, while a Type of 5 stays.
        const bool empty = given.isUndefined() || given.isNull() || (given.isString() && given.toString().trimmed().isEmpty())
                           || (given.isDouble() && given.toInteger() == 0);
        if (empty)
            seedGame.insert(QLatin1String(name), value);
    };
    // The steps build on each other, so their order matters. A request with only ScheduleGameID 12
    // may get ChampID 4 from that game; the next step then reads the 4 and takes title and sport
    // from championship 4.
    if (const qint64 scheduled = number("ScheduleGameID"); scheduled > 0) {
        const ScheduledGameRecord *game = store->scheduledGame(qint32(scheduled));
        if (!game)
            return StandinReply::refused(kCreateGameError, QStringLiteral("no such scheduled game"));
        keep("ChampID", game->champId);
        keep("Team1ID", game->homeId);
        keep("Team2ID", game->awayId);
        keep("SubchampID", game->leagueId);
    }
    if (const qint64 champId = number("ChampID"); champId > 0) {
        const ChampionshipRecord *champ = store->championship(qint32(champId));
        if (!champ)
            return StandinReply::refused(kCreateGameError, QStringLiteral("no such championship"));
        keep("Type", champ->sport);
        keep("Title", champ->name);
    }
    if (const qint64 leagueId = number("SubchampID"); leagueId > 0) {
        // An unknown league is not refused, unlike an unknown championship or team; the league
        // name is just not set.
        if (const LeagueRecord *league = store->league(qint32(leagueId)))
            keep("SubchampName", league->name);
    }
    for (const auto &[teamKey, nameKey] : {std::pair{"Team1ID", "Op1"}, std::pair{"Team2ID", "Op2"}}) {
        const qint64 teamId = number(teamKey);
        if (teamId <= 0)
            continue;
        const TeamRecord *team = store->team(qint32(teamId));
        // A positive team id has to exist in the store even if the request names the side itself.
        // An id of 0 or below is skipped, which allows sides given by name alone.
        if (!team)
            return StandinReply::refused(kCreateGameError, QStringLiteral("no such team %1").arg(teamId));
        keep(nameKey, team->name);
    }
    return std::nullopt;
}

// Makes the asking operator the holder. Asking again as the current holder is accepted and only
// writes the same id and name once more.
StandinReply GameRouter::manage(LiveGame &game, const StandinRequest &request)
{
    QJsonObject &w = game.state.wire;
    if (w.value(QStringLiteral("Status")).toInt() == 4)
        return StandinReply::refused(kGameComplete, QStringLiteral("the game is complete"));
    if (game.holder >= 0 && game.holder != request.operatorId)
        return StandinReply::refused(kDifferentOperator,
                                     QStringLiteral("the game is managed by %1")
                                         .arg(w.value(QStringLiteral("OperatorName")).toString()));
    // Negative ids stand for "nobody" in holder, so storing one would leave the game unmanaged
    // while the reply reported success.
    if (request.operatorId < 0)
        return StandinReply::refused(kOperatorNotFound, QStringLiteral("no operator"));
    game.holder = request.operatorId;
    // The wire repeats the holder for the clients, whereas the checks read game.holder, so the two
    // have to be set together.
    w.insert(QStringLiteral("OperatorID"), request.operatorId);
    w.insert(QStringLiteral("OperatorName"), operatorName(request.operatorLogin));
    return StandinReply::ok(contract(game, request.operatorId));
}

// Goes back to the state saved before the last accepted command, but keeps what is not part of
// that event: the time played since and the settings made by the operator.
StandinReply GameRouter::undo(LiveGame &game, const StandinRequest &request)
{
    if (game.undo.isEmpty())
        return StandinReply::refused(CommandOutcome::ErrorInAction, QStringLiteral("nothing to undo"));
    LiveGameState restored = game.undo.takeLast();
    const LiveGameState &now = game.state;
    // The clock keeps what it counted since, unless the event moved the clock or the period.
    const bool samePeriod = restored.wire.value(QStringLiteral("Period")) == now.wire.value(QStringLiteral("Period"))
                            && restored.wire.value(QStringLiteral("StatusPeriod"))
                                   == now.wire.value(QStringLiteral("StatusPeriod"));
    // If a goal was entered at a playMs of 60000 and is undone at 75000 with the clock running in
    // both states, 75000 stays. If the clock stood still in either state, the saved 60000 returns,
    // since starting or stopping it may be the very event taken back.
    if (samePeriod && now.lastCommand != QLatin1String("changetime") && restored.running && now.running)
        restored.playMs = std::max(restored.playMs, now.playMs);
    // Operator, ticker, colours and danger mode are not game events.
    for (const char *k : {"OperatorID", "OperatorName", "Ticker", "IsDangerMode", "Config", "CountXMsg"})
        restored.wire.insert(QLatin1String(k), now.wire.value(QLatin1String(k)));
    // now is a reference to game.state, so everything needed from the current state has to be read
    // before this assignment overwrites it.
    game.state = restored;
    game.engine->advance(game.state, request.nowMs, request.nowMs);
    return StandinReply::ok(contract(game, request.operatorId));
}

StandinReply GameRouter::completeGame(LiveGame &game, const StandinRequest &request)
{
    Q_UNUSED(request);
    // The engine decides how the state looks once it is complete; contract then sees the Status
    // and lets go of the holder.
    game.engine->complete(game.state);
    game.undo.clear();
    return StandinReply::ok(contract(game, request.operatorId));
}

// Serves both ticker and message, which share the form of their body and the checks. Neither
// pushes an undo step.
StandinReply GameRouter::textBody(const StandinRequest &request, bool ticker)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return StandinReply::badRequest(QStringLiteral("the body must be an object with \"GameID\" and \"Msg\""));
    const QJsonObject body = doc.object();
    const auto id = wholeNumber(member(body, QStringLiteral("GameID")));
    const QJsonValue msg = member(body, QStringLiteral("Msg"));
    // A null or absent text is let through here because it clears the ticker; for a message it is
    // refused further down.
    if (!id || !(msg.isString() || msg.isNull() || msg.isUndefined()))
        return StandinReply::badRequest(QStringLiteral("\"GameID\" must be an integer and \"Msg\" a text or null"));
    LiveGame *game = find(*id);
    if (!game)
        return StandinReply::refused(kGameNotFound, QStringLiteral("no such game"));
    if (auto refusal = checkCommandable(*game, request))
        return *refusal;
    if (ticker) {
        // An empty text is stored as it is; only null or a missing member sets the ticker to null.
        game->state.wire.insert(QStringLiteral("Ticker"), msg.isString() ? msg : QJsonValue(QJsonValue::Null));
    } else {
        if (!msg.isString() || msg.toString().trimmed().isEmpty())
            return StandinReply::refused(CommandOutcome::ErrorInAction, QStringLiteral("the message is empty"));
        // Messages gather in extra, beside the wire object. The array is a copy, so it has to be
        // written back after the append.
        QJsonArray messages = game->state.extra.value(QStringLiteral("messages")).toArray();
        messages.append(QJsonObject{{QStringLiteral("Msg"), msg},
                                    {QStringLiteral("OperatorID"), request.operatorId},
                                    {QStringLiteral("Date"), isoDate(request.nowMs)}});
        game->state.extra.insert(QStringLiteral("messages"), messages);
    }
    return StandinReply::ok(contract(*game, request.operatorId));
}

StandinReply GameRouter::changeColor(LiveGame &game, const StandinRequest &request)
{
    QJsonObject config;
    // A body of null is allowed and names no colours: the checks still run and the reply carries
    // the unchanged configuration.
    if (!isNullOrEmpty(request.body)) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            return StandinReply::badRequest(QStringLiteral("the body must be a game configuration or null"));
        config = doc.object();
    }
    if (auto refusal = checkColours(config, CommandOutcome::ErrorInAction))
        return *refusal;
    // Comes after the checks of the body, so a malformed colour is reported even to an operator
    // who does not manage the game.
    if (auto refusal = checkCommandable(game, request))
        return *refusal;
    // Only the colours change: the rest of the configuration that the client sends is at its defaults.
    QJsonObject current = game.state.wire.value(QStringLiteral("Config")).toObject();
    for (const char *k : kColourKeys) {
        // Each colour stands alone: one that is absent or null keeps its current value while the
        // other changes.
        if (const auto c = contractColour(member(config, QLatin1String(k))))
            current.insert(QLatin1String(k), *c);
    }
    game.state.wire.insert(QStringLiteral("Config"), current);
    return StandinReply::ok(contract(game, request.operatorId));
}

// Switches the flag for both danger and dangerend; repeating either has no further effect. It is
// no undo step, and undo carries the current flag over, so taking back an event does not switch
// it.
StandinReply GameRouter::danger(LiveGame &game, const StandinRequest &request, bool on)
{
    Q_UNUSED(request);
    game.state.wire.insert(QStringLiteral("IsDangerMode"), on);
    return StandinReply::ok(contract(game, request.operatorId));
}

} // namespace Standin
