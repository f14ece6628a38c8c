#pragma once

#include "client/model/ModelEvents.h"
#include "client/model/data/RecordListModel.h"
#include "client/model/data/ScheduleGame.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

namespace Kelvane::Client::Model {

// The scheduled games of one championship and the one scheduled game read in full. Every
// operation is started and forgotten and ends in one success or one failure event.
class ScheduleGameModel : public QObject
{
    Q_OBJECT

public:
    using GameList = Data::RecordList<Data::ScheduleGame>;

    explicit ScheduleGameModel(QObject *parent = nullptr);
    ~ScheduleGameModel() override;

    // The games of the last good answer that carried a list (a list load or a delete).
    [[nodiscard]] GameList *Games() const { return m_Games; }
    // The game of the last good LoadGame; null at start and from the start of every UpdateGames.
    [[nodiscard]] Data::ScheduleGame *ActiveGame() const { return m_ActiveGame; }

    // Of overlapping list answers (loads and deletes), a good one refills Games unless a newer one
    // did already; a load of another championship voids the answers asked before it.
    void UpdateGames(int champId);
    void LoadGame(int gameId);
    // A null game sends nothing.
    void CreateGame(const Data::ScheduleGame *game);
    void UpdateGame(const Data::ScheduleGame *game);
    void DeleteGame(int id);

Q_SIGNALS:
    void GamesListUpdated();
    // UpdateGames got a bad answer (Games keeps its content).
    void GameListUpdateFailed(const QString &text);
    void GameCreated();
    void GameCreateFailed(const QString &text);
    void GameRecevied();
    void GameRequestFailed(const QString &text);
    void GameUpdated();
    void GameUpdateFailed(const QString &text);
    // DeleteGame got a good answer; raised after the list it carried was applied.
    void GameDeleted();
    // DeleteGame got a bad answer (Games keeps its content).
    void GameDeleteFailed(const QString &text);

private:
    QCoro::Task<> UpdateGamesAsync(int champId);
    QCoro::Task<> LoadGameAsync(int gameId);
    QCoro::Task<> CreateGameAsync(Data::ScheduleGame::Request request);
    QCoro::Task<> UpdateGameAsync(int id, Data::ScheduleGame::Request request);
    QCoro::Task<> DeleteGameAsync(int id);

    template <class Signal>
    void Fail(Signal signal, const QString &pattern, const QString &message)
    {
        if (isSignalConnected(QMetaMethod::fromSignal(signal)))
            Q_EMIT(this->*signal)(ModelEvents::FailureText(pattern, message));
    }
    // Empties Games and fills it from the list; raises GamesListUpdated. Nothing for no list.
    void Refill(const std::optional<QList<Data::ScheduleGame::Contract>> &games);
    void SetActiveGame(Data::ScheduleGame *game);

    GameList *m_Games = nullptr;
    QPointer<Data::ScheduleGame> m_ActiveGame;
    RequestCounter m_listLoads;
};

} // namespace Kelvane::Client::Model
