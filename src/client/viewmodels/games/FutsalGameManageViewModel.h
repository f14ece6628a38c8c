#pragma once

#include "client/model/data/FutsalGame.h"
#include "client/model/gameservices/FutsalService.h"
#include "client/model/gamestate/FutsalGameControlsState.h"
#include "client/viewmodels/games/SoccerLikeGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The futsal management page's view model, also for handball: soccer's surface plus a timeout, a
// two-minute removal and a clock pause without blocking; the sides' states and their out and
// corner-kick buttons also follow whether the configuration allows balls out and corner kicks.
class FutsalGameManageViewModel
    : public ClockSportGameManageViewModel<Model::Data::FutsalGame, Model::GameServices::FutsalService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the futsal page's frame")

    KELVANE_SOCCER_LIKE_COMMANDS()
    KELVANE_COMMAND(TimeoutCommand)
    KELVANE_COMMAND(RemovePlayerCommand)
    KELVANE_COMMAND(PauseTimeWithoutBlockCommand)

    KELVANE_SOCCER_LIKE_PAGE(Kelvane::Client::Model::GameState::FutsalGameControlsState)
    KELVANE_READONLY_PROPERTY(bool, IsOutAllowed)
    KELVANE_READONLY_PROPERTY(bool, IsCornerKickAllowed)

public:
    explicit FutsalGameManageViewModel(Model::Data::FutsalGame *game,
                                       GameManageContext context = GameManageContext::Current(),
                                       QObject *parent = nullptr);
    ~FutsalGameManageViewModel() override;

    // What the configuration counts, in every state of the game: a button it does not count is
    // never offered.
    [[nodiscard]] bool IsOutAllowed() const;
    [[nodiscard]] bool IsCornerKickAllowed() const;
};

} // namespace Kelvane::Client::ViewModels::Games
