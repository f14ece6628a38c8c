#pragma once

#include "api/datacontract/request/ChampionshipDetailsRequest.h"
#include "client/commands/RelayCommand.h"
#include "client/viewmodels/entities/LeagueListItemData.h"
#include "client/viewmodels/entities/TeamListItemData.h"
#include "client/model/BaseDataModel.h"
#include "client/model/data/Championship.h"
#include "client/model/data/League.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/Team.h"
#include "client/viewmodels/RequestInFlight.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QVariant>

namespace Kelvane::Client::Model {
class ChampionshipsModel;
class TeamsModel;
}

namespace Kelvane::Client::ViewModels::Champs {

// The championship page in its three modes (new, view, edit): the general fields, the entered and
// the available teams, the leagues. The page edits the view model's own copy of the championship
// it was opened with; another mode is another page, opened by navigating.
class ChampDetailsViewModel : public Model::BaseDataModel
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::Data::Championship *Championship READ Championship NOTIFY ChampionshipChanged)
    Q_PROPERTY(bool IsNew READ IsNew WRITE setIsNew NOTIFY IsNewChanged)
    Q_PROPERTY(bool IsEdit READ IsEdit WRITE setIsEdit NOTIFY IsEditChanged)
    KELVANE_READONLY_PROPERTY(bool, IsEditMode)
    KELVANE_READONLY_PROPERTY(QString, PageTitle)
    KELVANE_READONLY_PROPERTY(QString, SubmitTitle)
    Q_PROPERTY(QList<QObject *> AvailableSport READ AvailableSport CONSTANT)
    // The championship's sport as a row of AvailableSport, -1 for none; choosing a row sets it.
    Q_PROPERTY(int SelectedSportIndex READ SelectedSportIndex WRITE SelectSport NOTIFY SelectedSportIndexChanged)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *ChampLeagues READ ChampLeaguesModel CONSTANT)
    KELVANE_READONLY_PROPERTY(bool, HasLeagues)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *Leagues READ LeaguesModel NOTIFY LeaguesChanged)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *ChampTeams READ ChampTeamsModel NOTIFY ChampTeamsChanged)
    KELVANE_READONLY_PROPERTY(bool, HasChampTeams)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *AvailableTeams READ AvailableTeamsModel NOTIFY AvailableTeamsChanged)
    KELVANE_READONLY_PROPERTY(bool, HasAvailableTeams)
    KELVANE_READONLY_PROPERTY(bool, ShowChampTeams)
    KELVANE_READONLY_PROPERTY(bool, ShowAvailableTeams)
    // The create or save request is on its way: the submit button takes no press.
    KELVANE_READONLY_PROPERTY(bool, IsSubmitting)
    // A delete is on its way, from its question to the service's answer: Delete does nothing meanwhile.
    KELVANE_READONLY_PROPERTY(bool, IsDeleting)
    // A team's entry or withdrawal is on its way, until the entered teams are read again: the
    // teams' "+" and "−" take no press meanwhile.
    KELVANE_READONLY_PROPERTY(bool, IsChangingTeams)
    // A league's delete is on its way, from its question until the leagues are read again.
    KELVANE_READONLY_PROPERTY(bool, IsDeletingLeague)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *SubmitCommand READ SubmitCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CancelCommand READ CancelCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoBackCommand READ GoBackCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *EditCommand READ EditCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *DeleteCommand READ DeleteCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *AddTeamCommand READ AddTeamCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *RemoveTeamCommand READ RemoveTeamCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CreateTeamCommand READ CreateTeamCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CreateLeagueCommand READ CreateLeagueCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *EditLeagueCommand READ EditLeagueCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *DeleteLeagueCommand READ DeleteLeagueCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoSettingsCommand READ GoSettingsCommand CONSTANT)

public:
    using Rows = Model::Data::RecordList<Entities::TeamListItemData>;
    using LeagueRows = Model::Data::RecordList<Entities::LeagueListItemData>;

    // The session's championships and teams models.
    explicit ChampDetailsViewModel(QObject *parent = nullptr);
    ChampDetailsViewModel(Model::ChampionshipsModel *championships, Model::TeamsModel *teams, QObject *parent = nullptr);
    ~ChampDetailsViewModel() override;

    // Reads a championship navigation record: its championship, then IsNew, then IsEdit. Anything
    // else opens a new championship without a record.
    Q_INVOKABLE void OnNavigatedTo(const QVariant &parameter);

    [[nodiscard]] Model::Data::Championship *Championship() const { return m_Championship.data(); }
    // The page works on a copy of the given record (null: none); an existing championship's
    // leagues are loaded.
    void setChampionship(const Model::Data::Championship *source);
    [[nodiscard]] bool IsNew() const { return m_IsNew; }
    void setIsNew(bool value);
    [[nodiscard]] bool IsEdit() const { return m_IsEdit; }
    void setIsEdit(bool value);
    [[nodiscard]] bool IsEditMode() const { return m_IsNew || m_IsEdit; }
    [[nodiscard]] QString PageTitle() const;
    [[nodiscard]] QString SubmitTitle() const;
    [[nodiscard]] QList<QObject *> AvailableSport() const;
    [[nodiscard]] int SelectedSportIndex() const;
    void SelectSport(int index);

    [[nodiscard]] const LeagueRows *ChampLeagues() const { return m_ChampLeagues; }
    [[nodiscard]] Model::Data::RecordListModel *ChampLeaguesModel() const { return m_ChampLeagues; }
    [[nodiscard]] bool HasLeagues() const { return m_ChampLeagues->Size() > 0; }
    [[nodiscard]] const LeagueRows *Leagues() const { return m_Leagues; }
    [[nodiscard]] Model::Data::RecordListModel *LeaguesModel() const { return m_Leagues; }
    [[nodiscard]] const Rows *ChampTeams() const { return m_ChampTeams; }
    [[nodiscard]] Model::Data::RecordListModel *ChampTeamsModel() const { return m_ChampTeams; }
    [[nodiscard]] bool HasChampTeams() const { return m_ChampTeams->Size() > 0; }
    [[nodiscard]] const Rows *AvailableTeams() const { return m_AvailableTeams; }
    [[nodiscard]] Model::Data::RecordListModel *AvailableTeamsModel() const { return m_AvailableTeams; }
    [[nodiscard]] bool HasAvailableTeams() const { return m_AvailableTeams->Size() > 0; }
    [[nodiscard]] bool ShowChampTeams() const { return true; }
    [[nodiscard]] bool ShowAvailableTeams() const { return m_IsEdit; }
    [[nodiscard]] bool IsSubmitting() const { return m_submit.IsBusy(); }
    [[nodiscard]] bool IsDeleting() const { return m_delete.IsBusy(); }
    [[nodiscard]] bool IsChangingTeams() const { return m_teamEntry.IsBusy(); }
    [[nodiscard]] bool IsDeletingLeague() const { return m_leagueDelete.IsBusy(); }

    [[nodiscard]] Commands::ICommand *SubmitCommand() const { return m_SubmitCommand; }
    [[nodiscard]] Commands::ICommand *CancelCommand() const { return m_CancelCommand; }
    [[nodiscard]] Commands::ICommand *GoBackCommand() const { return m_GoBackCommand; }
    [[nodiscard]] Commands::ICommand *EditCommand() const { return m_EditCommand; }
    [[nodiscard]] Commands::ICommand *DeleteCommand() const { return m_DeleteCommand; }
    [[nodiscard]] Commands::ICommand *AddTeamCommand() const { return m_AddTeamCommand; }
    [[nodiscard]] Commands::ICommand *RemoveTeamCommand() const { return m_RemoveTeamCommand; }
    [[nodiscard]] Commands::ICommand *CreateTeamCommand() const { return m_CreateTeamCommand; }
    [[nodiscard]] Commands::ICommand *CreateLeagueCommand() const { return m_CreateLeagueCommand; }
    [[nodiscard]] Commands::ICommand *EditLeagueCommand() const { return m_EditLeagueCommand; }
    [[nodiscard]] Commands::ICommand *DeleteLeagueCommand() const { return m_DeleteLeagueCommand; }
    [[nodiscard]] Commands::ICommand *GoSettingsCommand() const { return m_GoSettingsCommand; }

    void Submit();
    void Create();
    void Save();
    void Cancel();
    void GoBack();
    void Edit();
    void DeleteChamp();
    void AddTeam(Model::Data::Team *team);
    void RemoveTeam(Model::Data::Team *team);
    void CreateTeam();
    void CreateLeague();
    void EditLeague(Model::Data::League *league);
    void DeleteLeague(Model::Data::League *league);
    void GoSettings();
    Q_INVOKABLE void Destroy() override;

    // Whether a team of teamSport may enter a championship of champSport.
    [[nodiscard]] static bool IsSportAccepted(int champSport, int teamSport);

Q_SIGNALS:
    void ChampionshipChanged();
    void IsNewChanged();
    void IsEditChanged();
    void SelectedSportIndexChanged();
    void LeaguesChanged();
    void ChampTeamsChanged();
    void AvailableTeamsChanged();

private:
    using Request = Api::DataContract::Request::ChampionshipDetailsRequest;

    [[nodiscard]] Request BuildRequest() const;
    [[nodiscard]] int ChampId() const { return m_Championship ? m_Championship->ID() : 0; }
    void NotifyModes();
    void RebuildTeamRows();
    void RebuildLeagueRows();
    void OpenPage(const Model::Data::Championship *championship, bool isEdit);
    void EndSubmit();
    void ShowError(const QString &text);

    QCoro::Task<> CreateTeamAsync();
    // league null: a new league; else a copy of the league as it was at the press.
    QCoro::Task<> EditLeagueAsync(int leagueId, Model::Data::League *league);
    QCoro::Task<> ConfirmDeleteLeague(int leagueId, QString name);

    void Championships_ChampionshipCreated(Model::Data::Championship *championship);
    void Championships_ChampionshipUpdated();
    void Championships_ChampionshipDeleted();
    void Championships_TeamsChanged();
    void Championships_TeamsUpdated();
    void Championships_LeaguesLoaded();
    void Championships_LeaguesChanged();
    void Teams_TeamsUpdated();
    void Teams_TeamCreated();

    QPointer<Model::ChampionshipsModel> m_championships;
    QPointer<Model::TeamsModel> m_teams;
    QList<QMetaObject::Connection> m_subscriptions;
    QMetaObject::Connection m_sportSubscription;

    // The working copy the page edits, and the record as it arrived (what Cancel goes back to).
    QPointer<Model::Data::Championship> m_Championship;
    QPointer<Model::Data::Championship> m_original;
    bool m_IsNew = false;
    bool m_IsEdit = false;

    // Copies of the teams model's teams and of the championship's leagues: the rows point here.
    Model::Data::RecordList<Model::Data::Team> *m_availableTeamRecords = nullptr;
    Model::Data::RecordList<Model::Data::League> *m_leagueRecords = nullptr;
    LeagueRows *m_ChampLeagues = nullptr;
    LeagueRows *m_Leagues = nullptr;
    Rows *m_ChampTeams = nullptr;
    Rows *m_AvailableTeams = nullptr;

    RequestInFlight m_submit;
    RequestInFlight m_teamCreate;
    RequestInFlight m_leagueSubmit;
    RequestInFlight m_delete;
    RequestInFlight m_teamEntry;
    RequestInFlight m_leagueDelete;

    Commands::RelayCommand<> *m_SubmitCommand = nullptr;
    Commands::RelayCommand<> *m_CancelCommand = nullptr;
    Commands::RelayCommand<> *m_GoBackCommand = nullptr;
    Commands::RelayCommand<> *m_EditCommand = nullptr;
    Commands::RelayCommand<> *m_DeleteCommand = nullptr;
    Commands::RelayCommand<Model::Data::Team *> *m_AddTeamCommand = nullptr;
    Commands::RelayCommand<Model::Data::Team *> *m_RemoveTeamCommand = nullptr;
    Commands::RelayCommand<> *m_CreateTeamCommand = nullptr;
    Commands::RelayCommand<> *m_CreateLeagueCommand = nullptr;
    Commands::RelayCommand<Model::Data::League *> *m_EditLeagueCommand = nullptr;
    Commands::RelayCommand<Model::Data::League *> *m_DeleteLeagueCommand = nullptr;
    Commands::RelayCommand<> *m_GoSettingsCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Champs
