/*
 * Shows and edits one championship with its entered teams and leagues, working on copies of the
 * models' records. A command takes a busy flag and sends a request, sometimes after a dialog, and
 * the model's success or failure signal releases the flag. Success then navigates or reloads a
 * list, and the loaded signal copies the records and rebuilds the rows from them. m_Championship
 * is the copy the form edits, while m_original keeps the state that Cancel returns to. Each taken
 * flag needs a release on every way out, or its action stays blocked.
 */
#include "client/viewmodels/champs/ChampDetailsViewModel.h"

#include "client/entities/ChampDetailsNavigationInfo.h"
#include "client/entities/SportItem.h"
#include "client/model/AppModel.h"
#include "client/model/ChampionshipsModel.h"
#include "client/model/TeamsModel.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/resources/PopupDialog.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/viewmodels/DeleteConfirmation.h"
#include "client/viewmodels/games/ActionLog.h"

#include <memory>

namespace Kelvane::Client::ViewModels::Champs {

using Entities::ChampDetailsNavigationInfo;
using Entities::LeagueListItemData;
using Entities::SportItem;
using Entities::TeamListItemData;
using Enums::TeamListItemState;
using Helpers::DialogService;
using Helpers::NavigationService;
using Model::Data::League;
using Model::Data::Team;
namespace Texts = Resources;

namespace {
const QString ViewName = QStringLiteral("ChampDetailsView");

// A name of blanks alone counts as missing when a championship or a league is submitted.
bool IsBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// No sport gives 0, which Create and Save refuse as not chosen.
int SportId(const SportItem *sport)
{
    return sport ? sport->IdValue() : 0;
}
} // namespace

ChampDetailsViewModel::ChampDetailsViewModel(QObject *parent)
    : ChampDetailsViewModel(App::Model() ? App::Model()->Championships() : nullptr,
                            App::Model() ? App::Model()->Teams() : nullptr, parent)
{
}

ChampDetailsViewModel::ChampDetailsViewModel(Model::ChampionshipsModel *championships, Model::TeamsModel *teams,
                                             QObject *parent)
    : BaseDataModel(parent)
    , m_championships(championships)
    , m_teams(teams)
    , m_submit([this] { Notify("IsSubmitting"); })
    , m_delete([this] { Notify("IsDeleting"); })
    , m_teamEntry([this] {
        Notify("IsChangingTeams");
        // Entering and withdrawing share one flag, so both commands must ask their condition
        // again. They are null until the constructor body makes them.
        for (auto *command : {m_AddTeamCommand, m_RemoveTeamCommand}) {
            if (command)
                command->OnCanExecuteChanged();
        }
    })
    , m_leagueDelete([this] {
        Notify("IsDeletingLeague");
        if (m_DeleteLeagueCommand)
            m_DeleteLeagueCommand->OnCanExecuteChanged();
    })
{
    KELVANE_LOG_ACTION(ViewName, NavigatedTo, QString(), QString());

    // This command has no condition of its own; repeated presses are dropped by the m_submit check
    // in Create and Save.
    m_SubmitCommand = new Commands::RelayCommand<>([this] { Submit(); }, {}, this);
    m_CancelCommand = new Commands::RelayCommand<>([this] { Cancel(); }, {}, this);
    m_GoBackCommand = new Commands::RelayCommand<>([this] { GoBack(); }, {}, this);
    m_EditCommand = new Commands::RelayCommand<>([this] { Edit(); }, {}, this);
    m_DeleteCommand = new Commands::RelayCommand<>([this] { DeleteChamp(); }, {}, this);
    const auto teamsFree = [this] { return !m_teamEntry.IsBusy(); };
    m_AddTeamCommand = new Commands::RelayCommand<Team *>([this](Team *team) { AddTeam(team); }, teamsFree, this);
    m_RemoveTeamCommand = new Commands::RelayCommand<Team *>([this](Team *team) { RemoveTeam(team); }, teamsFree, this);
    m_CreateTeamCommand = new Commands::RelayCommand<>([this] { CreateTeam(); }, {}, this);
    m_CreateLeagueCommand = new Commands::RelayCommand<>([this] { CreateLeague(); }, {}, this);
    m_EditLeagueCommand = new Commands::RelayCommand<League *>([this](League *league) { EditLeague(league); }, {}, this);
    m_DeleteLeagueCommand = new Commands::RelayCommand<League *>([this](League *league) { DeleteLeague(league); },
                                                                 [this] { return !m_leagueDelete.IsBusy(); }, this);
    m_GoSettingsCommand = new Commands::RelayCommand<>([this] { GoSettings(); }, {}, this);

    // The lists are made before any signal is connected and before LoadAll, because the handlers
    // use them without null checks.
    m_availableTeamRecords = new Model::Data::RecordList<Team>(this);
    m_leagueRecords = new Model::Data::RecordList<League>(this);
    m_ChampLeagues = new LeagueRows(this);
    m_Leagues = new LeagueRows(this);
    m_ChampTeams = new Rows(this);
    m_AvailableTeams = new Rows(this);

    using C = Model::ChampionshipsModel;
    using T = Model::TeamsModel;
    // Shows the text and releases nothing, so alone it suits only a failure whose request took no
    // flag, such as loading all teams.
    const auto error = [this](const QString &text) { ShowError(text); };
    if (m_championships) {
        m_subscriptions << connect(m_championships, &C::ChampionshipCreated, this, &ChampDetailsViewModel::Championships_ChampionshipCreated);
        m_subscriptions << connect(m_championships, &C::ChampionshipUpdated, this, &ChampDetailsViewModel::Championships_ChampionshipUpdated);
        m_subscriptions << connect(m_championships, &C::ChampionshipDeleted, this, &ChampDetailsViewModel::Championships_ChampionshipDeleted);
        m_subscriptions << connect(m_championships, &C::TeamAdded, this, &ChampDetailsViewModel::Championships_TeamsChanged);
        m_subscriptions << connect(m_championships, &C::TeamRemoved, this, &ChampDetailsViewModel::Championships_TeamsChanged);
        m_subscriptions << connect(m_championships, &C::TeamsUpdated, this, &ChampDetailsViewModel::Championships_TeamsUpdated);
        m_subscriptions << connect(m_championships, &C::LeaguesLoaded, this, &ChampDetailsViewModel::Championships_LeaguesLoaded);
        m_subscriptions << connect(m_championships, &C::LeagueCreated, this, &ChampDetailsViewModel::Championships_LeaguesChanged);
        m_subscriptions << connect(m_championships, &C::LeagueUpdated, this, &ChampDetailsViewModel::Championships_LeaguesChanged);
        m_subscriptions << connect(m_championships, &C::LeagueDeleted, this, &ChampDetailsViewModel::Championships_LeaguesChanged);
        // Create and Save share m_submit, so either failure must release it to make the button
        // work again.
        m_subscriptions << connect(m_championships, &C::ChampionshipCreateFailed, this, [this](const QString &text) {
            EndSubmit();
            ShowError(text);
        });
        m_subscriptions << connect(m_championships, &C::ChampionshipUpdateFailed, this, [this](const QString &text) {
            EndSubmit();
            ShowError(text);
        });
        m_subscriptions << connect(m_championships, &C::ChampionshipDeleteFailed, this, [this, error](const QString &text) {
            m_delete.End();
            error(text);
        });
        // Both signals have the same signature, so one loop can connect them to the same reaction.
        for (auto signal : {&C::TeamAddFailed, &C::TeamRemoveFailed}) {
            m_subscriptions << connect(m_championships, signal, this, [this](const QString &text) {
                m_teamEntry.End();
                ShowError(text);
            });
        }
        // A league delete holds its flag until the reload that follows it, so a failed reload has
        // to release it too.
        m_subscriptions << connect(m_championships, &C::LeaguesLoadFailed, this, [this](const QString &text) {
            m_leagueDelete.End();
            ShowError(text);
        });
        // A failed reload of the entered teams would otherwise leave the lists silently stale.
        m_subscriptions << connect(m_championships, &C::TeamsUpdateFailed, this, [this](const QString &text) {
            m_teamEntry.End();
            ShowError(text);
        });
        // New and edited leagues go through the same flag, so only one league dialog or request
        // runs at a time.
        for (auto signal : {&C::LeagueCreateFailed, &C::LeagueUpdateFailed}) {
            m_subscriptions << connect(m_championships, signal, this, [this](const QString &text) {
                m_leagueSubmit.End();
                ShowError(text);
            });
        }
        m_subscriptions << connect(m_championships, &C::LeagueDeleteFailed, this, [this](const QString &text) {
            m_leagueDelete.End();
            ShowError(text);
        });
    }
    if (m_teams) {
        m_subscriptions << connect(m_teams, &T::TeamsUpdated, this, &ChampDetailsViewModel::Teams_TeamsUpdated);
        m_subscriptions << connect(m_teams, &T::TeamCreated, this, &ChampDetailsViewModel::Teams_TeamCreated);
        m_subscriptions << connect(m_teams, &T::TeamsUpdateFailed, this, error);
        m_subscriptions << connect(m_teams, &T::TeamCreateFailed, this, [this](const QString &text) {
            m_teamCreate.End();
            ShowError(text);
        });
        // Requested last, so that the answer finds the handlers above connected.
        m_teams->LoadAll();
    }
}

ChampDetailsViewModel::~ChampDetailsViewModel()
{
    Destroy();
}

void ChampDetailsViewModel::OnNavigatedTo(const QVariant &parameter)
{
    // Any other parameter, an empty one included, opens the page as new and leaves the record
    // untouched.
    if (parameter.metaType() != QMetaType::fromType<ChampDetailsNavigationInfo>()) {
        setIsNew(true);
        return;
    }
    const auto info = parameter.value<ChampDetailsNavigationInfo>();
    // The record is set before the modes, because setIsEdit rebuilds the rows from it.
    if (info.Championship())
        setChampionship(info.Championship());
    setIsNew(info.IsNew);
    setIsEdit(info.IsEdit);
}

void ChampDetailsViewModel::setChampionship(const Model::Data::Championship *source)
{
    // The old record lives on until the event loop turns, and a late change of its sport must not
    // rebuild the rows of the new one.
    disconnect(m_sportSubscription);
    // Bindings may still hold the old records until the next turn of the event loop.
    if (m_Championship)
        m_Championship->deleteLater();
    if (m_original)
        m_original->deleteLater();
    m_Championship = nullptr;
    m_original = nullptr;
    // Two separate copies are taken, so typing into one leaves the other as it was. The source may
    // even be one of the old records, since those are still readable until their deferred
    // deletion.
    if (source) {
        m_original = new Model::Data::Championship(this);
        m_original->Update(source);
        m_Championship = new Model::Data::Championship(this);
        m_Championship->Update(source);
        // Filling in the copy is not an edit by the operator, so the flag is reset after Update.
        m_Championship->setIsModified(false);
        // The teams on offer follow the sport the operator picks.
        m_sportSubscription = connect(m_Championship, &Model::Data::Championship::SportChanged, this, [this] {
            Notify("SelectedSportIndex");
            RebuildTeamRows();
        });
    }
    Notify("Championship");
    Notify("SelectedSportIndex");
    RebuildTeamRows();
    // Leagues are requested only for a record with a positive ID; a new championship gets no
    // request.
    if (m_Championship && m_Championship->ID() > 0 && m_championships)
        m_championships->LoadLeagues(m_Championship->ID());
}

void ChampDetailsViewModel::setIsNew(bool value)
{
    if (m_IsNew != value) {
        m_IsNew = value;
        Notify("IsNew");
    }
    // Announced even when the flag did not change, so the titles and visibility are read again on
    // each navigation.
    NotifyModes();
}

void ChampDetailsViewModel::setIsEdit(bool value)
{
    if (m_IsEdit != value) {
        m_IsEdit = value;
        Notify("IsEdit");
    }
    NotifyModes();
    // The rows carry the mode: team rows become removable, league rows editable.
    RebuildTeamRows();
    RebuildLeagueRows();
}

// These properties are derived from the mode and have no setter to announce them, so a change of
// mode must list them here.
void ChampDetailsViewModel::NotifyModes()
{
    Notify("PageTitle");
    Notify("SubmitTitle");
    Notify("IsEditMode");
    Notify("ShowAvailableTeams");
    Notify("ShowChampTeams");
}

QString ChampDetailsViewModel::PageTitle() const
{
    return m_IsNew ? Texts::App::ChampDetails_Title_New() : Texts::App::ChampDetails_Title_Details();
}

QString ChampDetailsViewModel::SubmitTitle() const
{
    return m_IsNew ? Texts::App::CommonButton_Create() : Texts::App::CommonButton_Save();
}

QList<QObject *> ChampDetailsViewModel::AvailableSport() const
{
    QList<QObject *> sports;
    for (SportItem *sport : SportItem::All())
        sports.append(sport);
    return sports;
}

// Sports are compared by number, so the record may hold a different object than the list does. The
// result is -1 both without a sport and for one that is not in the list.
int ChampDetailsViewModel::SelectedSportIndex() const
{
    if (!m_Championship || !m_Championship->Sport())
        return -1;
    const QList<SportItem *> &all = SportItem::All();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i)->IdValue() == m_Championship->Sport()->IdValue())
            return i;
    }
    return -1;
}

void ChampDetailsViewModel::SelectSport(int index)
{
    const QList<SportItem *> &all = SportItem::All();
    // An index of -1, meaning no selection, is ignored and does not clear the sport.
    if (!m_Championship || index < 0 || index >= all.size())
        return;
    // Nothing else is needed here: the SportChanged connection made in setChampionship announces
    // the index and rebuilds the team rows.
    m_Championship->setSport(all.at(index));
}

bool ChampDetailsViewModel::IsSportAccepted(int champSport, int teamSport)
{
    // A shoot-out championship takes the teams of its sport, and the other way round.
    static const QList<QPair<int, int>> families{{2, 201}, {3, 301}, {4, 4001}, {14, 1401}};
    // For example, 201 is found in {2, 201}, so it takes teams of 2 and of 201. 5 is in no pair
    // and takes only teams of 5. No number stands in two pairs, so the first hit decides.
    for (const auto &[main, shootout] : families) {
        if (champSport == main || champSport == shootout)
            return teamSport == main || teamSport == shootout;
    }
    return teamSport == champSport;
}

// Both lists are built anew from the records each time, so the method can follow any change of
// record, mode, sport or teams. Without a championship they end up empty and are still announced.
void ChampDetailsViewModel::RebuildTeamRows()
{
    m_ChampTeams->Clear();
    m_AvailableTeams->Clear();
    if (m_Championship) {
        const auto *entered = m_Championship->Teams();
        for (int i = 0; i < entered->Size(); ++i) {
            // Rows of entered teams get the withdraw command and show it only in edit mode; rows
            // of teams on offer, below, get the add command.
            m_ChampTeams->Append(new TeamListItemData(entered->At(i),
                                                      m_IsEdit ? TeamListItemState::Remove : TeamListItemState::Name,
                                                      nullptr, m_RemoveTeamCommand));
        }
        const int champSport = SportId(m_Championship->Sport());
        for (int i = 0; i < m_availableTeamRecords->Size(); ++i) {
            Team *team = m_availableTeamRecords->At(i);
            if (!IsSportAccepted(champSport, SportId(team->Sport())))
                continue;
            bool isEntered = false;
            // Entered and offered teams are different copies, so they are matched by ID. With 4
            // and 7 entered and 4, 7 and 9 on offer, only 9 gets a row.
            for (int k = 0; k < entered->Size() && !isEntered; ++k)
                isEntered = entered->At(k)->ID() == team->ID();
            if (!isEntered)
                m_AvailableTeams->Append(new TeamListItemData(team, TeamListItemState::Add, m_AddTeamCommand, nullptr));
        }
    }
    Notify("ChampTeams");
    Notify("AvailableTeams");
    Notify("HasAvailableTeams");
    Notify("HasChampTeams");
}

void ChampDetailsViewModel::RebuildLeagueRows()
{
    m_ChampLeagues->Clear();
    m_Leagues->Clear();
    for (int i = 0; i < m_leagueRecords->Size(); ++i) {
        League *league = m_leagueRecords->At(i);
        // Each league gets two rows over the same record: one that is never editable, and one that
        // follows the edit mode.
        m_ChampLeagues->Append(new LeagueListItemData(league, m_EditLeagueCommand, m_DeleteLeagueCommand, false));
        m_Leagues->Append(new LeagueListItemData(league, m_EditLeagueCommand, m_DeleteLeagueCommand, m_IsEdit));
    }
    Notify("Leagues");
    Notify("HasLeagues");
}

// Needs a championship; Create and Save check for one, and for a positive sport number, before
// they call this.
ChampDetailsViewModel::Request ChampDetailsViewModel::BuildRequest() const
{
    Request request;
    request.Name = m_Championship->Name();
    request.NameEn = m_Championship->NameEn();
    request.Sport = static_cast<Api::Enums::Sport>(SportId(m_Championship->Sport()));
    return request;
}

// After a successful create the page is no longer new, so the same button saves from then on.
void ChampDetailsViewModel::Submit()
{
    if (m_IsNew)
        Create();
    else
        Save();
}

void ChampDetailsViewModel::Create()
{
    // Checked ahead of the log call, so an ignored press leaves no record.
    if (m_submit.IsBusy())
        return;
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("Create"), QString());
    // A new record starts with the sport Unknown: that is no sport chosen.
    if (!m_Championship || IsBlank(m_Championship->Name()) || SportId(m_Championship->Sport()) <= 0) {
        DialogService::ShowErrorDialogAsync(Texts::Error::SomeFieldsEmpty());
        return;
    }
    // The model is tested before the flag is taken, because without it no signal would come to
    // release the flag.
    if (!m_championships || !m_submit.TryBegin())
        return;
    m_championships->Create(BuildRequest());
}

void ChampDetailsViewModel::Save()
{
    if (m_submit.IsBusy())
        return;
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("Save"), QString());
    if (!m_Championship || IsBlank(m_Championship->Name()) || SportId(m_Championship->Sport()) <= 0) {
        DialogService::ShowErrorDialogAsync(Texts::Error::SomeFieldsEmpty());
        return;
    }
    // The flag stays taken until ChampionshipUpdated or ChampionshipUpdateFailed arrives.
    if (!m_championships || !m_submit.TryBegin())
        return;
    m_championships->Update(m_Championship->ID(), BuildRequest());
}

void ChampDetailsViewModel::EndSubmit()
{
    m_submit.End();
}

void ChampDetailsViewModel::OpenPage(const Model::Data::Championship *championship, bool isEdit)
{
    NavigationService::GoChampDetailsPage(QVariant::fromValue(ChampDetailsNavigationInfo(championship, isEdit, false)));
}

void ChampDetailsViewModel::Cancel()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("Cancel"), QString());
    // A new championship has no stored state to show, so it goes back to the list. An existing one
    // is reopened from m_original, which drops the typed fields.
    if (m_IsNew)
        NavigationService::GoChampsListPage();
    else
        OpenPage(m_original, false);
}

void ChampDetailsViewModel::GoBack()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("GoBack"), QString());
    NavigationService::GoChampsListPage();
}

void ChampDetailsViewModel::Edit()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("Edit"), QString());
    // Edit mode is entered by navigating to the page again with the record, not by switching the
    // flag on this one.
    OpenPage(m_Championship, true);
}

void ChampDetailsViewModel::DeleteChamp()
{
    // A second delete while the first is on its way would only be refused by the service.
    if (m_delete.IsBusy())
        return;
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("DeleteChamp"), QString::number(ChampId()));
    // Taken before the question is shown, so the flag covers the dialog as well as the request.
    if (!m_Championship || !m_delete.TryBegin())
        return;
    // The callbacks run after the answer, so the ID is copied now and does not depend on the
    // record shown by then.
    const int id = m_Championship->ID();
    AskThenDelete(this, ViewName, QStringLiteral("ConfirmDelete"), Texts::PopupDialog::Type_Champ(), id,
                  m_Championship->Name(), [this, id] {
                      // Once the delete is sent, the model's answer releases the flag. Without a
                      // model, or on a no, nothing would, so it is released directly.
                      if (m_championships)
                          m_championships->Delete(id);
                      else
                          m_delete.End();
                  },
                  [this] { m_delete.End(); });
}

void ChampDetailsViewModel::AddTeam(Team *team)
{
    // A second press while the first entry is on its way would only be refused by the service.
    if (m_teamEntry.IsBusy())
        return;
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("AddTeam"),
                       QStringLiteral("Team:") + (team ? QString::number(team->ID()) : QString()));
    // A missing team or model is ruled out before the flag is taken. The flag is held beyond
    // TeamAdded until the reloaded teams arrive, so the next press works on current lists.
    if (team && m_championships && m_teamEntry.TryBegin())
        m_championships->AddTeam(ChampId(), team->ID());
}

void ChampDetailsViewModel::RemoveTeam(Team *team)
{
    if (m_teamEntry.IsBusy())
        return;
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("RemoveTeam"),
                       QStringLiteral("Team:") + (team ? QString::number(team->ID()) : QString()));
    // Follows the same path as AddTeam, with the same flag, so an entry and a withdrawal cannot
    // overlap.
    if (team && m_championships && m_teamEntry.TryBegin())
        m_championships->RemoveTeam(ChampId(), team->ID());
}

void ChampDetailsViewModel::CreateTeam()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("CreateTeam"), QString());
    // The flag covers the dialog too, so a second press cannot open another one.
    if (!m_Championship || !m_teamCreate.TryBegin())
        return;
    CreateTeamAsync();
}

QCoro::Task<> ChampDetailsViewModel::CreateTeamAsync()
{
    QPointer<ChampDetailsViewModel> self(this);
    // The coroutine owns the team while the dialog edits it, and it is freed on every way out.
    auto team = std::make_unique<Team>();
    // Still runs before the first wait, so the championship checked by CreateTeam is there. The
    // new team starts with its sport.
    team->setSport(m_Championship->Sport());
    const DialogService::TeamResult result = co_await DialogService::ShowTeamDetailsDialog(team.get(), false);
    if (!self)
        co_return;
    const Team *edited = result.second;
    // A cancelled dialog sends nothing, so no signal would release the flag. When a request is
    // sent, TeamCreated or TeamCreateFailed does it.
    if (!result.first || !edited || !m_teams) {
        m_teamCreate.End();
        co_return;
    }
    Model::TeamsModel::Request request;
    request.Name = edited->Name();
    request.ShortName = edited->ShortName();
    request.Sport = static_cast<Api::Enums::Sport>(SportId(edited->Sport()));
    m_teams->Create(request);
}

void ChampDetailsViewModel::CreateLeague()
{
    if (!m_leagueSubmit.TryBegin())
        return;
    // Zero and null stand for a league that does not exist yet.
    EditLeagueAsync(0, nullptr);
}

void ChampDetailsViewModel::EditLeague(League *league)
{
    if (!league || !m_leagueSubmit.TryBegin())
        return;
    // The dialog edits a copy: the row changes only once the service has taken the edit.
    auto *copy = new League();
    copy->Update(league);
    // Ownership of the copy passes to the coroutine, so it must not be used here after this call.
    EditLeagueAsync(league->ID(), copy);
}

QCoro::Task<> ChampDetailsViewModel::EditLeagueAsync(int leagueId, League *league)
{
    QPointer<ChampDetailsViewModel> self(this);
    // Taken over before the first wait, so the league is freed even if the page is gone when the
    // dialog closes.
    std::unique_ptr<League> owned(league);
    if (!owned) {
        owned = std::make_unique<League>();
        owned->Reset();
    }
    const DialogService::LeagueResult result = co_await DialogService::ShowLeagueDetailsDialog(owned.get());
    if (!self)
        co_return;
    const League *edited = result.second;
    // A blank name is treated like a cancelled dialog: nothing is sent and no message is shown.
    if (!result.first || !edited || IsBlank(edited->Name()) || !m_championships) {
        m_leagueSubmit.End();
        co_return;
    }
    Model::ChampionshipsModel::LeagueRequest request;
    request.ChampinshipId = ChampId();
    request.Name = edited->Name();
    request.NameEN = edited->NameEN();
    // The number, not the edited copy, decides between an update and a create.
    if (leagueId > 0)
        m_championships->UpdateLeague(ChampId(), leagueId, request);
    else
        m_championships->CreateLeague(ChampId(), request);
}

void ChampDetailsViewModel::DeleteLeague(League *league)
{
    // A second delete while the first is on its way would only be refused by the service.
    if (league && m_leagueDelete.TryBegin())
        ConfirmDeleteLeague(league->ID(), league->Name());
}

QCoro::Task<> ChampDetailsViewModel::ConfirmDeleteLeague(int leagueId, QString name)
{
    QPointer<ChampDetailsViewModel> self(this);
    const QString item = QStringLiteral("#%1. %2").arg(leagueId).arg(name);
    const bool confirmed = co_await DialogService::ShowDeleteConfirmDialogAsync(Texts::PopupDialog::Type_League(), item);
    if (!self)
        co_return;
    // On a yes the flag stays taken through the delete and the reload after it. In the other cases
    // no signal follows, so it is released here.
    if (confirmed && m_championships)
        m_championships->DeleteLeague(ChampId(), leagueId);
    else
        m_leagueDelete.End();
}

void ChampDetailsViewModel::GoSettings()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("TopPanel.Settings"), QString());
    NavigationService::GoSettingsPage();
}

void ChampDetailsViewModel::Destroy()
{
    // Runs again from the destructor, so the list is cleared to make a repeat harmless. The sport
    // connection is held apart because it is replaced with each record.
    for (const auto &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
    disconnect(m_sportSubscription);
}

void ChampDetailsViewModel::ShowError(const QString &text)
{
    DialogService::ShowErrorDialogAsync(text);
}

void ChampDetailsViewModel::Championships_ChampionshipCreated(Model::Data::Championship *championship)
{
    EndSubmit();
    if (m_Championship && championship) {
        // The page keeps its record object and takes over the stored values, the ID among them, so
        // a later save or team entry addresses the stored championship.
        m_Championship->Update(championship);
        m_Championship->setIsModified(false);
        // Not tested for null, because setChampionship sets both copies or neither.
        m_original->Update(championship);
        Notify("Championship");
    }
    setIsNew(false);
    RebuildTeamRows();
}

void ChampDetailsViewModel::Championships_ChampionshipUpdated()
{
    EndSubmit();
    // The page is reopened on the saved record, out of edit mode.
    OpenPage(m_Championship, false);
}

void ChampDetailsViewModel::Championships_ChampionshipDeleted()
{
    m_delete.End();
    NavigationService::GoChampsListPage();
}

void ChampDetailsViewModel::Championships_TeamsChanged()
{
    // The signals only say that something changed, so the list is fetched again. TeamsUpdated or
    // TeamsUpdateFailed then releases the team flag.
    if (m_championships)
        m_championships->LoadTeams(ChampId());
}

void ChampDetailsViewModel::Championships_TeamsUpdated()
{
    // Released ahead of the early return, so the commands work again even without a record.
    m_teamEntry.End();
    if (!m_Championship || !m_championships)
        return;
    m_Championship->UpdateTeams(m_championships->Teams());
    // The entries are the service's as soon as it took them: Cancel drops the fields typed since
    // the page opened, never the teams entered or withdrawn meanwhile.
    if (m_original)
        m_original->UpdateTeams(m_championships->Teams());
    RebuildTeamRows();
}

void ChampDetailsViewModel::Championships_LeaguesLoaded()
{
    // This load may be the last step of a delete. After any other load the call does nothing,
    // since End ignores a flag that is not taken.
    m_leagueDelete.End();
    if (!m_championships)
        return;
    // The page keeps its own copies, so its rows do not point into the model's list. They are
    // rebuilt right after the records are replaced.
    m_leagueRecords->Clear();
    const auto *leagues = m_championships->Leagues();
    for (int i = 0; i < leagues->Size(); ++i) {
        auto *copy = new League();
        copy->Update(leagues->At(i));
        m_leagueRecords->Append(copy);
    }
    RebuildLeagueRows();
}

void ChampDetailsViewModel::Championships_LeaguesChanged()
{
    // Only the submit flag ends here; a delete keeps its own until the reload requested below has
    // answered.
    m_leagueSubmit.End();
    if (m_Championship && m_Championship->ID() > 0 && m_championships)
        m_championships->LoadLeagues(m_Championship->ID());
}

void ChampDetailsViewModel::Teams_TeamsUpdated()
{
    if (!m_teams)
        return;
    // Teams of every sport are kept, and RebuildTeamRows does the filtering, so choosing another
    // sport needs no new request.
    m_availableTeamRecords->Clear();
    const auto *teams = m_teams->Teams();
    for (int i = 0; i < teams->Size(); ++i) {
        auto *copy = new Team();
        copy->Update(teams->At(i));
        m_availableTeamRecords->Append(copy);
    }
    RebuildTeamRows();
}

void ChampDetailsViewModel::Teams_TeamCreated()
{
    // The created team is not entered into the championship. It reaches the teams on offer through
    // this reload, and the operator adds it from there.
    m_teamCreate.End();
    if (m_teams)
        m_teams->LoadAll();
}

} // namespace Kelvane::Client::ViewModels::Champs
