/*
 * Fetches the scheduled games of a championship or a single game, and creates, edits and deletes
 * games through ScheduleClient. Answers to both loads and deletes can replace the list, so both
 * draw tickets from m_listLoads, which decides whether an answer may still be applied. Creating or
 * editing leaves the list alone; a caller that wants to see the change there has to load again.
 * Each coroutine checks after its wait that the model still exists.
 */
#include "client/model/ScheduleGameModel.h"

#include "api/http/client/ScheduleClient.h"
#include "api/utils/ApiHelper.h"
#include "client/resources/Error.h"
#include "platform/UnhandledErrors.h"

namespace Kelvane::Client::Model {

using Api::Http::Client::ScheduleClient;
using Api::Utils::ApiHelper;
using Data::ScheduleGame;
namespace Texts = Resources;

ScheduleGameModel::ScheduleGameModel(QObject *parent)
    : QObject(parent)
    , m_Games(new GameList(this))
{
}

ScheduleGameModel::~ScheduleGameModel() = default;

// Expects a new record or null: the record already set would be scheduled for deletion and yet
// stay active.
void ScheduleGameModel::SetActiveGame(ScheduleGame *game)
{
    // A page may still hold the previous one during this turn of the event loop.
    if (m_ActiveGame)
        m_ActiveGame->deleteLater();
    m_ActiveGame = game;
}

void ScheduleGameModel::Refill(const std::optional<QList<ScheduleGame::Contract>> &games)
{
    // No list and an empty list differ: the first keeps the old games and raises nothing, the
    // second empties Games and raises GamesListUpdated.
    if (!games)
        return;
    m_Games->Clear();
    for (const auto &game : *games)
        m_Games->Append(ScheduleGame::FromContract(&game));
    Q_EMIT GamesListUpdated();
}

void ScheduleGameModel::UpdateGames(int champId)
{
    Platform::FireAndForget(UpdateGamesAsync(champId));
}

QCoro::Task<> ScheduleGameModel::UpdateGamesAsync(int champId)
{
    QPointer<ScheduleGameModel> self(this);
    // This runs before the request goes out, and the active game stays null even if the load then
    // fails.
    SetActiveGame(nullptr);
    // Loads of championship 3 may hold tickets 1 and 2. A load of championship 5 then gets 3 and
    // makes 3 the first valid ticket, so late answers to 1 and 2 are refused.
    const int ticket = m_listLoads.Next(champId);
    const auto answer = co_await ScheduleClient::Instance()->GetAvailableGames(champId);
    if (!self)
        co_return;
    // A failure is told only while no newer load or delete is on its way: that one will say more.
    const bool latest = m_listLoads.IsLatest(ticket);
    // The callback only decides whether the failure is told; a bad answer ends the coroutine in
    // either case, before TryApply can count it as applied.
    if (ApiHelper::HandleBadResponse(answer, [this, latest](const QString &error) {
            if (latest)
                Fail(&ScheduleGameModel::GameListUpdateFailed, Texts::Error::FetchGameInfoFailed(), error);
        }))
        co_return;
    if (m_listLoads.TryApply(ticket))
        Refill(answer->Data);
}

void ScheduleGameModel::LoadGame(int gameId)
{
    Platform::FireAndForget(LoadGameAsync(gameId));
}

QCoro::Task<> ScheduleGameModel::LoadGameAsync(int gameId)
{
    QPointer<ScheduleGameModel> self(this);
    const auto answer = co_await ScheduleClient::Instance()->GetGameById(gameId);
    if (!self)
        co_return;
    if (ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ScheduleGameModel::GameRequestFailed, Texts::Error::FetchGameInfoFailed(), error);
        }))
        co_return;
    // SetActiveGame also disposes of the record loaded before. The contract lies inside the
    // answer, which the coroutine frame holds during this call.
    SetActiveGame(ScheduleGame::FromContract(answer->Data ? &*answer->Data : nullptr, this));
    Q_EMIT GameRecevied();
}

void ScheduleGameModel::CreateGame(const ScheduleGame *game)
{
    // The request is built before the coroutine starts, so the caller may change or delete the
    // record as soon as this returns.
    if (game)
        Platform::FireAndForget(CreateGameAsync(game->ToRequestContract()));
}

QCoro::Task<> ScheduleGameModel::CreateGameAsync(ScheduleGame::Request request)
{
    QPointer<ScheduleGameModel> self(this);
    const auto answer = co_await ScheduleClient::Instance()->CreateGame(request);
    if (!self)
        co_return;
    if (!ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ScheduleGameModel::GameCreateFailed, Texts::Error::GameCreationFailed(), error);
        }))
        Q_EMIT GameCreated();
}

void ScheduleGameModel::UpdateGame(const ScheduleGame *game)
{
    // The ID and the contents are both copied out here; the coroutine never sees the record
    // itself.
    if (game)
        Platform::FireAndForget(UpdateGameAsync(game->ID(), game->ToRequestContract()));
}

QCoro::Task<> ScheduleGameModel::UpdateGameAsync(int id, ScheduleGame::Request request)
{
    QPointer<ScheduleGameModel> self(this);
    const auto answer = co_await ScheduleClient::Instance()->EditGame(id, request);
    if (!self)
        co_return;
    if (!ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ScheduleGameModel::GameUpdateFailed, Texts::Error::GameUpdateFailed(), error);
        }))
        Q_EMIT GameUpdated();
}

void ScheduleGameModel::DeleteGame(int id)
{
    Platform::FireAndForget(DeleteGameAsync(id));
}

QCoro::Task<> ScheduleGameModel::DeleteGameAsync(int id)
{
    QPointer<ScheduleGameModel> self(this);
    // Without a championship id, Next voids no earlier load but still outdates it. If a load has
    // ticket 4 and this delete 5, applying 5 first shuts out 4, so a list read before the deletion
    // cannot bring the game back.
    const int ticket = m_listLoads.Next();
    const auto answer = co_await ScheduleClient::Instance()->DeleteGame(id);
    if (!self)
        co_return;
    // Unlike a failed load, a failed delete is told even when a newer request is under way.
    if (ApiHelper::HandleBadResponse(answer, [this](const QString &error) {
            Fail(&ScheduleGameModel::GameDeleteFailed, Texts::Error::GameDeleteFailed(), error);
        }))
        co_return;
    if (m_listLoads.TryApply(ticket))
        Refill(answer->Data);
    // Raised even if the list was refused as outdated: the deletion itself succeeded.
    Q_EMIT GameDeleted();
}

} // namespace Kelvane::Client::Model
