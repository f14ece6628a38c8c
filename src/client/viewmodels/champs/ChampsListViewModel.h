/*
 * Gives a QML page a list of championship records, one selected record and a set of commands that
 * act on them. The Q_PROPERTY block is the page's side, and the getters below read straight from
 * the members. HasSelectedChamp, HasChamps and IsDeleting keep no flags of their own: they are
 * worked out at each read from the guarded selection, the size of the list and the delete request.
 * A change of those members therefore reaches a binding just when the matching notify signal is
 * raised. The record, the selection and the model are watched through QPointer or Qt parents, so a
 * reader has to expect null.
 */
#pragma once

#include "client/commands/RelayCommand.h"
#include "client/model/BaseDataModel.h"
#include "client/model/data/Championship.h"
#include "client/model/data/RecordListModel.h"
#include "client/viewmodels/RequestInFlight.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

namespace Kelvane::Client::Model {
class ChampionshipsModel;
}

namespace Kelvane::Client::ViewModels::Champs {

// The championships list: every championship by id, opened for viewing or editing, created,
// deleted, reloaded, and the ways to the other pages. Built anew on every arrival. The rows are
// the page's own copies of the model's records, so a load in progress never empties the page.
class ChampsListViewModel : public Model::BaseDataModel
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *Championships READ ChampionshipsModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::Championship *SelectedChamp READ SelectedChamp WRITE setSelectedChamp NOTIFY SelectedChampChanged)
    KELVANE_READONLY_PROPERTY(bool, HasSelectedChamp)
    KELVANE_READONLY_PROPERTY(bool, HasChamps)
    // A delete is on its way, from its question to the service's answer: Delete does nothing meanwhile.
    KELVANE_READONLY_PROPERTY(bool, IsDeleting)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *RefreshListCommand READ RefreshListCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CreateChampCommand READ CreateChampCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *EditChampCommand READ EditChampCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *DeleteChampCommand READ DeleteChampCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ShowChampCommand READ ShowChampCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoLiveGamesCommand READ GoLiveGamesCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoScheduleGamesCommand READ GoScheduleGamesCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoTeamsCommand READ GoTeamsCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoSettingsCommand READ GoSettingsCommand CONSTANT)

public:
    using ChampionshipList = Model::Data::RecordList<Model::Data::Championship>;

    // The session's championships model.
    explicit ChampsListViewModel(QObject *parent = nullptr);
    // A bare nullptr as the single argument fits both constructors and does not compile. A typed
    // pointer picks the overload.
    explicit ChampsListViewModel(Model::ChampionshipsModel *championships, QObject *parent = nullptr);
    ~ChampsListViewModel() override;

    [[nodiscard]] const ChampionshipList *Championships() const { return m_Championships; }
    // Hands back the rows, the same object as Championships(), and not the
    // Model::ChampionshipsModel kept in m_model. QML gets it as the base list type, C++ callers
    // get the typed list above.
    [[nodiscard]] Model::Data::RecordListModel *ChampionshipsModel() const { return m_Championships; }
    [[nodiscard]] Model::Data::Championship *SelectedChamp() const { return m_SelectedChamp.data(); }
    void setSelectedChamp(Model::Data::Championship *value);
    // The QPointer turns null by itself when the selected record is deleted, and this then reads
    // false. That clearing raises no signal, so the bindings hear of it only through
    // SelectedChampChanged.
    [[nodiscard]] bool HasSelectedChamp() const { return !m_SelectedChamp.isNull(); }
    // Reads the list without a null check, so m_Championships has to be set before the first read.
    [[nodiscard]] bool HasChamps() const { return m_Championships->Size() > 0; }
    [[nodiscard]] bool IsDeleting() const { return m_delete.IsBusy(); }

    // The command properties are CONSTANT: QML reads the pointer once and is not told of a later
    // one. A command has to be in place before the page binds and is not to be swapped afterwards.
    [[nodiscard]] Commands::ICommand *RefreshListCommand() const { return m_RefreshListCommand; }
    [[nodiscard]] Commands::ICommand *CreateChampCommand() const { return m_CreateChampCommand; }
    [[nodiscard]] Commands::ICommand *EditChampCommand() const { return m_EditChampCommand; }
    [[nodiscard]] Commands::ICommand *DeleteChampCommand() const { return m_DeleteChampCommand; }
    [[nodiscard]] Commands::ICommand *ShowChampCommand() const { return m_ShowChampCommand; }
    [[nodiscard]] Commands::ICommand *GoLiveGamesCommand() const { return m_GoLiveGamesCommand; }
    [[nodiscard]] Commands::ICommand *GoScheduleGamesCommand() const { return m_GoScheduleGamesCommand; }
    [[nodiscard]] Commands::ICommand *GoTeamsCommand() const { return m_GoTeamsCommand; }
    [[nodiscard]] Commands::ICommand *GoSettingsCommand() const { return m_GoSettingsCommand; }

    void RefreshList();
    void CreateChamp();
    void EditChamp();
    void ShowChamp();
    void DeleteChamp();
    void GoLiveGames();
    void GoScheduleGames();
    void GoTeams();
    void GoSettings();
    Q_INVOKABLE void Destroy() override;

    void Championship_ChampionshipsListUpdated();
    void Championships_ChampionshipDeleted();
    void Championships_ChampionshipDeleteFailed(const QString &text);

Q_SIGNALS:
    void SelectedChampChanged();

private:
    [[nodiscard]] QString SelectedIdText() const;

    // Reads null once the model is deleted, so test it before use.
    QPointer<Model::ChampionshipsModel> m_model;
    // Handles of single connections, so that they can be cut one by one without touching other
    // connections of the same objects.
    QList<QMetaObject::Connection> m_subscriptions;
    ChampionshipList *m_Championships = nullptr;
    // Points at a record without owning it and turns null with it, so a selection cannot dangle
    // when its row is deleted.
    QPointer<Model::Data::Championship> m_SelectedChamp;
    RequestInFlight m_delete;
    // Kept under the concrete type. The getters convert to ICommand, which is why RelayCommand.h
    // is included here and not just declared.
    Commands::RelayCommand<> *m_RefreshListCommand = nullptr;
    Commands::RelayCommand<> *m_CreateChampCommand = nullptr;
    Commands::RelayCommand<> *m_EditChampCommand = nullptr;
    Commands::RelayCommand<> *m_DeleteChampCommand = nullptr;
    Commands::RelayCommand<> *m_ShowChampCommand = nullptr;
    Commands::RelayCommand<> *m_GoLiveGamesCommand = nullptr;
    Commands::RelayCommand<> *m_GoScheduleGamesCommand = nullptr;
    Commands::RelayCommand<> *m_GoTeamsCommand = nullptr;
    Commands::RelayCommand<> *m_GoSettingsCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Champs
