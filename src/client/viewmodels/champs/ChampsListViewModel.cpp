/*
 * Backs the list of championships: it shows the session model's records as its own rows, tracks
 * the selected one and opens the details page to create, edit or show. Loading is a round trip:
 * LoadAll asks the model, and its ChampionshipsUpdated signal rebuilds the rows and drops the
 * selection. Deleting asks the user first, then goes through the model, whose deleted or failed
 * signal ends the busy state held in m_delete. Without a model the page still works, with an empty
 * list.
 */
#include "client/viewmodels/champs/ChampsListViewModel.h"

#include "client/entities/ChampDetailsNavigationInfo.h"
#include "client/model/AppModel.h"
#include "client/model/ChampionshipsModel.h"
#include "client/resources/PopupDialog.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/viewmodels/DeleteConfirmation.h"
#include "client/viewmodels/games/ActionLog.h"

#include <algorithm>

namespace Kelvane::Client::ViewModels::Champs {

using Entities::ChampDetailsNavigationInfo;
using Helpers::DialogService;
using Helpers::NavigationService;
using Model::Data::Championship;

namespace {
const QString ViewName = QStringLiteral("ChampsListView");
const QString DetailsViewName = QStringLiteral("ChampDetailsView");

// Null while there is no app model; the constructor accepts that.
Model::ChampionshipsModel *SessionChampionships()
{
    return App::Model() ? App::Model()->Championships() : nullptr;
}

// The flags go edit first, new second: create passes false, true; edit passes true, false; show
// passes false, false.
void Open(const Championship *championship, bool isEdit, bool isNew)
{
    NavigationService::GoChampDetailsPage(QVariant::fromValue(ChampDetailsNavigationInfo(championship, isEdit, isNew)));
}
} // namespace

ChampsListViewModel::ChampsListViewModel(QObject *parent)
    : ChampsListViewModel(SessionChampionships(), parent)
{
}

ChampsListViewModel::ChampsListViewModel(Model::ChampionshipsModel *championships, QObject *parent)
    : BaseDataModel(parent)
    , m_model(championships)
    , m_delete([this] { Notify("IsDeleting"); })
{
    m_RefreshListCommand = new Commands::RelayCommand<>([this] { RefreshList(); }, {}, this);
    m_CreateChampCommand = new Commands::RelayCommand<>([this] { CreateChamp(); }, {}, this);
    m_EditChampCommand = new Commands::RelayCommand<>([this] { EditChamp(); }, {}, this);
    m_DeleteChampCommand = new Commands::RelayCommand<>([this] { DeleteChamp(); }, {}, this);
    m_ShowChampCommand = new Commands::RelayCommand<>([this] { ShowChamp(); }, {}, this);
    m_GoLiveGamesCommand = new Commands::RelayCommand<>([this] { GoLiveGames(); }, {}, this);
    m_GoScheduleGamesCommand = new Commands::RelayCommand<>([this] { GoScheduleGames(); }, {}, this);
    m_GoTeamsCommand = new Commands::RelayCommand<>([this] { GoTeams(); }, {}, this);
    m_GoSettingsCommand = new Commands::RelayCommand<>([this] { GoSettings(); }, {}, this);

    KELVANE_LOG_ACTION(ViewName, NavigatedTo, QString(), QString());

    // Created before the model check, so the list exists even when there is no model to fill it.
    m_Championships = new ChampionshipList(this);
    if (!m_model)
        return;
    using M = Model::ChampionshipsModel;
    // The subscriptions come before LoadAll, so its result reaches the slots even if the signal is
    // emitted during the call.
    m_subscriptions << connect(m_model, &M::ChampionshipsUpdated, this, &ChampsListViewModel::Championship_ChampionshipsListUpdated);
    m_subscriptions << connect(m_model, &M::ChampionshipDeleted, this, &ChampsListViewModel::Championships_ChampionshipDeleted);
    m_subscriptions << connect(m_model, &M::ChampionshipDeleteFailed, this,
                               &ChampsListViewModel::Championships_ChampionshipDeleteFailed);
    m_model->LoadAll();
}

ChampsListViewModel::~ChampsListViewModel()
{
    Destroy();
}

void ChampsListViewModel::setSelectedChamp(Championship *value)
{
    if (m_SelectedChamp != value) {
        m_SelectedChamp = value;
        Notify("SelectedChamp");
    }
    // Raised even when the selection stays the same, unlike SelectedChamp.
    Notify("HasSelectedChamp");
}

QString ChampsListViewModel::SelectedIdText() const
{
    return m_SelectedChamp ? QString::number(m_SelectedChamp->ID()) : QString();
}

void ChampsListViewModel::RefreshList()
{
    if (m_model)
        m_model->LoadAll();
}

void ChampsListViewModel::CreateChamp()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("CreateChamp"), QString());
    const Championship empty;
    Open(&empty, false, true);
}

void ChampsListViewModel::EditChamp()
{
    // Logged before the selection check, so a press with nothing selected leaves an entry ending
    // in a bare "Champ:".
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("EditChamp"), QStringLiteral("Champ:") + SelectedIdText());
    if (m_SelectedChamp)
        Open(m_SelectedChamp, true, false);
}

void ChampsListViewModel::ShowChamp()
{
    KELVANE_LOG_ACTION(DetailsViewName, Click, QStringLiteral("ShowChamp"), QStringLiteral("Champ:") + SelectedIdText());
    if (m_SelectedChamp)
        Open(m_SelectedChamp, false, false);
}

void ChampsListViewModel::DeleteChamp()
{
    // A second delete while the first is on its way would only be refused by the service.
    if (m_delete.IsBusy())
        return;
    // Stands after the busy check and before the selection check: a press during a running delete
    // is not logged, one without a selection is logged with an empty id.
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("DeleteChamp"), SelectedIdText());
    // TryBegin comes last, so a press without a selection does not start a busy state that nothing
    // would end.
    if (!m_SelectedChamp || !m_delete.TryBegin())
        return;
    // The id is taken by value because a reload can replace the rows while the question is open.
    const int id = m_SelectedChamp->ID();
    AskThenDelete(this, ViewName, QStringLiteral("ConfirmDelete"), Resources::PopupDialog::Type_Champ(), id,
                  m_SelectedChamp->Name(), [this, id] {
                      // Once the model has the request, the busy state lasts until its deleted or
                      // failed signal; without a model it must end here.
                      if (m_model)
                          m_model->Delete(id);
                      else
                          m_delete.End();
                  },
                  [this] { m_delete.End(); });
}

void ChampsListViewModel::GoLiveGames()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("GoLiveGames"), QString());
    NavigationService::GoGamesListPage();
}

void ChampsListViewModel::GoScheduleGames()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("GoScheduleGames"), QString());
    NavigationService::GoScheduleGamesListPage();
}

void ChampsListViewModel::GoTeams()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("GoTeams"), QString());
    NavigationService::GoTeamsListPage();
}

void ChampsListViewModel::GoSettings()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("TopPanel.Settings"), QString());
    NavigationService::GoSettingsPage();
}

// Clearing the list lets the destructor call this again after an explicit call without effect.
void ChampsListViewModel::Destroy()
{
    for (const auto &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
}

void ChampsListViewModel::Championship_ChampionshipsListUpdated()
{
    if (!m_model)
        return;
    // The rows are replaced, so no row stays selected.
    setSelectedChamp(nullptr);
    m_Championships->Clear();
    // Sorting works on a local list of pointers, so the model keeps its own order: ids 7, 3, 5
    // give rows 3, 5, 7.
    QList<Championship *> ordered = m_model->Championships()->Items();
    std::stable_sort(ordered.begin(), ordered.end(), [](const Championship *a, const Championship *b) { return a->ID() < b->ID(); });
    for (const Championship *championship : std::as_const(ordered)) {
        auto *row = new Championship();
        row->Update(championship);
        // Must follow Update, so that a freshly copied row starts out unmodified.
        row->setIsModified(false);
        m_Championships->Append(row);
    }
    // Comes after the refill and also for an empty result, so bindings see the final state.
    Notify("HasChamps");
}

void ChampsListViewModel::Championships_ChampionshipDeleted()
{
    m_delete.End();
    // The row is not removed here; it goes when the reload rebuilds the list.
    if (m_model)
        m_model->LoadAll();
}

void ChampsListViewModel::Championships_ChampionshipDeleteFailed(const QString &text)
{
    // Ended before the dialog is shown, so the busy state does not wait for the user to close it.
    // The rows and the selection stay as they are.
    m_delete.End();
    DialogService::ShowErrorDialogAsync(text);
}

} // namespace Kelvane::Client::ViewModels::Champs
