/*
 * Declares what the live games page binds to: one list, a set of commands, and two flags that are
 * computed on reading rather than stored. HasGames follows the list's row count and IsTakingOver
 * follows the game model, so both depend on the signal handlers to announce a change. The commands
 * lead to the public methods, and the methods that begin with Games_ receive the signals of the
 * model and of the list.
 */
#pragma once

#include "client/commands/RelayCommand.h"
#include "client/model/BaseDataModel.h"
#include "client/model/GameModel.h"
#include "client/viewmodels/live/GamesListModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

namespace Kelvane::Client::Model::Data {
class Game;
}

namespace Kelvane::Client::ViewModels::Live {

// The live games page: the service's live games ordered by number, taking one over, and the ways
// to the other pages. Built anew on every arrival; loads the list once and on refresh.
class AvailableGamesViewModel : public Model::BaseDataModel
{
    Q_OBJECT
    Q_PROPERTY(Kelvane::Client::ViewModels::Live::GamesListModel *Games READ Games CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *ManageGameCommand READ ManageGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *CreateGameCommand READ CreateGameCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoSheduleViewCommand READ GoSheduleViewCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *RefreshGamesListCommand READ RefreshGamesListCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoChampsCommand READ GoChampsCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoTeamsCommand READ GoTeamsCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoSettingsCommand READ GoSettingsCommand CONSTANT)
    KELVANE_READONLY_PROPERTY(bool, HasGames)
    // A take-over waits for the league's answer: another pick meanwhile is dropped.
    KELVANE_READONLY_PROPERTY(bool, IsTakingOver)

public:
    // The session's games model.
    explicit AvailableGamesViewModel(QObject *parent = nullptr);
    // The model is watched, not owned. Null is accepted and gives a page with an empty list.
    explicit AvailableGamesViewModel(Model::GameModel *games, QObject *parent = nullptr);
    ~AvailableGamesViewModel() override;

    [[nodiscard]] GamesListModel *Games() const { return m_games; }
    [[nodiscard]] bool HasGames() const { return m_games->rowCount() > 0; }
    // Reads false when there is no model, and also after the model has been deleted, because
    // m_model then turns null.
    [[nodiscard]] bool IsTakingOver() const { return m_model && m_model->IsTakeOverPending(); }
    [[nodiscard]] Commands::ICommand *ManageGameCommand() const { return m_ManageGameCommand; }
    [[nodiscard]] Commands::ICommand *CreateGameCommand() const { return m_CreateGameCommand; }
    [[nodiscard]] Commands::ICommand *GoSheduleViewCommand() const { return m_GoSheduleViewCommand; }
    [[nodiscard]] Commands::ICommand *RefreshGamesListCommand() const { return m_RefreshGamesListCommand; }
    [[nodiscard]] Commands::ICommand *GoChampsCommand() const { return m_GoChampsCommand; }
    [[nodiscard]] Commands::ICommand *GoTeamsCommand() const { return m_GoTeamsCommand; }
    [[nodiscard]] Commands::ICommand *GoSettingsCommand() const { return m_GoSettingsCommand; }

    void ManageGame(Model::Data::Game *game);
    void CreateGame();
    void GoShedule();
    void RefreshList();
    void GoChamps();
    void GoTeams();
    void GoSettings();
    // The page can call this to cut the subscriptions before the object is deleted; the
    // destructor's later call then finds nothing to do.
    Q_INVOKABLE void Destroy() override;

    void Games_ManageFailed(const QString &text);
    void Games_ManageSuccess(const Model::GameModel::GamePtr &game);
    void Games_HasActive(const Model::GameModel::GamePtr &game);
    void Games_GamesListUpdated();
    void Games_Error(const QString &text);
    void Games_CollectionChanged();

private:
    // The text is taken by value so that the coroutine keeps its own copy across the wait.
    QCoro::Task<> WarnNotActive(QString gameId);

    // Turns null by itself when the model is deleted, which is why the methods test it before use.
    QPointer<Model::GameModel> m_model;
    // Handles of the connections made in the constructor. Empty means that Destroy has run.
    QList<QMetaObject::Connection> m_subscriptions;
    // Created in the constructor with this object as parent, and not replaced afterwards.
    GamesListModel *m_games = nullptr;
    // Also handed to the rows of m_games, so that a row can start the take-over of its own game.
    Commands::RelayCommand<Model::Data::Game *> *m_ManageGameCommand = nullptr;
    Commands::RelayCommand<> *m_CreateGameCommand = nullptr;
    Commands::RelayCommand<> *m_GoSheduleViewCommand = nullptr;
    Commands::RelayCommand<> *m_RefreshGamesListCommand = nullptr;
    Commands::RelayCommand<> *m_GoChampsCommand = nullptr;
    Commands::RelayCommand<> *m_GoTeamsCommand = nullptr;
    Commands::RelayCommand<> *m_GoSettingsCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Live
