#pragma once

#include "client/model/data/RoundsGame.h"
#include "client/model/gameservices/RoundsService.h"
#include "client/model/gamestate/RoundsGameControlsState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The view model of a game played in rounds: start, resume, a draw, and each side's point and
// timeout. The side commands know their side: left is home unless the sides are swapped. The game
// has no board.
class RoundsGameManageViewModel
    : public SportGameManageViewModel<Model::Data::RoundsGame, Model::GameServices::RoundsService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the rounds page's frame")

    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(ResumeGameCommand)
    KELVANE_COMMAND(DrawCommand)
    KELVANE_COMMAND(LeftPlayerPointCommand)
    KELVANE_COMMAND(LeftPlayerTimeoutCommand)
    KELVANE_COMMAND(RightPlayerPointCommand)
    KELVANE_COMMAND(RightPlayerTimeoutCommand)

    KELVANE_READONLY_PROPERTY(bool, IsStartGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsResumeGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsMapsPanelAvailable)
    KELVANE_READONLY_PROPERTY(Kelvane::Client::Model::GameState::RoundsGameControlsState, GameControlsState)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)

public:
    using ControlsState = Model::GameState::RoundsGameControlsState;

    // Builds the rounds service around the record and takes the game over at once.
    explicit RoundsGameManageViewModel(Model::Data::RoundsGame *game,
                                       GameManageContext context = GameManageContext::Current(),
                                       QObject *parent = nullptr);
    ~RoundsGameManageViewModel() override;

    // Completion is not looked at: the league refuses a start of a complete game.
    [[nodiscard]] bool IsStartGameAvailable() const;
    [[nodiscard]] bool IsResumeGameAvailable() const;
    [[nodiscard]] bool IsMapsPanelAvailable() const { return !IsResumeGameAvailable() && !IsStartGameAvailable(); }
    [[nodiscard]] ControlsState GameControlsState() const;
    [[nodiscard]] QString GameStatusText() const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;

private:
    // A button of the side shown left or right, resolved when it is pressed.
    Commands::ICommand *AddShownSideCommand(const char *name, bool isLeft,
                                            void (Model::GameServices::RoundsService::*send)(Api::Enums::OpponentSide));
};

} // namespace Kelvane::Client::ViewModels::Games
