/*
 * Sends championship, team and league requests to the service and turns each answer into signals.
 * A public call starts its coroutine and returns; the coroutine awaits the client, stops if the
 * model has died meanwhile, and then reports a failure text or a success. The three list loads
 * also replace the contents of a shared list, and draw a ticket from a counter per list so that
 * overlapping loads don't mix. Creating, changing or deleting something leaves the lists
 * untouched, so a page that wants to see the result has to load again.
 */
#include "client/model/ChampionshipsModel.h"

#include "api/http/client/ChampionshipClient.h"
#include "api/utils/ApiHelper.h"
#include "client/resources/Error.h"
#include "platform/UnhandledErrors.h"

#include <QPointer>

namespace Kelvane::Client::Model {

using Api::Http::Client::ChampionshipClient;
using Api::Utils::ApiHelper;
using Data::Championship;
namespace Texts = Resources;

namespace {
// The league failures carry the service's message alone.
const QString MessageAlone = QStringLiteral("{0}");
} // namespace

ChampionshipsModel::ChampionshipsModel(QObject *parent)
    : QObject(parent)
    , m_Championships(new ChampionshipList(this))
    , m_Teams(new TeamList(this))
    , m_Leagues(new LeagueList(this))
{
}

ChampionshipsModel::~ChampionshipsModel() = default;

// The record is a child of the model, so it is freed with it if the model goes first. deleteLater
// keeps it usable for slots called directly by the signal; a queued slot may find it gone.
Championship *ChampionshipsModel::EventRecord(const Championship::Contract *contract)
{
    auto *record = Championship::FromContract(contract, this);
    record->deleteLater();
    return record;
}

void ChampionshipsModel::LoadAll()
{
    Platform::FireAndForget(LoadAllAsync());
}

QCoro::Task<> ChampionshipsModel::LoadAllAsync()
{
    // The request can outlast the model. QPointer turns null when the model is destroyed, which
    // makes the test after the co_await possible without touching a member.
    QPointer<ChampionshipsModel> self(this);
    // The ticket is drawn before the request goes out, so tickets follow the order of the calls
    // and not that of the answers.
    const int ticket = m_championshipLoads.Next();
    // Runs within the LoadAll call itself, as the coroutine runs straight on to its first
    // co_await; the page doesn't show old rows while it waits.
    m_Championships->Clear();
    const auto answer = co_await ChampionshipClient::Instance()->GetAll();
    if (!self)
        co_return;
    // If a second LoadAll has started by now, a failure of this one is dropped silently: the newer
    // load will report its own outcome.
    const bool latest = m_championshipLoads.IsLatest(ticket);
    if (ApiHelper::HandleBadResponse(answer, [this, latest](const QString &error) {
            if (latest)
                Fail(&ChampionshipsModel::ChampionshipsLoadFailed, Texts::Error::Champ_LoadFailed(), error);
        }))
        co_return;
    // A refused ticket ends the load without an event and leaves the list to the load that owns
    // it. Bad answers have returned before this, so they never claim the list.
    if (!m_championshipLoads.TryApply(ticket))
        co_return;
    // An earlier good answer may have filled the list already.
    m_Championships->Clear();
    // A good answer without data counts as an empty list and is still announced.
    if (answer->Data) {
        for (const auto &championship : *answer->Data)
            m_Championships->Append(Championship::FromContract(&championship));
    }
    Q_EMIT ChampionshipsUpdated();
}

void ChampionshipsModel::Load(int id)
{
    Platform::FireAndForget(LoadAsync(id));
}

// Draws no ticket, since it fills no shared list: overlapping loads each report their own record
// or failure.
QCoro::Task<> ChampionshipsModel::LoadAsync(int id)
{
    QPointer<ChampionshipsModel> self(this);
    const auto answer = co_await ChampionshipClient::Instance()->Get(id);
    if (!self)
        co_return;
    if (ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ChampionshipsModel::ChampionshipLoadFailed, Texts::Error::Champ_LoadFailed(), error);
        }))
        co_return;
    // Without a listener no record is built. An answer without data passes a null contract on to
    // EventRecord.
    if (isSignalConnected(QMetaMethod::fromSignal(&ChampionshipsModel::ChampionshipLoaded)))
        Q_EMIT ChampionshipLoaded(EventRecord(answer->Data ? &*answer->Data : nullptr));
}

void ChampionshipsModel::Create(const ChampionshipRequest &champ)
{
    Platform::FireAndForget(CreateAsync(champ));
}

// The request is copied into the coroutine, because the caller's object may be gone by the time
// the client's call resumes it. UpdateAsync and the league coroutines do the same.
QCoro::Task<> ChampionshipsModel::CreateAsync(ChampionshipRequest champ)
{
    QPointer<ChampionshipsModel> self(this);
    const auto answer = co_await ChampionshipClient::Instance()->Create(champ);
    if (!self)
        co_return;
    if (ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ChampionshipsModel::ChampionshipCreateFailed, Texts::Error::Champ_CreateFailed(), error);
        }))
        co_return;
    if (isSignalConnected(QMetaMethod::fromSignal(&ChampionshipsModel::ChampionshipCreated)))
        Q_EMIT ChampionshipCreated(EventRecord(answer->Data ? &*answer->Data : nullptr));
}

void ChampionshipsModel::Update(int id, const ChampionshipRequest &champ)
{
    Platform::FireAndForget(UpdateAsync(id, champ));
}

QCoro::Task<> ChampionshipsModel::UpdateAsync(int id, ChampionshipRequest champ)
{
    QPointer<ChampionshipsModel> self(this);
    const auto answer = co_await ChampionshipClient::Instance()->Update(id, champ);
    if (!self)
        co_return;
    // HandleBadResponse returns true after passing on the error, so exactly one branch is taken:
    // the failure text or the success event.
    if (!ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ChampionshipsModel::ChampionshipUpdateFailed, Texts::Error::Champ_UpdateFailed(), error);
        }))
        Q_EMIT ChampionshipUpdated();
}

void ChampionshipsModel::Delete(int id)
{
    Platform::FireAndForget(DeleteAsync(id));
}

// The deleted championship stays in the shared list until the next LoadAll.
QCoro::Task<> ChampionshipsModel::DeleteAsync(int id)
{
    QPointer<ChampionshipsModel> self(this);
    const auto answer = co_await ChampionshipClient::Instance()->Delete(id);
    if (!self)
        co_return;
    if (!ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ChampionshipsModel::ChampionshipDeleteFailed, Texts::Error::Champ_DeleteFailed(), error);
        }))
        Q_EMIT ChampionshipDeleted();
}

void ChampionshipsModel::LoadTeams(int champId)
{
    Platform::FireAndForget(LoadTeamsAsync(champId));
}

QCoro::Task<> ChampionshipsModel::LoadTeamsAsync(int champId)
{
    QPointer<ChampionshipsModel> self(this);
    // Teams has a counter of its own, so loading championships or leagues doesn't outdate a team
    // load.
    const int ticket = m_teamLoads.Next(champId);
    // Clears before the answer arrives, so that the teams of the championship shown before don't
    // stand under the new one.
    m_Teams->Clear();
    const auto answer = co_await ChampionshipClient::Instance()->GetTeams(champId);
    if (!self)
        co_return;
    const bool latest = m_teamLoads.IsLatest(ticket);
    // When the user moves from championship 5 to 7 before 5 has answered, an error for 5 is no
    // longer of interest and stays silent.
    if (ApiHelper::HandleBadResponse(answer, [this, latest](const QString &error) {
            if (latest)
                Fail(&ChampionshipsModel::TeamsUpdateFailed, Texts::Error::Champ_LoadFailed(), error);
        }))
        co_return;
    if (!m_teamLoads.TryApply(ticket))
        co_return;
    // An earlier good answer may have filled the list already.
    m_Teams->Clear();
    if (answer->Data) {
        for (const auto &team : *answer->Data)
            m_Teams->Append(Data::Team::FromContract(&team));
    }
    Q_EMIT TeamsUpdated();
}

void ChampionshipsModel::AddTeam(int champId, int oppId)
{
    Platform::FireAndForget(AddTeamAsync(champId, oppId));
}

// Success says no more than that the service accepted the entry; Teams gains the new row with the
// next LoadTeams.
QCoro::Task<> ChampionshipsModel::AddTeamAsync(int champId, int oppId)
{
    QPointer<ChampionshipsModel> self(this);
    const auto answer = co_await ChampionshipClient::Instance()->AddTeam(champId, oppId);
    if (!self)
        co_return;
    if (!ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ChampionshipsModel::TeamAddFailed, Texts::Error::Champ_AddTeamFailed(), error);
        }))
        Q_EMIT TeamAdded();
}

void ChampionshipsModel::RemoveTeam(int champId, int oppId)
{
    Platform::FireAndForget(RemoveTeamAsync(champId, oppId));
}

// As with adding, the row leaves Teams with the next LoadTeams, not here.
QCoro::Task<> ChampionshipsModel::RemoveTeamAsync(int champId, int oppId)
{
    QPointer<ChampionshipsModel> self(this);
    const auto answer = co_await ChampionshipClient::Instance()->RemoveTeam(champId, oppId);
    if (!self)
        co_return;
    if (!ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ChampionshipsModel::TeamRemoveFailed, Texts::Error::Champ_RemoveTeamFailed(), error);
        }))
        Q_EMIT TeamRemoved();
}

void ChampionshipsModel::LoadLeagues(int champId)
{
    Platform::FireAndForget(LoadLeaguesAsync(champId));
}

QCoro::Task<> ChampionshipsModel::LoadLeaguesAsync(int champId)
{
    QPointer<ChampionshipsModel> self(this);
    const int ticket = m_leagueLoads.Next(champId);
    // Unlike the other two list loads, nothing is cleared before the request: the leagues loaded
    // last stay visible while waiting, and remain after a failure.
    const auto answer = co_await ChampionshipClient::Instance()->GetLeagues(champId);
    if (!self)
        co_return;
    const bool latest = m_leagueLoads.IsLatest(ticket);
    if (ApiHelper::HandleBadResponse(answer, [this, latest](const QString &error) {
            if (latest)
                Fail(&ChampionshipsModel::LeaguesLoadFailed, MessageAlone, error);
        }))
        co_return;
    if (!m_leagueLoads.TryApply(ticket))
        co_return;
    // The old leagues go only now that a good answer has claimed the list, so one Clear is enough
    // to prevent duplicates.
    m_Leagues->Clear();
    if (answer->Data) {
        for (const auto &league : *answer->Data)
            m_Leagues->Append(Data::League::FromContract(&league));
    }
    Q_EMIT LeaguesLoaded();
}

void ChampionshipsModel::CreateLeague(int champId, const LeagueRequest &league)
{
    Platform::FireAndForget(CreateLeagueAsync(champId, league));
}

QCoro::Task<> ChampionshipsModel::CreateLeagueAsync(int champId, LeagueRequest league)
{
    QPointer<ChampionshipsModel> self(this);
    const auto answer = co_await ChampionshipClient::Instance()->CreateLeague(champId, league);
    if (!self)
        co_return;
    // League failures use the bare pattern: an error "Name taken" is given to FailureText with
    // "{0}" and no introductory sentence of the client's.
    if (!ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ChampionshipsModel::LeagueCreateFailed, MessageAlone, error);
        }))
        Q_EMIT LeagueCreated();
}

void ChampionshipsModel::UpdateLeague(int champId, int leagueId, const LeagueRequest &league)
{
    Platform::FireAndForget(UpdateLeagueAsync(champId, leagueId, league));
}

// Both ids go to the service, as a league is addressed within its championship. The changed values
// reach Leagues with the next LoadLeagues.
QCoro::Task<> ChampionshipsModel::UpdateLeagueAsync(int champId, int leagueId, LeagueRequest league)
{
    QPointer<ChampionshipsModel> self(this);
    const auto answer = co_await ChampionshipClient::Instance()->UpdateLeague(champId, leagueId, league);
    if (!self)
        co_return;
    if (!ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ChampionshipsModel::LeagueUpdateFailed, MessageAlone, error);
        }))
        Q_EMIT LeagueUpdated();
}

void ChampionshipsModel::DeleteLeague(int champId, int leagueId)
{
    Platform::FireAndForget(DeleteLeagueAsync(champId, leagueId));
}

// Leagues keeps the deleted row until it is loaded again, so a listener of LeagueDeleted that
// shows the list should call LoadLeagues.
QCoro::Task<> ChampionshipsModel::DeleteLeagueAsync(int champId, int leagueId)
{
    QPointer<ChampionshipsModel> self(this);
    const auto answer = co_await ChampionshipClient::Instance()->DeleteLeague(champId, leagueId);
    if (!self)
        co_return;
    if (!ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ChampionshipsModel::LeagueDeleteFailed, MessageAlone, error);
        }))
        Q_EMIT LeagueDeleted();
}

} // namespace Kelvane::Client::Model
