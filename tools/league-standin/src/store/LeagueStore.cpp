/*
 * Keeps the service's records in plain vectors, one for each kind, and turns them into JSON
 * answers. load() empties the store, fills it from a seed in order of dependency and then sets the
 * id counters that the create methods and addMessage() draw from. Records refer to each other by
 * id, and the JSON builders resolve those ids at the time of the answer. Pointers and references
 * handed out lead into the vectors, so they must not be kept across an insertion, a removal or
 * another load() of the same kind.
 */
#include "LeagueStore.h"

#include <QCryptographicHash>
#include <QJsonValue>

#include <algorithm>

namespace Standin {

namespace {
const QJsonValue kNull(QJsonValue::Null);

// Only a null QString becomes JSON null; a text that is empty but not null goes out as an empty
// text.
QJsonValue textOrNull(const QString &s)
{
    return s.isNull() ? kNull : QJsonValue(s);
}

// Gives 0 when the key is missing, is no number or is not a whole one, so the "id <= 0" checks in
// load() also catch an absent id. A number written as text, such as "7", counts as 0 too.
qint32 intOf(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toInt();
}

// Anything but a JSON text becomes a null QString, which textOrNull() later sends as null.
QString textOf(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// Scans from the front and returns the first match or null. The return type follows the container:
// a const vector gives a pointer to const, a mutable one gives a pointer the update methods can
// write through. The 64-bit id parameter takes the 32-bit ids without loss.
template<typename Records>
auto findById(Records &records, qint64 id) -> decltype(&records.front())
{
    for (auto &r : records) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}

QString isoText(const QDateTime &dt)
{
    return dt.isValid() ? dt.toString(Qt::ISODate) : QString();
}
} // namespace

// The old content is dropped before the seed is read, so a refused seed does not bring it back:
// records read before the error stay, and the id counters keep their earlier values. The blocks
// must stay in this order, as championships check their teams and scheduled games check their
// championship against what is already loaded.
QString LeagueStore::load(const QJsonObject &seed, qint64 nowMs)
{
    m_operators.clear();
    m_teams.clear();
    m_champs.clear();
    m_leagues.clear();
    m_schedule.clear();
    m_messages.clear();

    // A missing "operators" key yields an empty array, so the loop is skipped and the seed is
    // still accepted; the other sections behave the same way.
    for (const QJsonValue &v : seed.value(QLatin1String("operators")).toArray()) {
        const QJsonObject o = v.toObject();
        OperatorRecord op{intOf(o, "ID"), textOf(o, "Login"), textOf(o, "Password"),
                          textOf(o, "FirstName"), textOf(o, "LastName"), textOf(o, "Role")};
        if (op.id <= 0 || op.login.isEmpty())
            return QStringLiteral("every operator needs a positive \"ID\" and a \"Login\"");
        // Login and id must each be unique, since operators are looked up by either one. The
        // lookups see only the entries stored so far, so the later of two twins is the one
        // refused.
        if (operatorByLogin(op.login) || operatorById(op.id))
            return QStringLiteral("operator %1 is given twice").arg(op.login);
        m_operators.push_back(op);
    }

    for (const QJsonValue &v : seed.value(QLatin1String("teams")).toArray()) {
        const QJsonObject o = v.toObject();
        TeamRecord t{intOf(o, "ID"), textOf(o, "Name"), textOf(o, "ShortName"), textOf(o, "Description"),
                     intOf(o, "SportID"), intOf(o, "LogoID")};
        if (t.id <= 0 || team(t.id))
            return QStringLiteral("every team needs its own positive \"ID\"");
        m_teams.push_back(t);
    }

    for (const QJsonValue &v : seed.value(QLatin1String("championships")).toArray()) {
        const QJsonObject o = v.toObject();
        // The values follow the field order of the struct; the list of teams starts empty and is
        // filled below once each id is known to exist.
        ChampionshipRecord c{intOf(o, "ID"), textOf(o, "Name"), textOf(o, "NameEn"), textOf(o, "Description"),
                             intOf(o, "SportID"), intOf(o, "LogoID"), {}};
        if (c.id <= 0 || championship(c.id))
            return QStringLiteral("every championship needs its own positive \"ID\"");
        for (const QJsonValue &tid : o.value(QLatin1String("Teams")).toArray()) {
            if (!team(tid.toInt()))
                return QStringLiteral("championship %1 enters an unknown team").arg(c.id);
            c.teamIds.append(tid.toInt());
        }
        for (const QJsonValue &lv : o.value(QLatin1String("Leagues")).toArray()) {
            const QJsonObject lo = lv.toObject();
            LeagueRecord l{intOf(lo, "ID"), c.id, textOf(lo, "Name"), textOf(lo, "NameEn")};
            // League ids are unique across all championships, not just within one, because
            // league() searches a single list by id alone.
            if (l.id <= 0 || league(l.id))
                return QStringLiteral("every league needs its own positive \"ID\"");
            m_leagues.push_back(l);
        }
        m_champs.push_back(c);
    }

    for (const QJsonValue &v : seed.value(QLatin1String("schedule")).toArray()) {
        const QJsonObject o = v.toObject();
        ScheduledGameRecord g{intOf(o, "ID"), {}, intOf(o, "ChampID"), intOf(o, "Team1ID"), intOf(o, "Team2ID"),
                              textOf(o, "Description"), intOf(o, "SubchampId")};
        // A given "Date" wins over "StartInMinutes". Text that does not parse leaves an invalid
        // date, which the check below refuses.
        if (o.contains(QLatin1String("Date"))) {
            g.startAt = QDateTime::fromString(textOf(o, "Date"), Qt::ISODate);
        } else {
            // Relative starts keep the demo schedule in the future whenever the stand-in runs.
            const qint64 minutes = o.value(QLatin1String("StartInMinutes")).toInteger();
            qint64 at = nowMs + minutes * 60000;
            // Cuts the start down to a full minute. With nowMs 125000 and 10 minutes, at is
            // 725000, the remainder is 5000 and the game starts at 720000.
            at -= at % 60000;
            g.startAt = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
        }
        // Team and league ids are not checked here; scheduledGameJson() answers null for the
        // details of those it cannot find.
        if (g.id <= 0 || scheduledGame(g.id) || !g.startAt.isValid() || !championship(g.champId))
            return QStringLiteral("scheduled game %1 needs its own id, a date and a known championship").arg(g.id);
        m_schedule.push_back(g);
    }

    // A chat has no record of its own: its id is copied into each message, so a chat without
    // messages leaves nothing in the store.
    for (const QJsonValue &cv : seed.value(QLatin1String("chats")).toArray()) {
        const QJsonObject chat = cv.toObject();
        const qint64 chatId = chat.value(QLatin1String("Id")).toInteger();
        if (chatId <= 0)
            return QStringLiteral("every chat needs a positive \"Id\"");
        for (const QJsonValue &mv : chat.value(QLatin1String("Messages")).toArray()) {
            const QJsonObject m = mv.toObject();
            ChatMessageRecord msg;
            msg.id = m.value(QLatin1String("Id")).toInteger();
            msg.chatId = chatId;
            msg.text = textOf(m, "Msg");
            msg.lifetimeSeconds = intOf(m, "LifeTime");
            msg.status = intOf(m, "Status");
            msg.senderId = intOf(m, "SenderId");
            msg.operatorId = intOf(m, "OperatorId");
            // Ages count back from the load: with nowMs 1000000 and an age of 90 seconds the
            // message dates from 910000.
            msg.createdMs = nowMs - m.value(QLatin1String("AgeSeconds")).toInteger() * 1000;
            if (msg.id <= 0)
                return QStringLiteral("every chat message needs a positive \"Id\"");
            m_messages.push_back(msg);
        }
    }

    // Takes the highest id plus one, whatever the order of the records: ids 3, 7 and 5 give 8, and
    // an empty list gives 1. Numbers made later therefore cannot meet a seeded one.
    auto nextOf = [](const auto &records) {
        qint64 top = 0;
        for (const auto &r : records)
            top = std::max<qint64>(top, r.id);
        return top + 1;
    };
    m_nextTeamId = static_cast<qint32>(nextOf(m_teams));
    m_nextChampId = static_cast<qint32>(nextOf(m_champs));
    m_nextLeagueId = static_cast<qint32>(nextOf(m_leagues));
    m_nextScheduleId = static_cast<qint32>(nextOf(m_schedule));
    m_nextMessageId = nextOf(m_messages);
    return {};
}

// Compares the login exactly, including upper and lower case, and returns null when there is no
// match.
const OperatorRecord *LeagueStore::operatorByLogin(const QString &login) const
{
    for (const auto &op : m_operators) {
        if (op.login == login)
            return &op;
    }
    return nullptr;
}

const OperatorRecord *LeagueStore::operatorById(qint32 id) const
{
    return findById(m_operators, id);
}

QJsonObject LeagueStore::userJson(const OperatorRecord &op) const
{
    // The service sends a credential field with user data; a digest stands in for it so that the
    // stand-in never hands a password out.
    const QByteArray digest = QCryptographicHash::hash(op.password.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QJsonObject{{QStringLiteral("ID"), op.id},
                       {QStringLiteral("FirstName"), op.firstName},
                       {QStringLiteral("LastName"), op.lastName},
                       {QStringLiteral("Login"), op.login},
                       {QStringLiteral("Pass"), QString::fromLatin1(digest)},
                       {QStringLiteral("Role"), op.role}};
}

const TeamRecord *LeagueStore::team(qint32 id) const
{
    return findById(m_teams, id);
}

// Any id in the given record is overwritten by the counter. The counter only grows between loads,
// so the id of a removed team is not handed out again.
TeamRecord &LeagueStore::createTeam(TeamRecord team)
{
    team.id = m_nextTeamId++;
    m_teams.push_back(team);
    return m_teams.back();
}

// Replaces the whole record, not just changed fields, so the caller has to supply every value it
// wants to keep.
bool LeagueStore::updateTeam(qint32 id, const TeamRecord &values)
{
    TeamRecord *t = findById(m_teams, id);
    if (!t)
        return false;
    *t = values;
    // The assignment has just copied the id of values as well, which is 0 when it comes from the
    // team routes; without this line the team could no longer be found.
    t->id = id;
    return true;
}

bool LeagueStore::removeTeam(qint32 id)
{
    const auto it = std::find_if(m_teams.begin(), m_teams.end(), [id](const TeamRecord &t) { return t.id == id; });
    if (it == m_teams.end())
        return false;
    m_teams.erase(it);
    // Entries must not name a team that is gone. Scheduled games keep the id, and their answers
    // then show null for the team's name and details.
    for (auto &c : m_champs)
        c.teamIds.removeAll(id);
    return true;
}

QJsonObject LeagueStore::teamJson(const TeamRecord &team)
{
    return QJsonObject{{QStringLiteral("ID"), team.id},
                       {QStringLiteral("Name"), textOrNull(team.name)},
                       {QStringLiteral("ShortName"), textOrNull(team.shortName)},
                       {QStringLiteral("Description"), textOrNull(team.description)},
                       {QStringLiteral("SportID"), team.sport},
                       {QStringLiteral("LogoID"), team.logoId}};
}

const ChampionshipRecord *LeagueStore::championship(qint32 id) const
{
    return findById(m_champs, id);
}

// A new championship starts without teams even if the given record lists some; entries are made
// through enterTeam(), which checks that the team exists.
ChampionshipRecord &LeagueStore::createChampionship(ChampionshipRecord champ)
{
    champ.id = m_nextChampId++;
    champ.teamIds.clear();
    m_champs.push_back(champ);
    return m_champs.back();
}

// Changes the championship's own details only: id and entered teams survive, whatever values holds
// for them.
bool LeagueStore::updateChampionship(qint32 id, const ChampionshipRecord &values)
{
    ChampionshipRecord *c = findById(m_champs, id);
    if (!c)
        return false;
    // Has to be a copy taken before the assignment, which overwrites the list in place.
    const QList<qint32> entries = c->teamIds;
    *c = values;
    c->id = id;
    c->teamIds = entries;
    return true;
}

bool LeagueStore::removeChampionship(qint32 id)
{
    const auto it = std::find_if(m_champs.begin(), m_champs.end(), [id](const ChampionshipRecord &c) { return c.id == id; });
    if (it == m_champs.end())
        return false;
    m_champs.erase(it);
    // Its leagues and scheduled games cannot outlive it.
    std::erase_if(m_leagues, [id](const LeagueRecord &l) { return l.champId == id; });
    std::erase_if(m_schedule, [id](const ScheduledGameRecord &g) { return g.champId == id; });
    return true;
}

// Entering a team twice succeeds without a second entry; false means that the championship or the
// team is unknown.
bool LeagueStore::enterTeam(qint32 champId, qint32 teamId)
{
    ChampionshipRecord *c = findById(m_champs, champId);
    if (!c || !team(teamId))
        return false;
    if (!c->teamIds.contains(teamId))
        c->teamIds.append(teamId);
    return true;
}

// Unlike enterTeam(), a repeated call fails, because the team is no longer entered the second
// time.
bool LeagueStore::withdrawTeam(qint32 champId, qint32 teamId)
{
    ChampionshipRecord *c = findById(m_champs, champId);
    if (!c || !c->teamIds.contains(teamId))
        return false;
    c->teamIds.removeAll(teamId);
    return true;
}

// Keeps the order of entry and leaves out ids without a team, so the array can be shorter than the
// list of ids.
QJsonArray LeagueStore::championshipTeamsJson(const ChampionshipRecord &champ) const
{
    QJsonArray teams;
    for (qint32 tid : champ.teamIds) {
        if (const TeamRecord *t = team(tid))
            teams.append(teamJson(*t));
    }
    return teams;
}

QJsonObject LeagueStore::championshipJson(const ChampionshipRecord &champ) const
{
    QJsonValue logo = kNull;
    // Zero or less means no logo, and the field stays null. An id of 7 gives an object with that
    // id and an address ending in 7.png.
    if (champ.logoId > 0) {
        logo = QJsonObject{{QStringLiteral("ID"), champ.logoId},
                           {QStringLiteral("Url"), QStringLiteral("https://logos.standin.invalid/%1.png").arg(champ.logoId)}};
    }
    return QJsonObject{{QStringLiteral("ID"), champ.id},
                       {QStringLiteral("Name"), textOrNull(champ.name)},
                       {QStringLiteral("NameEn"), textOrNull(champ.nameEn)},
                       {QStringLiteral("Description"), textOrNull(champ.description)},
                       {QStringLiteral("SportID"), champ.sport},
                       {QStringLiteral("LogoBinding"), logo},
                       {QStringLiteral("Teams"), championshipTeamsJson(champ)}};
}

// Returns copies, so the result stays usable when the store's leagues change afterwards.
std::vector<LeagueRecord> LeagueStore::leaguesOf(qint32 champId) const
{
    std::vector<LeagueRecord> out;
    std::copy_if(m_leagues.begin(), m_leagues.end(), std::back_inserter(out),
                 [champId](const LeagueRecord &l) { return l.champId == champId; });
    return out;
}

const LeagueRecord *LeagueStore::league(qint32 id) const
{
    return findById(m_leagues, id);
}

// The championship id is taken as given, so the caller has to make sure that it exists.
LeagueRecord &LeagueStore::createLeague(LeagueRecord league)
{
    league.id = m_nextLeagueId++;
    m_leagues.push_back(league);
    return m_leagues.back();
}

// The championship id is replaced along with the names: a caller that only renames a league must
// pass its current one, or the league moves away from its championship.
bool LeagueStore::updateLeague(qint32 id, const LeagueRecord &values)
{
    LeagueRecord *l = findById(m_leagues, id);
    if (!l)
        return false;
    *l = values;
    l->id = id;
    return true;
}

// Hands back the removed record, so the caller can still tell which championship it belonged to;
// nothing is returned for an unknown id.
std::optional<LeagueRecord> LeagueStore::removeLeague(qint32 id)
{
    const auto it = std::find_if(m_leagues.begin(), m_leagues.end(), [id](const LeagueRecord &l) { return l.id == id; });
    if (it == m_leagues.end())
        return std::nullopt;
    // Copied before the erase, which makes the iterator unusable.
    LeagueRecord gone = *it;
    m_leagues.erase(it);
    // The games stay in the championship's schedule; 0 stands for no league.
    for (auto &g : m_schedule) {
        if (g.leagueId == id)
            g.leagueId = 0;
    }
    return gone;
}

QJsonObject LeagueStore::leagueJson(const LeagueRecord &league)
{
    return QJsonObject{{QStringLiteral("ID"), league.id},
                       {QStringLiteral("Name"), textOrNull(league.name)},
                       {QStringLiteral("NameEn"), textOrNull(league.nameEn)},
                       {QStringLiteral("ChampId"), league.champId}};
}

std::vector<ScheduledGameRecord> LeagueStore::scheduleOf(qint32 champId) const
{
    std::vector<ScheduledGameRecord> out;
    std::copy_if(m_schedule.begin(), m_schedule.end(), std::back_inserter(out),
                 [champId](const ScheduledGameRecord &g) { return g.champId == champId; });
    // Earliest start first; the stable sort keeps games with the same start in their stored order,
    // so repeated answers list them alike.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScheduledGameRecord &a, const ScheduledGameRecord &b) { return a.startAt < b.startAt; });
    return out;
}

const ScheduledGameRecord *LeagueStore::scheduledGame(qint32 id) const
{
    return findById(m_schedule, id);
}

ScheduledGameRecord &LeagueStore::createScheduledGame(ScheduledGameRecord game)
{
    game.id = m_nextScheduleId++;
    m_schedule.push_back(game);
    return m_schedule.back();
}

// Everything but the id comes from values, including championship, teams and start, and none of it
// is checked against the store here.
bool LeagueStore::updateScheduledGame(qint32 id, const ScheduledGameRecord &values)
{
    ScheduledGameRecord *g = findById(m_schedule, id);
    if (!g)
        return false;
    *g = values;
    g->id = id;
    return true;
}

std::optional<ScheduledGameRecord> LeagueStore::removeScheduledGame(qint32 id)
{
    const auto it = std::find_if(m_schedule.begin(), m_schedule.end(), [id](const ScheduledGameRecord &g) { return g.id == id; });
    if (it == m_schedule.end())
        return std::nullopt;
    ScheduledGameRecord gone = *it;
    m_schedule.erase(it);
    return gone;
}

// Names are looked up anew for each answer, so a renamed team or championship shows its new name
// at once. The ids are sent as stored even when the record behind them is gone, while the
// looked-up fields turn null.
QJsonObject LeagueStore::scheduledGameJson(const ScheduledGameRecord &game) const
{
    const ChampionshipRecord *c = championship(game.champId);
    const TeamRecord *home = team(game.homeId);
    const TeamRecord *away = team(game.awayId);
    // A game without a league has 0 here and needs no search.
    const LeagueRecord *l = game.leagueId > 0 ? league(game.leagueId) : nullptr;
    return QJsonObject{{QStringLiteral("ID"), game.id},
                       {QStringLiteral("Date"), isoText(game.startAt)},
                       {QStringLiteral("ChampID"), game.champId},
                       {QStringLiteral("ChampName"), c ? textOrNull(c->name) : kNull},
                       {QStringLiteral("ChampNameEn"), c ? textOrNull(c->nameEn) : kNull},
                       {QStringLiteral("Team1ID"), game.homeId},
                       {QStringLiteral("Team1Name"), home ? textOrNull(home->name) : kNull},
                       {QStringLiteral("Team1"), home ? QJsonValue(teamJson(*home)) : kNull},
                       {QStringLiteral("Team2ID"), game.awayId},
                       {QStringLiteral("Team2Name"), away ? textOrNull(away->name) : kNull},
                       {QStringLiteral("Team2"), away ? QJsonValue(teamJson(*away)) : kNull},
                       {QStringLiteral("Description"), textOrNull(game.description)},
                       {QStringLiteral("SubchampId"), game.leagueId},
                       {QStringLiteral("SubchampName"), l ? textOrNull(l->name) : kNull},
                       {QStringLiteral("SubchampNameEn"), l ? textOrNull(l->nameEn) : kNull}};
}

// Covers both directions, messages meant for the operator and those the operator sent, across all
// chats and in stored order.
std::vector<ChatMessageRecord> LeagueStore::messagesFor(qint32 operatorId) const
{
    std::vector<ChatMessageRecord> out;
    std::copy_if(m_messages.begin(), m_messages.end(), std::back_inserter(out), [operatorId](const ChatMessageRecord &m) {
        return m.operatorId == operatorId || m.senderId == operatorId;
    });
    return out;
}

// Sets only the id; chat, sender, status and creation time must already be filled in by the
// caller.
ChatMessageRecord &LeagueStore::addMessage(ChatMessageRecord message)
{
    message.id = m_nextMessageId++;
    // Old messages go first once the chat store is full, so a chatty run cannot grow it without end.
    if (m_messages.size() >= kMaxMessages)
        m_messages.erase(m_messages.begin());
    // Added after the erase, so the returned reference stays good: with 10000 messages stored, the
    // front one leaves, this one enters and the count stays at 10000. The next call may move or
    // drop it.
    m_messages.push_back(message);
    return m_messages.back();
}

// The pointer is writable, so a change made through it lands in the store. A message that exists
// but neither concerns nor comes from this operator gives null, just like an unknown id.
ChatMessageRecord *LeagueStore::messageOf(qint32 operatorId, qint64 messageId)
{
    for (auto &m : m_messages) {
        if (m.id == messageId && (m.operatorId == operatorId || m.senderId == operatorId))
            return &m;
    }
    return nullptr;
}

int LeagueStore::unreadCount(qint64 chatId, qint32 operatorId) const
{
    return static_cast<int>(std::count_if(m_messages.begin(), m_messages.end(), [&](const ChatMessageRecord &m) {
        // The sender test keeps messages that operators address to themselves out of the count.
        return m.chatId == chatId && m.operatorId == operatorId && m.senderId != operatorId && m.status == 0;
    }));
}

QJsonObject LeagueStore::messageJson(const ChatMessageRecord &message, qint64 nowMs)
{
    // "LifeTime" is what is left of the message's lifetime at the moment of the answer.
    const qint64 elapsed = std::max<qint64>(0, (nowMs - message.createdMs) / 1000);
    // With those 65 seconds, a lifetime of 90 leaves 25 and one of 60 leaves 0. An expired message
    // is not removed here, it just reports 0.
    const qint64 left = std::max<qint64>(0, message.lifetimeSeconds - elapsed);
    return QJsonObject{{QStringLiteral("Id"), message.id},
                       {QStringLiteral("XChatId"), message.chatId},
                       {QStringLiteral("Msg"), message.text},
                       {QStringLiteral("LifeTime"), left},
                       {QStringLiteral("Status"), message.status},
                       {QStringLiteral("SenderId"), message.senderId},
                       {QStringLiteral("OperatorId"), message.operatorId},
                       {QStringLiteral("CreatedDate"),
                        QDateTime::fromMSecsSinceEpoch(message.createdMs, Qt::UTC).toString(Qt::ISODate)}};
}

} // namespace Standin
