/*
 * Turns team requests into calls on LeagueStore and the results into replies. The constructor
 * fills the route table, handle() passes a request to it, and the table calls the matching private
 * method. Create and update share readDetails() and the same name check before they touch the
 * store. An unreadable body ends in badRequest, while a missing name or an unknown team ends in
 * refused with one common code.
 */
#include "TeamRoutes.h"

#include "core/JsonBody.h"
#include "store/LeagueStore.h"

namespace Standin {

namespace {
constexpr int kErrorInAction = 4;

// The body of create and save; nothing when it is not the expected JSON.
std::optional<TeamRecord> readDetails(const QByteArray &raw, QString *why)
{
    // The id stays 0 here; createTeam() and updateTeam() each set it themselves.
    JsonBody body = JsonBody::parseObject(raw);
    TeamRecord t;
    t.name = body.text(QStringLiteral("Name"));
    t.shortName = body.text(QStringLiteral("ShortName"));
    t.description = body.text(QStringLiteral("Description"));
    t.sport = body.int32(QStringLiteral("SportID"));
    t.logoId = body.int32(QStringLiteral("LogoID"));
    // Asked after the reads, so a partly filled record never reaches the caller; why is written
    // only on this path.
    if (!body.isValid()) {
        *why = body.error();
        return std::nullopt;
    }
    return t;
}
} // namespace

TeamRoutes::TeamRoutes(LeagueStore &store)
    : m_store(store)
{
    // The handlers capture this, so the table must not be used after this object is gone or from a
    // copy of it.
    m_table.add(QStringLiteral("GET"), QStringLiteral("teams"), [this](const StandinRequest &, const PathIds &) { return list(); });
    m_table.add(QStringLiteral("POST"), QStringLiteral("teams/create"),
                [this](const StandinRequest &r, const PathIds &) { return create(r); });
    m_table.add(QStringLiteral("POST"), QStringLiteral("teams/{}/update"),
                [this](const StandinRequest &r, const PathIds &ids) { return update(r, ids.at(0)); });
    m_table.add(QStringLiteral("DELETE"), QStringLiteral("teams/{}/delete"),
                [this](const StandinRequest &, const PathIds &ids) { return remove(ids.at(0)); });
}

std::optional<StandinReply> TeamRoutes::handle(const StandinRequest &request)
{
    return m_table.dispatch(request);
}

StandinReply TeamRoutes::list()
{
    QJsonArray out;
    for (const TeamRecord &t : m_store.teams())
        out.append(LeagueStore::teamJson(t));
    return StandinReply::ok(out);
}

StandinReply TeamRoutes::create(const StandinRequest &request)
{
    QString why;
    const auto details = readDetails(request.body, &why);
    if (!details)
        return StandinReply::badRequest(why);
    // Trimming serves only the test: a name of blanks is refused, but an accepted name is stored
    // with its blanks as sent.
    if (details->name.trimmed().isEmpty())
        return StandinReply::refused(kErrorInAction, QStringLiteral("The team needs a name"));
    return StandinReply::ok(LeagueStore::teamJson(m_store.createTeam(*details)));
}

StandinReply TeamRoutes::update(const StandinRequest &request, qint32 id)
{
    QString why;
    const auto details = readDetails(request.body, &why);
    if (!details)
        return StandinReply::badRequest(why);
    if (details->name.trimmed().isEmpty())
        return StandinReply::refused(kErrorInAction, QStringLiteral("The team needs a name"));
    if (!m_store.updateTeam(id, *details))
        return StandinReply::refused(kErrorInAction, QStringLiteral("Team %1 not found").arg(id));
    // The lookup cannot come back null, because updateTeam() has just found the same id.
    return StandinReply::ok(LeagueStore::teamJson(*m_store.team(id)));
}

StandinReply TeamRoutes::remove(qint32 id)
{
    // The store also takes the team out of its championships, so nothing more needs cleaning up
    // here.
    if (!m_store.removeTeam(id))
        return StandinReply::refused(kErrorInAction, QStringLiteral("Team %1 not found").arg(id));
    return StandinReply::ok(QJsonObject());
}

} // namespace Standin
