#pragma once

#include "client/viewmodels/scoreboard/IScoreboardSession.h"

#include <QPointer>

namespace Kelvane::Client::Model {
class AppModel;
}

namespace Kelvane::Client::ViewModels::Scoreboard {

// The boards' session over the application model: the games model's active game and its
// updates, and the boards' side-swap requests.
class AppModelScoreboardSession : public IScoreboardSession
{
    Q_OBJECT

public:
    explicit AppModelScoreboardSession(Model::AppModel *app, QObject *parent = nullptr);

    [[nodiscard]] Model::BaseDataModel *ActiveGame() const override;
    [[nodiscard]] bool IsScoreboardRotated() const override;

private:
    QPointer<Model::AppModel> m_app;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
