/*
 * Loads the full list of teams and sends the creation, change and deletion of single teams to the
 * service. Only LoadAll touches the list; the other operations just report their result, so a
 * caller has to load again to see their effect. A failure text is built and raised only when
 * something is connected to its signal. Each coroutine checks after its wait that the model still
 * exists.
 */
#include "client/model/TeamsModel.h"

#include "api/http/client/TeamClient.h"
#include "api/utils/ApiHelper.h"
#include "client/resources/Error.h"
#include "platform/UnhandledErrors.h"

#include <QPointer>

namespace Kelvane::Client::Model {

using Api::Http::Client::TeamClient;
using Api::Utils::ApiHelper;
namespace Texts = Resources;

TeamsModel::TeamsModel(QObject *parent)
    : QObject(parent)
    , m_Teams(new TeamList(this))
{
}

TeamsModel::~TeamsModel() = default;

void TeamsModel::LoadAll()
{
    Platform::FireAndForget(LoadAllAsync());
}

QCoro::Task<> TeamsModel::LoadAllAsync()
{
    QPointer<TeamsModel> self(this);
    const int ticket = m_loads.Next();
    // The list is emptied at once and without a signal, so old teams do not show during the wait;
    // if this load fails and no other fills the list, it stays empty.
    m_Teams->Clear();
    const auto answer = co_await TeamClient::Instance()->GetAll();
    if (!self)
        co_return;
    // With loads 1 and 2 under way, a failure of 1 is kept quiet because 2 may still succeed. A
    // good answer to 1 that comes first is shown, then replaced by that of 2.
    const bool latest = m_loads.IsLatest(ticket);
    const bool bad = ApiHelper::HandleBadResponse(answer, [this, latest](const QString &error) {
        if (latest && isSignalConnected(QMetaMethod::fromSignal(&TeamsModel::TeamsUpdateFailed)))
            Q_EMIT TeamsUpdateFailed(ModelEvents::FailureText(Texts::Error::Teams_LoadListFailed(), error));
    });
    // The order matters: TryApply records the ticket as applied, so it must not run for a bad
    // answer, or an older good one arriving later would be refused.
    if (bad || !m_loads.TryApply(ticket))
        co_return;
    // An earlier good answer may have filled the list already.
    m_Teams->Clear();
    // A good answer without data counts as an empty list and is announced like any other.
    if (answer->Data) {
        for (const auto &team : *answer->Data)
            m_Teams->Append(Data::Team::FromContract(&team));
    }
    Q_EMIT TeamsUpdated();
}

void TeamsModel::Create(const Request &team)
{
    Platform::FireAndForget(CreateAsync(team));
}

// The request is copied into the coroutine, since the caller's object may be gone before the
// answer arrives.
QCoro::Task<> TeamsModel::CreateAsync(Request team)
{
    QPointer<TeamsModel> self(this);
    const auto answer = co_await TeamClient::Instance()->Create(team);
    if (!self)
        co_return;
    const bool bad = ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
        if (isSignalConnected(QMetaMethod::fromSignal(&TeamsModel::TeamCreateFailed)))
            Q_EMIT TeamCreateFailed(ModelEvents::FailureText(Texts::Error::Teams_CreateFailed(), error));
    });
    if (!bad)
        Q_EMIT TeamCreated();
}

void TeamsModel::Update(int id, const Request &team)
{
    Platform::FireAndForget(UpdateAsync(id, team));
}

QCoro::Task<> TeamsModel::UpdateAsync(int id, Request team)
{
    // Changes are not ordered by tickets as loads are: each one reports its own result.
    QPointer<TeamsModel> self(this);
    const auto answer = co_await TeamClient::Instance()->Update(id, team);
    if (!self)
        co_return;
    const bool bad = ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
        if (isSignalConnected(QMetaMethod::fromSignal(&TeamsModel::TeamUpdateFailed)))
            Q_EMIT TeamUpdateFailed(ModelEvents::FailureText(Texts::Error::Teams_UpdateFailed(), error));
    });
    if (!bad)
        Q_EMIT TeamUpdated();
}

void TeamsModel::Delete(int id)
{
    Platform::FireAndForget(DeleteAsync(id));
}

QCoro::Task<> TeamsModel::DeleteAsync(int id)
{
    QPointer<TeamsModel> self(this);
    const auto answer = co_await TeamClient::Instance()->Delete(id);
    if (!self)
        co_return;
    const bool bad = ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
        if (isSignalConnected(QMetaMethod::fromSignal(&TeamsModel::TeamDeleteFailed)))
            Q_EMIT TeamDeleteFailed(ModelEvents::FailureText(Texts::Error::Teams_DeleteFailed(), error));
    });
    // The deleted team's record remains in the list until a load clears it.
    if (!bad)
        Q_EMIT TeamDeleted();
}

} // namespace Kelvane::Client::Model
