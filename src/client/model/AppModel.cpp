#include "client/model/AppModel.h"

#include "api/http/APIHttpClient.h"
#include "client/model/AccountModel.h"
#include "client/model/AppSettingsModel.h"
#include "client/model/ChampionshipsModel.h"
#include "client/model/ChatService.h"
#include "client/model/GameModel.h"
#include "client/model/SessionContext.h"
#include "client/model/ScheduleGameModel.h"
#include "client/model/TeamsModel.h"
#include "client/model/data/Game.h"

namespace Kelvane::Client::Model {

AppModel::AppModel(QObject *parent)
    : QObject(parent)
    , m_Games(std::make_unique<GameModel>())
    , m_Schedule(std::make_unique<ScheduleGameModel>())
    , m_Championships(std::make_unique<ChampionshipsModel>())
    , m_Teams(std::make_unique<TeamsModel>())
    , m_Chat(std::make_unique<ChatService>())
    , m_AppSettings(std::make_unique<AppSettingsModel>())
    , m_Account(std::make_unique<AccountModel>())
{
    // The records read the settings and the signed-in user of this model.
    SessionContext::SetAppSettings(m_AppSettings.get());
    SessionContext::SetUser(m_Account->User());
    // Without a session nothing may keep asking the league: the chat stops with it, and starts
    // again with the chat of the game taken over after the next sign-in.
    connect(Api::Http::APIHttpClient::Instance(), &Api::Http::APIHttpClient::Unauthorized, this, [this] {
        m_Chat->UpdateChatID(0);
        Q_EMIT Unauthorized();
    });
    connect(m_Account.get(), &AccountModel::LoggedOut, this, [this] { m_Chat->UpdateChatID(0); });
    // Connected first, so that the page and the boards of the new game read the order it starts in.
    connect(m_Games.get(), &GameModel::ManageSuccess, this, [this](const GameModel::GamePtr &game) {
        const int id = game ? game->ID() : 0;
        if (id == m_RotatedGameID)
            return;
        m_RotatedGameID = id;
        m_IsScoreboardRotated = false;
    });
}

AppModel::~AppModel()
{
    SessionContext::SetUser(nullptr);
}

void AppModel::CallRotateGame()
{
    Q_EMIT RotateGame();
}

void AppModel::CallRotateScoreboard()
{
    m_IsScoreboardRotated = !m_IsScoreboardRotated;
    Q_EMIT RotateScoreboard();
}

} // namespace Kelvane::Client::Model
