/*
 * Loads the list of games, asks the service to create one, and takes one over as the active game,
 * whose updates it passes on. The public operations hand a coroutine to FireAndForget, and the
 * results of the requests come back as signals. A counter of Unauthorized signals is read before
 * and compared after the wait, so that a failed reload or take-over stays silent if the session
 * ended in between. A successful reload replaces all records and clears the active game, which
 * stays null until a take-over succeeds.
 */
#include "client/model/GameModel.h"

#include "api/http/APIHttpClient.h"
#include "api/http/client/GamesClient.h"
#include "api/utils/ApiHelper.h"
#include "client/helpers/UI.h"
#include "client/model/data/Game.h"
#include "client/resources/Error.h"
#include "client/settings/Debug.h"
#include "platform/UnhandledErrors.h"

#include <QPointer>

#include <algorithm>

namespace Kelvane::Client::Model {

using Api::Http::Client::GamesClient;
using Api::Utils::ApiHelper;

GameModel::GameModel(QObject *parent)
    : QObject(parent)
{
    // Boards connect to the events with queued connections too.
    qRegisterMetaType<Data::Game *>();
    // A queued connection stores a copy of each argument and needs its metatype for that. A stored
    // GamePtr also keeps its record alive until delivery; a raw pointer does not.
    qRegisterMetaType<GamePtr>();
    connect(Api::Http::APIHttpClient::Instance(), &Api::Http::APIHttpClient::Unauthorized, this,
            [this] { ++m_SessionEnds; });
}

GameModel::~GameModel()
{
    // The record is shared and may outlive the model. QObject's own destructor would cut this
    // connection too, but only after the members here are gone.
    disconnect(m_ActiveWatch);
}

bool GameModel::HasActiveGame() const
{
    return std::any_of(m_Games.cbegin(), m_Games.cend(), [](const GamePtr &game) { return game->IsActive(); });
}

bool GameModel::CanForceSelection(bool multiActiveGameSetting)
{
    return Settings::Debug::IsDebugMode && multiActiveGameSetting;
}

void GameModel::SetActiveGame(const GamePtr &game)
{
    // The old watch goes first: a replaced record that is still held elsewhere would otherwise go
    // on raising ActiveGameUpdated.
    disconnect(m_ActiveWatch);
    m_ActiveWatch = {};
    m_ActiveGame = game;
    if (!game)
        return;
    Data::Game *record = game.get();
    // The lambda holds a raw pointer on purpose: the connection belongs to the record, so a shared
    // pointer in it would make the record keep itself alive.
    m_ActiveWatch = connect(record, &Data::Game::Updated, this, [this, record] { Q_EMIT ActiveGameUpdated(record); });
}

void GameModel::UpdateGames()
{
    Platform::FireAndForget(UpdateGamesAsync(++m_Generation));
}

QCoro::Task<> GameModel::UpdateGamesAsync(quint64 generation)
{
    QPointer<GameModel> self(this);
    const quint64 sessionEnds = m_SessionEnds;
    const auto answer = co_await GamesClient::Instance()->GetAvailable(Api::Enums::Sport::Unknown);
    // Only the newest reload counts, whatever its result. With 1 and 2 under way, answer 1 is
    // dropped even if 2 fails later, and the list then stays as it was.
    if (!self || generation != m_Generation)
        co_return;
    QString failure;
    if (ApiHelper::HandleBadResponse(answer, [&failure](const QString &error) { failure = error; })) {
        if (m_SessionEnds == sessionEnds)
            Q_EMIT Error(Helpers::UI::Format(Resources::Error::FetchGamesListFailed(), failure));
        co_return;
    }
    // The reload creates new record objects even for games already listed, so the active game is
    // released together with the old ones. An answer without data leaves an empty list, which is
    // announced as well.
    SetActiveGame(nullptr);
    m_Games.clear();
    if (answer->Data) {
        for (const auto &contract : *answer->Data)
            m_Games.append(GamePtr(Data::Game::FromContract(&contract)));
    }
    Q_EMIT GamesListUpdated();
}

void GameModel::CreateGame(const Api::DataContract::Request::GameRequest &request)
{
    Platform::FireAndForget(CreateGameAsync(request));
}

QCoro::Task<> GameModel::CreateGameAsync(Api::DataContract::Request::GameRequest request)
{
    QPointer<GameModel> self(this);
    const auto answer = co_await GamesClient::Instance()->Create(std::move(request));
    if (!self)
        co_return;
    QString failure;
    if (ApiHelper::HandleBadResponse(answer, [&failure](const QString &error) { failure = error; })) {
        Q_EMIT GameCreationFailed(Helpers::UI::Format(Resources::Error::GameCreationFailed(), failure));
        co_return;
    }
    Q_EMIT GameCreated();
}

void GameModel::ManageGame(const GamePtr &game, bool force)
{
    if (!game) {
        Q_EMIT ManageFailed(Resources::Error::GameNotSelected());
        return;
    }
    const int id = game->ID();
    // The comparison is by ID and not by pointer, so a record picked before a reload still passes
    // if its game is in the new list.
    const bool listed
        = std::any_of(m_Games.cbegin(), m_Games.cend(), [id](const GamePtr &listedGame) { return listedGame->ID() == id; });
    if (!listed) {
        Q_EMIT ManageFailed(Resources::Error::GameUnavailable());
        return;
    }
    // A complete game cannot be taken over: its page would open only to be refused.
    if (game->IsComplete()) {
        Q_EMIT ManageFailed(Resources::Error::GameComplete());
        return;
    }
    // With game 4 active, picking 7 raises HasActive and sends nothing; picking 4 itself, or 7
    // with force, goes on.
    if (HasActiveGame() && !game->IsActive() && !force) {
        Q_EMIT HasActive(game);
        return;
    }
    // A second press on the row would open the page twice.
    if (m_TakeOverPending)
        return;
    m_TakeOverPending = true;
    Q_EMIT TakeOverPendingChanged();
    Platform::FireAndForget(TakeOverAsync(game));
}

// The page opens only on the league's agreement: a refused take-over must leave no page behind
// whose every button the league would refuse.
QCoro::Task<> GameModel::TakeOverAsync(GamePtr game)
{
    // The coroutine owns its copy of the shared pointer, so the record survives a reload that
    // empties the list during the wait.
    QPointer<GameModel> self(this);
    const quint64 sessionEnds = m_SessionEnds;
    const auto answer = co_await GamesClient::Instance()->Manage(game->ID());
    if (!self)
        co_return;
    // Cleared before the answer is examined, so a refusal also allows the next pick, and listeners
    // to the result already see no take-over pending.
    m_TakeOverPending = false;
    Q_EMIT TakeOverPendingChanged();
    QString failure;
    if (ApiHelper::HandleBadResponse(answer, [&failure](const QString &error) { failure = error; })) {
        // A session the league ended is told by the session-ended dialog alone.
        if (m_SessionEnds == sessionEnds)
            Q_EMIT ManageFailed(Helpers::UI::Format(Resources::Error::GameSelectionFailed(), failure));
        co_return;
    }
    // Taking over the same record again keeps its watch; ManageSuccess is raised either way.
    if (m_ActiveGame != game)
        SetActiveGame(game);
    Q_EMIT ManageSuccess(m_ActiveGame);
}

} // namespace Kelvane::Client::Model
