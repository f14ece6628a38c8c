/*
 * Relays the application model to the boards: two signals pass through from the games model and
 * the application model, and both getters ask the models at each call, keeping no state.
 */
#include "client/viewmodels/scoreboard/AppModelScoreboardSession.h"

#include "client/model/AppModel.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

AppModelScoreboardSession::AppModelScoreboardSession(Model::AppModel *app, QObject *parent)
    : IScoreboardSession(parent)
    , m_app(app)
{
    // Without an application model nothing is connected and the getters answer null and false.
    if (!app)
        return;
    if (app->Games())
        connect(app->Games(), &Model::GameModel::ActiveGameUpdated, this, [this] { Q_EMIT ActiveGameUpdated(); });
    connect(app, &Model::AppModel::RotateScoreboard, this, &IScoreboardSession::RotateScoreboard);
}

Model::BaseDataModel *AppModelScoreboardSession::ActiveGame() const
{
    // The pointer carries no ownership.
    return m_app && m_app->Games() ? m_app->Games()->ActiveGame().get() : nullptr;
}

bool AppModelScoreboardSession::IsScoreboardRotated() const
{
    return m_app && m_app->IsScoreboardRotated();
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
