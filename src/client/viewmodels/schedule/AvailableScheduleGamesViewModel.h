/*
 * Holds the state behind the page that lists one championship's scheduled games: two record lists,
 * one chosen record in each, the state of a delete, and the commands the page can run. Markup sees
 * the lists as plain list models while C++ callers get the typed ones, and both ways lead to the
 * same objects. The chosen records are weak pointers, and the Has flags are worked out at each
 * read instead of being stored. A flag therefore follows its pointer at once, while bindings learn
 * of the change through a separate notification.
 */
#pragma once

#include "client/commands/RelayCommand.h"
#include "client/model/BaseDataModel.h"
#include "client/model/data/Championship.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/ScheduleGame.h"
#include "client/viewmodels/RequestInFlight.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

namespace Kelvane::Client::Model {
// The names are enough here, since the class holds and takes these models by pointer. Inside the
// class they need the Model:: prefix, because the ChampionshipsModel() getter hides the bare type
// name.
class ChampionshipsModel;
class ScheduleGameModel;
}

namespace Kelvane::Client::ViewModels::Schedule {

// The schedule page: the scheduled games of the championship chosen in the drop-down (the
// choice is remembered), ordered by number, and the ways to create, edit and delete one. Built
// anew on every arrival; the championships load at once, the games once the remembered
// championship is chosen again.
class AvailableScheduleGamesViewModel : public Model::BaseDataModel
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *Games READ GamesModel CONSTANT)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *Championships READ ChampionshipsModel CONSTANT)
    KELVANE_PROPERTY_DECL(Kelvane::Client::Model::Data::ScheduleGame *, SelectedGame)
    KELVANE_PROPERTY_DECL(Kelvane::Client::Model::Data::Championship *, SelectedChampionship)
    KELVANE_READONLY_PROPERTY(bool, HasSelectedChampionship)
    KELVANE_READONLY_PROPERTY(bool, HasSelectedGame)
    KELVANE_READONLY_PROPERTY(bool, HasGames)
    // A delete is on its way, from its question to the service's answer: Delete does nothing meanwhile.
    KELVANE_READONLY_PROPERTY(bool, IsDeleting)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *RefreshGamesListCommand READ RefreshGamesListCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CreateGameCommand READ CreateGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *EditGameCommand READ EditGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *DeleteGameCommand READ DeleteGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoLiveGamesCommand READ GoLiveGamesCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoChampionshipsCommand READ GoChampionshipsCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoTeamsCommand READ GoTeamsCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoSettingsCommand READ GoSettingsCommand CONSTANT)

public:
    using GameList = Model::Data::RecordList<Model::Data::ScheduleGame>;
    using ChampionshipList = Model::Data::RecordList<Model::Data::Championship>;

    // Over the session's championships and schedule models.
    explicit AvailableScheduleGamesViewModel(QObject *parent = nullptr);
    AvailableScheduleGamesViewModel(Model::ChampionshipsModel *championships, Model::ScheduleGameModel *schedule,
                                    QObject *parent = nullptr);
    ~AvailableScheduleGamesViewModel() override;

    // The typed pair is for C++ code that needs the records themselves; the pair below hands the
    // same two objects to the properties under their base type.
    [[nodiscard]] GameList *Games() const { return m_games; }
    [[nodiscard]] ChampionshipList *Championships() const { return m_championships; }
    [[nodiscard]] Model::Data::RecordListModel *GamesModel() const { return m_games; }
    [[nodiscard]] Model::Data::RecordListModel *ChampionshipsModel() const { return m_championships; }
    // Gives null once the chosen record has been deleted, even if no setter ran, because the field
    // is a QPointer. That clearing sends no signal, so code that lets records go has to announce
    // the lost choice itself.
    [[nodiscard]] Model::Data::ScheduleGame *SelectedGame() const { return m_SelectedGame; }
    void setSelectedGame(Model::Data::ScheduleGame *value);
    [[nodiscard]] Model::Data::Championship *SelectedChampionship() const { return m_SelectedChampionship; }
    void setSelectedChampionship(Model::Data::Championship *value);
    [[nodiscard]] bool HasSelectedChampionship() const { return m_SelectedChampionship != nullptr; }
    [[nodiscard]] bool HasSelectedGame() const { return m_SelectedGame != nullptr; }
    // False just when a championship is chosen and its list is empty. With nothing chosen it is
    // true, so an empty page is not mistaken for a championship without games: no choice gives
    // true, a choice with 0 games false, a choice with 3 games true.
    [[nodiscard]] bool HasGames() const { return !m_SelectedChampionship || !m_games->IsEmpty(); }
    [[nodiscard]] bool IsDeleting() const { return m_delete.IsBusy(); }

    // The command properties are CONSTANT and have no change signal, so a command has to keep the
    // same object for as long as the page is bound to it.
    [[nodiscard]] Commands::ICommand *RefreshGamesListCommand() const { return m_RefreshGamesListCommand; }
    [[nodiscard]] Commands::ICommand *CreateGameCommand() const { return m_CreateGameCommand; }
    [[nodiscard]] Commands::ICommand *EditGameCommand() const { return m_EditGameCommand; }
    [[nodiscard]] Commands::ICommand *DeleteGameCommand() const { return m_DeleteGameCommand; }
    [[nodiscard]] Commands::ICommand *GoLiveGamesCommand() const { return m_GoLiveGamesCommand; }
    [[nodiscard]] Commands::ICommand *GoChampionshipsCommand() const { return m_GoChampionshipsCommand; }
    [[nodiscard]] Commands::ICommand *GoTeamsCommand() const { return m_GoTeamsCommand; }
    [[nodiscard]] Commands::ICommand *GoSettingsCommand() const { return m_GoSettingsCommand; }

    void LoadUserChampFromSettings();
    void CreateGame();
    void EditGame();
    void DeleteGame();
    void RefreshGamesList();
    void GoLiveGames();
    void GoChampionships();
    void GoTeams();
    void GoSettings();
    // Invokable, so markup can call it as well as C++.
    Q_INVOKABLE void Destroy() override;

    void Championships_ChampionshipsUpdated();
    void Schedule_GamesListUpdated();

private:
    // Weak, as the models are handed in from outside and may go first; test them for null before
    // use.
    QPointer<Model::ChampionshipsModel> m_championshipsModel;
    QPointer<Model::ScheduleGameModel> m_scheduleModel;
    QList<QMetaObject::Connection> m_subscriptions;
    // HasGames reads this list without a null test as soon as a championship is chosen, so it has
    // to be set before any choice is made.
    GameList *m_games = nullptr;
    ChampionshipList *m_championships = nullptr;
    // Points at a record without owning it, and turns null by itself when that record is deleted.
    QPointer<Model::Data::ScheduleGame> m_SelectedGame;
    QPointer<Model::Data::Championship> m_SelectedChampionship;
    // The one source of IsDeleting; there is no separate flag to keep in step with it.
    RequestInFlight m_delete;
    Commands::RelayCommand<> *m_RefreshGamesListCommand = nullptr;
    Commands::RelayCommand<> *m_CreateGameCommand = nullptr;
    Commands::RelayCommand<> *m_EditGameCommand = nullptr;
    Commands::RelayCommand<> *m_DeleteGameCommand = nullptr;
    Commands::RelayCommand<> *m_GoLiveGamesCommand = nullptr;
    Commands::RelayCommand<> *m_GoChampionshipsCommand = nullptr;
    Commands::RelayCommand<> *m_GoTeamsCommand = nullptr;
    Commands::RelayCommand<> *m_GoSettingsCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Schedule
