#pragma once

#include "client/model/data/TennisGame.h"
#include "client/model/gameservices/TennisService.h"
#include "client/model/gamestate/TennisGameControlsState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The tennis management page's view model (also tie-break and touch tennis): warm-up, start,
// serve, point, ace, fault, timeout and resume, each side's controls state, the period label with
// the warm-up countdown and the status line. The service counts the warm-up down and polls every
// second while the next game is awaited.
class TennisGameManageViewModel
    : public SportGameManageViewModel<Model::Data::TennisGame, Model::GameServices::TennisService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the tennis page's frame")

    KELVANE_COMMAND(ServeCommand)
    KELVANE_COMMAND(FaultCommand)
    KELVANE_COMMAND(PointCommand)
    KELVANE_COMMAND(AceCommand)
    KELVANE_COMMAND(TimeoutCommand)
    KELVANE_COMMAND(ResumeGameCommand)
    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(StartWarmUpCommand)

    KELVANE_SIDE_STATES(Kelvane::Client::Model::GameState::TennisGameControlsState)
    KELVANE_READONLY_PROPERTY(bool, IsWarmUpAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsStartGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsTimeoutAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsResumeGameAvailable)
    KELVANE_READONLY_PROPERTY(QString, PeriodName)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)

public:
    using ControlsState = Model::GameState::TennisGameControlsState;

    // Builds the tennis service around the record and takes the game over at once.
    explicit TennisGameManageViewModel(Model::Data::TennisGame *game,
                                       GameManageContext context = GameManageContext::Current(),
                                       QObject *parent = nullptr);
    ~TennisGameManageViewModel() override;

    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] bool IsWarmUpAvailable() const;
    [[nodiscard]] bool IsStartGameAvailable() const;
    [[nodiscard]] bool IsTimeoutAvailable() const;
    [[nodiscard]] bool IsResumeGameAvailable() const;
    // The warm-up time left while it runs; the sets so far in tie-break tennis; else what the
    // league says of the game.
    [[nodiscard]] QString PeriodName() const;
    [[nodiscard]] QString GameStatusText() const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
    // The sets of tie-break tennis in the label are read from the side shown on the left first.
    void SwapSides() override;
    // Tie-break tennis has boards of its own; the stored tennis look picks team colours or TennisPro.
    [[nodiscard]] QString ScoreboardBoard() const override;

private:
    // The tennis status, while the game as a whole is not complete.
    [[nodiscard]] bool IsOpenIn(Api::Enums::TennisGameStatus status) const;
};

} // namespace Kelvane::Client::ViewModels::Games
