#pragma once

#include "client/model/data/BilliardGame.h"
#include "client/model/gameservices/BilliardService.h"
#include "client/model/gamestate/BilliardGameControlsState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The billiard management page's view model: each side's hit, point and miss buttons, and whether
// a side's panel waits for a hit, for its result or for nothing. Billiards has no board.
class BilliardGameManageViewModel
    : public SportGameManageViewModel<Model::Data::BilliardGame, Model::GameServices::BilliardService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the billiard page's frame")

    KELVANE_COMMAND(ServeCommand)
    KELVANE_COMMAND(PointCommand)
    KELVANE_COMMAND(MissCommand)

    KELVANE_SIDE_STATES(Kelvane::Client::Model::GameState::BilliardGameControlsState)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)

public:
    using ControlsState = Model::GameState::BilliardGameControlsState;

    // Builds the billiard service around the record and takes the game over at once.
    explicit BilliardGameManageViewModel(Model::Data::BilliardGame *game,
                                         GameManageContext context = GameManageContext::Current(),
                                         QObject *parent = nullptr);
    ~BilliardGameManageViewModel() override;

    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] QString GameStatusText() const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
};

} // namespace Kelvane::Client::ViewModels::Games
