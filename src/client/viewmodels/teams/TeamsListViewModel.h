#pragma once

#include "client/commands/RelayCommand.h"
#include "client/viewmodels/entities/TeamListItemData.h"
#include "client/model/BaseDataModel.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/Team.h"
#include "client/viewmodels/RequestInFlight.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

namespace Kelvane::Client::Model {
class TeamsModel;
}

namespace Kelvane::Client::ViewModels::Teams {

// The teams list: every team of the service by id, created and edited in the team dialog, deleted,
// reloaded, and the ways to the other pages. Built anew on every arrival. The rows show the page's
// own copies of the model's teams, so a dialog or a load in progress never touches what is shown.
class TeamsListViewModel : public Model::BaseDataModel
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *Teams READ TeamsModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Entities::TeamListItemData *SelectedTeam READ SelectedTeam WRITE setSelectedTeam NOTIFY SelectedTeamChanged)
    KELVANE_READONLY_PROPERTY(bool, HasTeams)
    KELVANE_READONLY_PROPERTY(bool, HasSelectedTeam)
    // A create or save is on its way: the create and edit buttons take no press.
    KELVANE_READONLY_PROPERTY(bool, IsSubmitting)
    // A delete is on its way, from its question to the service's answer: Delete does nothing meanwhile.
    KELVANE_READONLY_PROPERTY(bool, IsDeleting)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *RefreshListCommand READ RefreshListCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CreateCommand READ CreateCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *EditCommand READ EditCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *DeleteCommand READ DeleteCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoLiveGamesCommand READ GoLiveGamesCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoScheduleGamesCommand READ GoScheduleGamesCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoChampionshipsCommand READ GoChampionshipsCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoSettingsCommand READ GoSettingsCommand CONSTANT)

public:
    using Rows = Model::Data::RecordList<Entities::TeamListItemData>;

    // The session's teams model.
    explicit TeamsListViewModel(QObject *parent = nullptr);
    explicit TeamsListViewModel(Model::TeamsModel *teams, QObject *parent = nullptr);
    ~TeamsListViewModel() override;

    [[nodiscard]] const Rows *Teams() const { return m_Teams; }
    [[nodiscard]] Model::Data::RecordListModel *TeamsModel() const { return m_Teams; }
    [[nodiscard]] Entities::TeamListItemData *SelectedTeam() const { return m_SelectedTeam.data(); }
    void setSelectedTeam(Entities::TeamListItemData *value);
    [[nodiscard]] bool HasTeams() const { return m_Teams->Size() > 0; }
    [[nodiscard]] bool HasSelectedTeam() const { return m_SelectedTeam && m_SelectedTeam->Team(); }
    [[nodiscard]] bool IsSubmitting() const { return m_submit.IsBusy(); }
    [[nodiscard]] bool IsDeleting() const { return m_delete.IsBusy(); }

    [[nodiscard]] Commands::ICommand *RefreshListCommand() const { return m_RefreshListCommand; }
    [[nodiscard]] Commands::ICommand *CreateCommand() const { return m_CreateCommand; }
    [[nodiscard]] Commands::ICommand *EditCommand() const { return m_EditCommand; }
    [[nodiscard]] Commands::ICommand *DeleteCommand() const { return m_DeleteCommand; }
    [[nodiscard]] Commands::ICommand *GoLiveGamesCommand() const { return m_GoLiveGamesCommand; }
    [[nodiscard]] Commands::ICommand *GoScheduleGamesCommand() const { return m_GoScheduleGamesCommand; }
    [[nodiscard]] Commands::ICommand *GoChampionshipsCommand() const { return m_GoChampionshipsCommand; }
    [[nodiscard]] Commands::ICommand *GoSettingsCommand() const { return m_GoSettingsCommand; }

    void RefreshList();
    void CreateTeam();
    void EditTeam();
    void DeleteTeam();
    void GoLiveGames();
    void GoScheduleGames();
    void GoChampionships();
    void GoSettings();
    Q_INVOKABLE void Destroy() override;

    void Teams_TeamsUpdated();
    void Teams_TeamChanged();
    void Teams_Failed(const QString &text);
    void Teams_SubmitFailed(const QString &text);

Q_SIGNALS:
    void SelectedTeamChanged();

private:
    // team: the record the dialog edits (a new one, or a copy of the selected team).
    QCoro::Task<> EditInDialog(Model::Data::Team *team);
    [[nodiscard]] QString SelectedIdText() const;

    QPointer<Model::TeamsModel> m_model;
    QList<QMetaObject::Connection> m_subscriptions;
    Model::Data::RecordList<Model::Data::Team> *m_teamRecords = nullptr;
    Rows *m_Teams = nullptr;
    QPointer<Entities::TeamListItemData> m_SelectedTeam;
    RequestInFlight m_submit;
    RequestInFlight m_delete;
    Commands::RelayCommand<> *m_RefreshListCommand = nullptr;
    Commands::RelayCommand<> *m_CreateCommand = nullptr;
    Commands::RelayCommand<> *m_EditCommand = nullptr;
    Commands::RelayCommand<> *m_DeleteCommand = nullptr;
    Commands::RelayCommand<> *m_GoLiveGamesCommand = nullptr;
    Commands::RelayCommand<> *m_GoScheduleGamesCommand = nullptr;
    Commands::RelayCommand<> *m_GoChampionshipsCommand = nullptr;
    Commands::RelayCommand<> *m_GoSettingsCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Teams
