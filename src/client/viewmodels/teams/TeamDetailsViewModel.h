#pragma once

#include "api/datacontract/request/TeamDetailsRequest.h"
#include "client/commands/RelayCommand.h"
#include "client/model/BaseDataModel.h"
#include "client/model/data/Team.h"
#include "client/viewmodels/RequestInFlight.h"

#include <QList>
#include <QPointer>
#include <QVariant>

namespace Kelvane::Client::Model {
class TeamsModel;
}

namespace Kelvane::Client::ViewModels::Teams {

// The team page: one team created or edited on a page of its own (name, short name, sport). It
// edits its own copy of the team it was opened with and goes back once the service has taken it.
class TeamDetailsViewModel : public Model::BaseDataModel
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::Data::Team *Team READ Team NOTIFY TeamChanged)
    Q_PROPERTY(bool IsNew READ IsNew WRITE setIsNew NOTIFY IsNewChanged)
    Q_PROPERTY(bool IsEdit READ IsEdit WRITE setIsEdit NOTIFY IsEditChanged)
    Q_PROPERTY(QList<QObject *> AvailableSport READ AvailableSport CONSTANT)
    // The team's sport as a row of AvailableSport, -1 for none; choosing a row sets it.
    Q_PROPERTY(int SelectedSportIndex READ SelectedSportIndex WRITE SelectSport NOTIFY SelectedSportIndexChanged)
    KELVANE_READONLY_PROPERTY(QString, PageTitle)
    KELVANE_READONLY_PROPERTY(QString, SubmitTitle)
    KELVANE_READONLY_PROPERTY(QString, DisplayNamePlaceholder)
    // The create or save request is on its way: the submit button takes no press.
    KELVANE_READONLY_PROPERTY(bool, IsSubmitting)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *SubmitCommand READ SubmitCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CancelCommand READ CancelCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoBackCommand READ GoBackCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoSettingsCommand READ GoSettingsCommand CONSTANT)

public:
    // The session's teams model.
    explicit TeamDetailsViewModel(QObject *parent = nullptr);
    explicit TeamDetailsViewModel(Model::TeamsModel *teams, QObject *parent = nullptr);
    ~TeamDetailsViewModel() override;

    // Reads a team navigation record: IsNew, then its team, then IsEdit. Anything else opens a
    // new team.
    Q_INVOKABLE void OnNavigatedTo(const QVariant &parameter);

    [[nodiscard]] Model::Data::Team *Team() const { return m_Team.data(); }
    // The page works on a copy of the given record.
    void setTeam(const Model::Data::Team *source);
    [[nodiscard]] bool IsNew() const { return m_IsNew; }
    void setIsNew(bool value);
    [[nodiscard]] bool IsEdit() const { return m_IsEdit; }
    void setIsEdit(bool value);
    [[nodiscard]] QList<QObject *> AvailableSport() const;
    [[nodiscard]] int SelectedSportIndex() const;
    void SelectSport(int index);
    [[nodiscard]] QString PageTitle() const;
    [[nodiscard]] QString SubmitTitle() const;
    [[nodiscard]] QString DisplayNamePlaceholder() const { return m_Team ? m_Team->Name() : QString(); }
    [[nodiscard]] bool IsSubmitting() const { return m_submit.IsBusy(); }

    [[nodiscard]] Commands::ICommand *SubmitCommand() const { return m_SubmitCommand; }
    [[nodiscard]] Commands::ICommand *CancelCommand() const { return m_CancelCommand; }
    [[nodiscard]] Commands::ICommand *GoBackCommand() const { return m_GoBackCommand; }
    [[nodiscard]] Commands::ICommand *GoSettingsCommand() const { return m_GoSettingsCommand; }

    void Submit();
    void Create();
    void Save();
    void Cancel();
    void GoSettings();
    Q_INVOKABLE void Destroy() override;

Q_SIGNALS:
    void TeamChanged();
    void IsNewChanged();
    void IsEditChanged();
    void SelectedSportIndexChanged();

private:
    [[nodiscard]] Api::DataContract::Request::TeamDetailsRequest BuildRequest() const;
    void GoBackInFrame();
    void Teams_Done();
    void Teams_Failed(const QString &text);

    QPointer<Model::TeamsModel> m_model;
    QList<QMetaObject::Connection> m_subscriptions;
    QList<QMetaObject::Connection> m_teamSubscriptions;
    QPointer<Model::Data::Team> m_Team;
    bool m_IsNew = false;
    bool m_IsEdit = false;
    RequestInFlight m_submit;
    Commands::RelayCommand<> *m_SubmitCommand = nullptr;
    Commands::RelayCommand<> *m_CancelCommand = nullptr;
    Commands::RelayCommand<> *m_GoBackCommand = nullptr;
    Commands::RelayCommand<> *m_GoSettingsCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Teams
