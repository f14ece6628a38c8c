/*
 * Drives the list of teams and the actions on it. Requests go to the teams model and its signals
 * come back here; a successful create, update or delete reloads the whole list, and
 * Teams_TeamsUpdated then rebuilds the rows. m_submit is busy from before the edit dialog opens,
 * m_delete from before the delete question, each until the user cancels or the answer arrives.
 * They are separate, so an edit and a delete do not block each other here.
 */
#include "client/viewmodels/teams/TeamsListViewModel.h"

#include "client/entities/SportItem.h"
#include "client/model/AppModel.h"
#include "client/model/TeamsModel.h"
#include "client/resources/PopupDialog.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/viewmodels/DeleteConfirmation.h"
#include "client/viewmodels/games/ActionLog.h"

#include <algorithm>
#include <memory>

namespace Kelvane::Client::ViewModels::Teams {

using Entities::TeamListItemData;
using Helpers::DialogService;
using Helpers::NavigationService;
using Model::Data::Team;

namespace {
const QString ViewName = QStringLiteral("TeamsListView");
} // namespace

TeamsListViewModel::TeamsListViewModel(QObject *parent)
    : TeamsListViewModel(App::Model() ? App::Model()->Teams() : nullptr, parent)
{
}

TeamsListViewModel::TeamsListViewModel(Model::TeamsModel *teams, QObject *parent)
    : BaseDataModel(parent)
    , m_model(teams)
    , m_submit([this] { Notify("IsSubmitting"); })
    , m_delete([this] { Notify("IsDeleting"); })
{
    m_CreateCommand = new Commands::RelayCommand<>([this] { CreateTeam(); }, {}, this);
    m_EditCommand = new Commands::RelayCommand<>([this] { EditTeam(); }, {}, this);
    m_DeleteCommand = new Commands::RelayCommand<>([this] { DeleteTeam(); }, {}, this);
    m_RefreshListCommand = new Commands::RelayCommand<>([this] { RefreshList(); }, {}, this);
    m_GoLiveGamesCommand = new Commands::RelayCommand<>([this] { GoLiveGames(); }, {}, this);
    m_GoScheduleGamesCommand = new Commands::RelayCommand<>([this] { GoScheduleGames(); }, {}, this);
    m_GoChampionshipsCommand = new Commands::RelayCommand<>([this] { GoChampionships(); }, {}, this);
    m_GoSettingsCommand = new Commands::RelayCommand<>([this] { GoSettings(); }, {}, this);

    KELVANE_LOG_ACTION(ViewName, NavigatedTo, QString(), QString());

    // Created before the early return, so the page has empty lists to show even without a teams
    // model.
    m_teamRecords = new Model::Data::RecordList<Team>(this);
    m_Teams = new Rows(this);
    if (!m_model)
        return;
    using T = Model::TeamsModel;
    m_subscriptions << connect(m_model, &T::TeamCreated, this, &TeamsListViewModel::Teams_TeamChanged);
    m_subscriptions << connect(m_model, &T::TeamCreateFailed, this, &TeamsListViewModel::Teams_SubmitFailed);
    m_subscriptions << connect(m_model, &T::TeamUpdated, this, &TeamsListViewModel::Teams_TeamChanged);
    m_subscriptions << connect(m_model, &T::TeamUpdateFailed, this, &TeamsListViewModel::Teams_SubmitFailed);
    m_subscriptions << connect(m_model, &T::TeamsUpdated, this, &TeamsListViewModel::Teams_TeamsUpdated);
    m_subscriptions << connect(m_model, &T::TeamsUpdateFailed, this, &TeamsListViewModel::Teams_Failed);
    // The busy state ends before the reload, so a new delete need not wait for the list. The row
    // itself goes when TeamsUpdated arrives.
    m_subscriptions << connect(m_model, &T::TeamDeleted, this, [this] {
        m_delete.End();
        RefreshList();
    });
    m_subscriptions << connect(m_model, &T::TeamDeleteFailed, this, [this](const QString &text) {
        m_delete.End();
        Teams_Failed(text);
    });
    // Loading starts last, when the handlers are connected, so an answer given during the call is
    // not missed.
    m_model->LoadAll();
}

TeamsListViewModel::~TeamsListViewModel()
{
    Destroy();
}

void TeamsListViewModel::setSelectedTeam(TeamListItemData *value)
{
    if (m_SelectedTeam != value) {
        m_SelectedTeam = value;
        Notify("SelectedTeam");
    }
    Notify("HasSelectedTeam");
}

QString TeamsListViewModel::SelectedIdText() const
{
    return HasSelectedTeam() ? QString::number(m_SelectedTeam->Team()->ID()) : QString();
}

void TeamsListViewModel::RefreshList()
{
    if (m_model)
        m_model->LoadAll();
}

void TeamsListViewModel::CreateTeam()
{
    if (m_submit.IsBusy())
        return;
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("CreateTeam"), QString());
    // Taken before the dialog opens, so a second press cannot open another dialog over it.
    if (m_submit.TryBegin())
        EditInDialog(new Team());
}

void TeamsListViewModel::EditTeam()
{
    if (m_submit.IsBusy())
        return;
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("EditTeam"),
                       QStringLiteral("Selected:%1").arg(HasSelectedTeam() ? QStringLiteral("True") : QStringLiteral("False")));
    if (!HasSelectedTeam() || !m_submit.TryBegin())
        return;
    // The dialog works on a copy, so cancelling leaves the listed team unchanged. EditInDialog
    // takes ownership of it.
    auto *copy = new Team();
    copy->Update(m_SelectedTeam->Team());
    EditInDialog(copy);
}

// Owns the given team from the start. QCoro runs a task at once up to its first suspension, and
// the callers do not await it, so the rest runs after they have returned. Each path with a live
// view model must either end m_submit or send a request whose answer does.
QCoro::Task<> TeamsListViewModel::EditInDialog(Team *team)
{
    // The view model can be destroyed while the dialog is open, so this guard is checked after the
    // await before any member is used. The team is held by the coroutine's own frame and outlives
    // the dialog's use of it.
    QPointer<TeamsListViewModel> self(this);
    std::unique_ptr<Team> owned(team);
    const DialogService::TeamResult result = co_await DialogService::ShowTeamDetailsDialog(owned.get(), true);
    if (!self)
        co_return;
    const Team *edited = result.second;
    if (!result.first || !edited || !m_model) {
        // Ended by hand: no request goes out, so no answer would do it.
        m_submit.End();
        co_return;
    }
    Model::TeamsModel::Request request;
    request.Name = edited->Name();
    request.ShortName = edited->ShortName();
    request.Description = edited->Description();
    request.Sport = static_cast<Api::Enums::Sport>(edited->Sport() ? edited->Sport()->IdValue() : 0);
    // A positive id means an existing team, so it is updated; any other id creates one.
    // Teams_TeamChanged or Teams_SubmitFailed ends m_submit later.
    if (edited->ID() > 0)
        m_model->Update(edited->ID(), request);
    else
        m_model->Create(request);
}

void TeamsListViewModel::DeleteTeam()
{
    // A second delete while the first is on its way would only be refused by the service.
    if (m_delete.IsBusy())
        return;
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("DeleteTeam"), SelectedIdText());
    if (!HasSelectedTeam() || !m_delete.TryBegin())
        return;
    // Read before the question is asked: a reload in the meantime clears the selection, and the
    // callback then still deletes the team the user was asked about.
    const int id = m_SelectedTeam->Team()->ID();
    AskThenDelete(this, ViewName, QStringLiteral("ConfirmDelete"), Resources::PopupDialog::Type_Team(), id,
                  m_SelectedTeam->Team()->Name(), [this, id] {
                      // With a model, the TeamDeleted or TeamDeleteFailed handler ends m_delete.
                      // Without one no answer comes, so it is ended here.
                      if (m_model)
                          m_model->Delete(id);
                      else
                          m_delete.End();
                  },
                  [this] { m_delete.End(); });
}

void TeamsListViewModel::GoLiveGames()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("GoLiveGames"), QString());
    NavigationService::GoGamesListPage();
}

void TeamsListViewModel::GoScheduleGames()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("GoScheduleGames"), QString());
    NavigationService::GoScheduleGamesListPage();
}

void TeamsListViewModel::GoChampionships()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("GoChampionships"), QString());
    NavigationService::GoChampsListPage();
}

void TeamsListViewModel::GoSettings()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("TopPanel.Settings"), QString());
    NavigationService::GoSettingsPage();
}

// After this the model's answers no longer reach the list. The destructor calls it too, and a
// repeated call finds nothing left to disconnect.
void TeamsListViewModel::Destroy()
{
    for (const auto &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
}

void TeamsListViewModel::Teams_TeamsUpdated()
{
    if (!m_model)
        return;
    // Every row is replaced, so no row stays selected.
    setSelectedTeam(nullptr);
    // Rows are cleared before the records, because each row was built on a record of the second
    // list.
    m_Teams->Clear();
    m_teamRecords->Clear();
    // A list of its own, so sorting does not reorder the model's. Ids 7, 3, 5 are shown as 3, 5,
    // 7.
    QList<Team *> ordered = m_model->Teams()->Items();
    std::stable_sort(ordered.begin(), ordered.end(), [](const Team *a, const Team *b) { return a->ID() < b->ID(); });
    for (const Team *team : std::as_const(ordered)) {
        // Rows work on copies, not on the model's records; the same copy goes into both lists.
        auto *copy = new Team();
        copy->Update(team);
        m_teamRecords->Append(copy);
        m_Teams->Append(new TeamListItemData(copy));
    }
    Notify("HasTeams");
}

void TeamsListViewModel::Teams_TeamChanged()
{
    m_submit.End();
    if (m_model)
        m_model->LoadAll();
}

// Serves failed loads and deletes. It leaves m_submit alone, as a failed load must not end a
// submit still on its way.
void TeamsListViewModel::Teams_Failed(const QString &text)
{
    DialogService::ShowErrorDialogAsync(text);
}

void TeamsListViewModel::Teams_SubmitFailed(const QString &text)
{
    // Frees create and edit again, so the user can retry after reading the message.
    m_submit.End();
    DialogService::ShowErrorDialogAsync(text);
}

} // namespace Kelvane::Client::ViewModels::Teams
