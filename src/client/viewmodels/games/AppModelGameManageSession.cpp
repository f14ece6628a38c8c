/*
 * Stands between the game management pages and the application model: signals of the model and its
 * chat are passed on as the interface's own, and requests and questions go back to the model. When
 * the model is gone, requests do nothing and questions answer zero or false.
 */
#include "client/viewmodels/games/AppModelGameManageSession.h"

#include "client/model/AppModel.h"
#include "client/model/ChatService.h"
#include "client/model/data/ChatMessage.h"

namespace Kelvane::Client::ViewModels::Games {

AppModelGameManageSession::AppModelGameManageSession(Model::AppModel *app, QObject *parent)
    : IGameManageSession(parent)
    , m_app(app)
{
    if (!app)
        return;
    connect(app, &Model::AppModel::RotateGame, this, &IGameManageSession::RotateGame);
    connect(app, &Model::AppModel::RotateScoreboard, this, &IGameManageSession::RotateScoreboard);
    // The chat the application has at this moment is the one followed.
    if (app->Chat())
        connect(app->Chat(), &Model::ChatService::Updated, this, &IGameManageSession::ChatUpdated);
}

void AppModelGameManageSession::RaiseRotateGame()
{
    if (m_app)
        m_app->CallRotateGame();
}

void AppModelGameManageSession::RaiseRotateScoreboard()
{
    if (m_app)
        m_app->CallRotateScoreboard();
}

int AppModelGameManageSession::UnreadMessagesCount() const
{
    return m_app && m_app->Chat() ? m_app->Chat()->UnreadMessagesCount() : 0;
}

bool AppModelGameManageSession::HasActiveChat() const
{
    const Model::ChatService *chat = m_app ? m_app->Chat() : nullptr;
    // An id of 0 counts as no chat, and a chat without messages is not active either.
    return chat && chat->ActiveChatId() != 0 && chat->Messages() && chat->Messages()->Size() > 0;
}

bool AppModelGameManageSession::IsScoreboardRotated() const
{
    return m_app && m_app->IsScoreboardRotated();
}

} // namespace Kelvane::Client::ViewModels::Games
