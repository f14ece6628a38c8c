#pragma once

#include "client/model/data/VolleyballGame.h"
#include "client/model/gameservices/VolleyballService.h"
#include "client/model/gamestate/VolleyballGameControlsState.h"
#include "client/viewmodels/games/VolleyballLikeRules.h"

namespace Kelvane::Client::ViewModels::Games {

// The volleyball management page's view model (also beach volleyball and TeqVoly): start, serve,
// point, timeout and resume, each side's controls state and serve marker; the server counts sets.
class VolleyballGameManageViewModel
    : public SportGameManageViewModel<Model::Data::VolleyballGame, Model::GameServices::VolleyballService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the volleyball page's frame")

    friend struct VolleyballLikeRules;

    KELVANE_COMMAND(StartCommand)
    KELVANE_VOLLEYBALL_LIKE_RALLY(Kelvane::Client::Model::GameState::VolleyballGameControlsState)
    KELVANE_READONLY_PROPERTY(bool, IsStartGameButtonVisible)

public:
    using ControlsState = Model::GameState::VolleyballGameControlsState;

    // Builds the volleyball service around the record and takes the game over at once.
    explicit VolleyballGameManageViewModel(Model::Data::VolleyballGame *game,
                                           GameManageContext context = GameManageContext::Current(),
                                           QObject *parent = nullptr);
    ~VolleyballGameManageViewModel() override;

    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] bool IsStartGameButtonVisible() const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
    // The look stored for the game's sport picks the board.
    [[nodiscard]] QString ScoreboardBoard() const override;
};

} // namespace Kelvane::Client::ViewModels::Games
