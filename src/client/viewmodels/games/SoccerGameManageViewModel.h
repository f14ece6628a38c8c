#pragma once

#include "client/model/data/SoccerGame.h"
#include "client/model/gameservices/SoccerService.h"
#include "client/model/gamestate/SoccerGameControlsState.h"
#include "client/viewmodels/games/SoccerLikeGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The soccer management page's view model: soccer's buttons, each side's controls state (during
// an in-game penalty only the kicking side's), counters and lists, the status line and period label.
class SoccerGameManageViewModel
    : public ClockSportGameManageViewModel<Model::Data::SoccerGame, Model::GameServices::SoccerService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the soccer page's frame")

    KELVANE_SOCCER_LIKE_COMMANDS()

    KELVANE_SOCCER_LIKE_PAGE(Kelvane::Client::Model::GameState::SoccerGameControlsState)

public:
    explicit SoccerGameManageViewModel(Model::Data::SoccerGame *game,
                                       GameManageContext context = GameManageContext::Current(),
                                       QObject *parent = nullptr);
    ~SoccerGameManageViewModel() override;
};

} // namespace Kelvane::Client::ViewModels::Games
