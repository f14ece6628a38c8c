#pragma once

#include "client/model/data/BadmintonGame.h"
#include "client/model/gameservices/BadmintonService.h"
#include "client/model/gamestate/BadmintonGameControlsState.h"
#include "client/viewmodels/games/VolleyballLikeRules.h"

namespace Kelvane::Client::ViewModels::Games {

// The badminton management page's view model: serve, point, timeout and resume, each side's
// controls state and serve marker. There is no start: the game begins with its first serve.
class BadmintonGameManageViewModel
    : public SportGameManageViewModel<Model::Data::BadmintonGame, Model::GameServices::BadmintonService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the badminton page's frame")

    friend struct VolleyballLikeRules;

    KELVANE_VOLLEYBALL_LIKE_RALLY(Kelvane::Client::Model::GameState::BadmintonGameControlsState)

public:
    using ControlsState = Model::GameState::BadmintonGameControlsState;

    // Builds the badminton service around the record and takes the game over at once.
    explicit BadmintonGameManageViewModel(Model::Data::BadmintonGame *game,
                                          GameManageContext context = GameManageContext::Current(),
                                          QObject *parent = nullptr);
    ~BadmintonGameManageViewModel() override;

    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
};

} // namespace Kelvane::Client::ViewModels::Games
