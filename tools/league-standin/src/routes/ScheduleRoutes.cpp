#include "ScheduleRoutes.h"

#include "core/JsonBody.h"
#include "store/LeagueStore.h"

namespace Standin {

namespace {
constexpr int kErrorInAction = 4;
constexpr int kGameNotFound = 10;

std::optional<qint32> queryId(const StandinRequest &request, const QString &key)
{
    if (!request.query.hasQueryItem(key))
        return std::nullopt;
    return parseInt32(request.query.queryItemValue(key));
}

StandinReply missingKey(const QString &key)
{
    return StandinReply::badRequest(QStringLiteral("the query needs the integer \"%1\"").arg(key));
}

StandinReply noGame(qint32 id)
{
    return StandinReply::refused(kGameNotFound, QStringLiteral("Scheduled game %1 not found").arg(id));
}
} // namespace

ScheduleRoutes::ScheduleRoutes(LeagueStore &store)
    : m_store(store)
{
    m_table.add(QStringLiteral("GET"), QStringLiteral("schedule/games"), [this](const StandinRequest &r, const PathIds &) { return list(r); });
    m_table.add(QStringLiteral("GET"), QStringLiteral("schedule/game"), [this](const StandinRequest &r, const PathIds &) { return get(r); });
    m_table.add(QStringLiteral("POST"), QStringLiteral("schedule/addgame"), [this](const StandinRequest &r, const PathIds &) { return create(r); });
    m_table.add(QStringLiteral("POST"), QStringLiteral("schedule/updategame"), [this](const StandinRequest &r, const PathIds &) { return update(r); });
    m_table.add(QStringLiteral("POST"), QStringLiteral("schedule/deletegame"), [this](const StandinRequest &r, const PathIds &) { return remove(r); });
}

std::optional<StandinReply> ScheduleRoutes::handle(const StandinRequest &request)
{
    return m_table.dispatch(request);
}

QJsonArray ScheduleRoutes::scheduleJson(qint32 champId) const
{
    QJsonArray out;
    for (const ScheduledGameRecord &g : m_store.scheduleOf(champId))
        out.append(m_store.scheduledGameJson(g));
    return out;
}

StandinReply ScheduleRoutes::list(const StandinRequest &request)
{
    const auto champId = queryId(request, QStringLiteral("champ_id"));
    if (!champId)
        return missingKey(QStringLiteral("champ_id"));
    return StandinReply::ok(scheduleJson(*champId));
}

StandinReply ScheduleRoutes::get(const StandinRequest &request)
{
    const auto id = queryId(request, QStringLiteral("id"));
    if (!id)
        return missingKey(QStringLiteral("id"));
    const ScheduledGameRecord *g = m_store.scheduledGame(*id);
    return g ? StandinReply::ok(m_store.scheduledGameJson(*g)) : noGame(*id);
}

namespace {
// Reads and checks the body of create and edit: the championship, both teams and the league must exist.
std::optional<ScheduledGameRecord> readGame(const LeagueStore &store, const QByteArray &raw, std::optional<StandinReply> *fail)
{
    JsonBody body = JsonBody::parseObject(raw);
    ScheduledGameRecord g;
    g.startAt = body.dateTime(QStringLiteral("Date"));
    g.champId = body.int32(QStringLiteral("ChampID"));
    g.homeId = body.int32(QStringLiteral("Team1ID"));
    g.awayId = body.int32(QStringLiteral("Team2ID"));
    g.description = body.text(QStringLiteral("Description"));
    g.leagueId = body.int32(QStringLiteral("SubchampId"));
    if (!body.isValid()) {
        *fail = StandinReply::badRequest(body.error());
        return std::nullopt;
    }
    if (!g.startAt.isValid()) {
        *fail = StandinReply::refused(kErrorInAction, QStringLiteral("The game needs a date"));
        return std::nullopt;
    }
    if (!store.championship(g.champId)) {
        *fail = StandinReply::refused(kErrorInAction, QStringLiteral("Championship %1 not found").arg(g.champId));
        return std::nullopt;
    }
    if (!store.team(g.homeId) || !store.team(g.awayId) || g.homeId == g.awayId) {
        *fail = StandinReply::refused(kErrorInAction, QStringLiteral("The game needs two different known teams"));
        return std::nullopt;
    }
    if (g.leagueId != 0) {
        const LeagueRecord *l = store.league(g.leagueId);
        if (!l || l->champId != g.champId) {
            *fail = StandinReply::refused(kErrorInAction, QStringLiteral("League %1 not found in championship %2").arg(g.leagueId).arg(g.champId));
            return std::nullopt;
        }
    }
    return g;
}
} // namespace

StandinReply ScheduleRoutes::create(const StandinRequest &request)
{
    std::optional<StandinReply> fail;
    const auto game = readGame(m_store, request.body, &fail);
    if (!game)
        return *fail;
    return StandinReply::ok(m_store.scheduledGameJson(m_store.createScheduledGame(*game)));
}

StandinReply ScheduleRoutes::update(const StandinRequest &request)
{
    const auto id = queryId(request, QStringLiteral("id"));
    if (!id)
        return missingKey(QStringLiteral("id"));
    std::optional<StandinReply> fail;
    const auto game = readGame(m_store, request.body, &fail);
    if (!game)
        return *fail;
    if (!m_store.updateScheduledGame(*id, *game))
        return noGame(*id);
    return StandinReply::ok(m_store.scheduledGameJson(*m_store.scheduledGame(*id)));
}

StandinReply ScheduleRoutes::remove(const StandinRequest &request)
{
    const auto id = queryId(request, QStringLiteral("id"));
    if (!id)
        return missingKey(QStringLiteral("id"));
    if (!isNullBody(request.body))
        return StandinReply::badRequest(QStringLiteral("the body must be null"));
    const auto gone = m_store.removeScheduledGame(*id);
    if (!gone)
        return noGame(*id);
    return StandinReply::ok(scheduleJson(gone->champId));
}

} // namespace Standin
