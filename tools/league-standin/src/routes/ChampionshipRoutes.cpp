#include "ChampionshipRoutes.h"

#include "core/JsonBody.h"
#include "store/LeagueStore.h"

namespace Standin {

namespace {
constexpr int kErrorInAction = 4;

StandinReply noChampionship(qint32 id)
{
    return StandinReply::refused(kErrorInAction, QStringLiteral("Championship %1 not found").arg(id));
}

std::optional<ChampionshipRecord> readDetails(const QByteArray &raw, QString *why)
{
    JsonBody body = JsonBody::parseObject(raw);
    ChampionshipRecord c;
    c.name = body.text(QStringLiteral("Name"));
    c.nameEn = body.text(QStringLiteral("NameEn"));
    c.description = body.text(QStringLiteral("Description"));
    c.sport = body.int32(QStringLiteral("SportID"));
    c.logoId = body.int32(QStringLiteral("LogoID"));
    if (!body.isValid()) {
        *why = body.error();
        return std::nullopt;
    }
    return c;
}

std::optional<LeagueRecord> readLeague(const QByteArray &raw, QString *why)
{
    JsonBody body = JsonBody::parseObject(raw);
    LeagueRecord l;
    body.int32(QStringLiteral("ChampId")); // type-checked only: the path names the championship
    l.name = body.text(QStringLiteral("Name"));
    l.nameEn = body.text(QStringLiteral("NameEn"));
    if (!body.isValid()) {
        *why = body.error();
        return std::nullopt;
    }
    return l;
}
} // namespace

ChampionshipRoutes::ChampionshipRoutes(LeagueStore &store)
    : m_store(store)
{
    const QString get = QStringLiteral("GET"), post = QStringLiteral("POST"), del = QStringLiteral("DELETE");
    m_table.add(get, QStringLiteral("championships"), [this](const StandinRequest &, const PathIds &) { return list(); });
    m_table.add(post, QStringLiteral("championships/add"), [this](const StandinRequest &r, const PathIds &) { return create(r); });
    m_table.add(get, QStringLiteral("championships/{}"), [this](const StandinRequest &, const PathIds &i) { return this->get(i[0]); });
    m_table.add(post, QStringLiteral("championships/{}/update"),
                [this](const StandinRequest &r, const PathIds &i) { return update(r, i[0]); });
    m_table.add(del, QStringLiteral("championships/{}/delete"), [this](const StandinRequest &, const PathIds &i) { return remove(i[0]); });
    m_table.add(get, QStringLiteral("championships/{}/teams"), [this](const StandinRequest &, const PathIds &i) { return teams(i[0]); });
    m_table.add(post, QStringLiteral("championships/{}/teams/{}/add"),
                [this](const StandinRequest &r, const PathIds &i) { return addTeam(r, i[0], i[1]); });
    m_table.add(del, QStringLiteral("championships/{}/teams/{}/delete"),
                [this](const StandinRequest &, const PathIds &i) { return removeTeam(i[0], i[1]); });
    m_table.add(get, QStringLiteral("championships/{}/subchamps"),
                [this](const StandinRequest &, const PathIds &i) { return leagues(i[0]); });
    m_table.add(post, QStringLiteral("championships/{}/subchamps/add"),
                [this](const StandinRequest &r, const PathIds &i) { return createLeague(r, i[0]); });
    m_table.add(post, QStringLiteral("championships/{}/subchamps/{}/update"),
                [this](const StandinRequest &r, const PathIds &i) { return updateLeague(r, i[0], i[1]); });
    m_table.add(del, QStringLiteral("championships/{}/subchamps/{}/delete"),
                [this](const StandinRequest &, const PathIds &i) { return removeLeague(i[0], i[1]); });
}

std::optional<StandinReply> ChampionshipRoutes::handle(const StandinRequest &request)
{
    return m_table.dispatch(request);
}

StandinReply ChampionshipRoutes::list()
{
    QJsonArray out;
    for (const ChampionshipRecord &c : m_store.championships())
        out.append(m_store.championshipJson(c));
    return StandinReply::ok(out);
}

StandinReply ChampionshipRoutes::get(qint32 id)
{
    const ChampionshipRecord *c = m_store.championship(id);
    return c ? StandinReply::ok(m_store.championshipJson(*c)) : noChampionship(id);
}

StandinReply ChampionshipRoutes::create(const StandinRequest &request)
{
    QString why;
    const auto details = readDetails(request.body, &why);
    if (!details)
        return StandinReply::badRequest(why);
    if (details->name.trimmed().isEmpty())
        return StandinReply::refused(kErrorInAction, QStringLiteral("The championship needs a name"));
    return StandinReply::ok(m_store.championshipJson(m_store.createChampionship(*details)));
}

StandinReply ChampionshipRoutes::update(const StandinRequest &request, qint32 id)
{
    QString why;
    const auto details = readDetails(request.body, &why);
    if (!details)
        return StandinReply::badRequest(why);
    if (details->name.trimmed().isEmpty())
        return StandinReply::refused(kErrorInAction, QStringLiteral("The championship needs a name"));
    if (!m_store.updateChampionship(id, *details))
        return noChampionship(id);
    return StandinReply::ok(m_store.championshipJson(*m_store.championship(id)));
}

StandinReply ChampionshipRoutes::remove(qint32 id)
{
    return m_store.removeChampionship(id) ? StandinReply::ok(QJsonObject()) : noChampionship(id);
}

StandinReply ChampionshipRoutes::teams(qint32 id)
{
    const ChampionshipRecord *c = m_store.championship(id);
    return c ? StandinReply::ok(m_store.championshipTeamsJson(*c)) : noChampionship(id);
}

StandinReply ChampionshipRoutes::addTeam(const StandinRequest &request, qint32 champId, qint32 teamId)
{
    JsonBody body = JsonBody::parseObject(request.body);
    const bool hasChamp = body.has(QStringLiteral("Champ_ID"));
    const bool hasTeam = body.has(QStringLiteral("Team_ID"));
    const qint32 bodyChamp = body.int32(QStringLiteral("Champ_ID"));
    const qint32 bodyTeam = body.int32(QStringLiteral("Team_ID"));
    if (!body.isValid())
        return StandinReply::badRequest(body.error());
    if (!hasChamp || !hasTeam)
        return StandinReply::badRequest(QStringLiteral("the body needs \"Champ_ID\" and \"Team_ID\""));
    if (bodyChamp != champId || bodyTeam != teamId)
        return StandinReply::badRequest(QStringLiteral("the ids of the body differ from the path"));
    if (!m_store.championship(champId))
        return noChampionship(champId);
    if (!m_store.enterTeam(champId, teamId))
        return StandinReply::refused(kErrorInAction, QStringLiteral("Team %1 not found").arg(teamId));
    return StandinReply::ok(m_store.championshipJson(*m_store.championship(champId)));
}

StandinReply ChampionshipRoutes::removeTeam(qint32 champId, qint32 teamId)
{
    if (!m_store.championship(champId))
        return noChampionship(champId);
    if (!m_store.withdrawTeam(champId, teamId))
        return StandinReply::refused(kErrorInAction, QStringLiteral("Team %1 is not in championship %2").arg(teamId).arg(champId));
    return StandinReply::ok(m_store.championshipJson(*m_store.championship(champId)));
}

StandinReply ChampionshipRoutes::leagues(qint32 champId)
{
    if (!m_store.championship(champId))
        return noChampionship(champId);
    QJsonArray out;
    for (const LeagueRecord &l : m_store.leaguesOf(champId))
        out.append(LeagueStore::leagueJson(l));
    return StandinReply::ok(out);
}

StandinReply ChampionshipRoutes::createLeague(const StandinRequest &request, qint32 champId)
{
    QString why;
    auto details = readLeague(request.body, &why);
    if (!details)
        return StandinReply::badRequest(why);
    if (!m_store.championship(champId))
        return noChampionship(champId);
    if (details->name.trimmed().isEmpty())
        return StandinReply::refused(kErrorInAction, QStringLiteral("The league needs a name"));
    details->champId = champId;
    return StandinReply::ok(LeagueStore::leagueJson(m_store.createLeague(*details)));
}

StandinReply ChampionshipRoutes::updateLeague(const StandinRequest &request, qint32 champId, qint32 leagueId)
{
    QString why;
    auto details = readLeague(request.body, &why);
    if (!details)
        return StandinReply::badRequest(why);
    const LeagueRecord *l = m_store.league(leagueId);
    if (!l || l->champId != champId)
        return StandinReply::refused(kErrorInAction, QStringLiteral("League %1 not found in championship %2").arg(leagueId).arg(champId));
    if (details->name.trimmed().isEmpty())
        return StandinReply::refused(kErrorInAction, QStringLiteral("The league needs a name"));
    details->champId = champId;
    m_store.updateLeague(leagueId, *details);
    return StandinReply::ok(LeagueStore::leagueJson(*m_store.league(leagueId)));
}

StandinReply ChampionshipRoutes::removeLeague(qint32 champId, qint32 leagueId)
{
    const LeagueRecord *l = m_store.league(leagueId);
    if (!l || l->champId != champId)
        return StandinReply::refused(kErrorInAction, QStringLiteral("League %1 not found in championship %2").arg(leagueId).arg(champId));
    return StandinReply::ok(LeagueStore::leagueJson(*m_store.removeLeague(leagueId)));
}

} // namespace Standin
