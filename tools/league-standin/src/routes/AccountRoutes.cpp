#include "AccountRoutes.h"

#include "core/JsonBody.h"
#include "core/TokenRegistry.h"
#include "store/LeagueStore.h"

#include <QJsonObject>

namespace Standin {

namespace {
constexpr int kUserNotFound = 7;
}

AccountRoutes::AccountRoutes(LeagueStore &store, TokenRegistry &tokens)
    : m_store(store)
    , m_tokens(tokens)
{
    m_table.add(QStringLiteral("POST"), QStringLiteral("account/auth"),
                [this](const StandinRequest &r, const PathIds &) { return auth(r); });
    m_table.add(QStringLiteral("GET"), QStringLiteral("account/user"),
                [this](const StandinRequest &r, const PathIds &) { return user(r); });
}

bool AccountRoutes::isOpenRoute(const StandinRequest &request)
{
    return request.path == QStringList{QStringLiteral("account"), QStringLiteral("auth")};
}

std::optional<StandinReply> AccountRoutes::handle(const StandinRequest &request)
{
    return m_table.dispatch(request);
}

StandinReply AccountRoutes::auth(const StandinRequest &request)
{
    JsonBody body = JsonBody::parseObject(request.body);
    const QString login = body.text(QStringLiteral("Username"));
    const QString password = body.text(QStringLiteral("Password"));
    if (!body.isValid())
        return StandinReply::badRequest(body.error());
    const OperatorRecord *op = m_store.operatorByLogin(login);
    if (login.isEmpty() || !op || op->password != password)
        return StandinReply::refused(kUserNotFound, QStringLiteral("Invalid login or password"));
    const QString token = m_tokens.issue(op->id);
    return StandinReply::ok(QJsonObject{{QStringLiteral("Access_token"), token}, {QStringLiteral("Username"), op->login}});
}

StandinReply AccountRoutes::user(const StandinRequest &request)
{
    const OperatorRecord *op = m_store.operatorById(static_cast<qint32>(request.operatorId));
    if (!op)
        return StandinReply::refused(kUserNotFound, QStringLiteral("User not found"));
    return StandinReply::ok(m_store.userJson(*op));
}

} // namespace Standin
