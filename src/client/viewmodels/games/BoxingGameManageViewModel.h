#pragma once

#include "client/model/data/BoxingGame.h"
#include "client/model/gameservices/BoxingService.h"
#include "client/model/gamestate/BoxingGameControlsState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The boxing page's view model: the bout's flow (start, rounds, pause, timeout, resume), points of
// 1, 2 or 5 and the knock-out for each corner, one controls state for both corners, and the
// status line naming the winner and the kind of win once the bout is decided.
class BoxingGameManageViewModel
    : public SportGameManageViewModel<Model::Data::BoxingGame, Model::GameServices::BoxingService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the boxing page's frame")

    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(PauseCommand)
    KELVANE_COMMAND(TimeoutCommand)
    KELVANE_COMMAND(ResumeCommand)
    KELVANE_COMMAND(CompletePeriodCommand)
    KELVANE_COMMAND(StartPeriodCommand)
    KELVANE_COMMAND(OnePointCommand)
    KELVANE_COMMAND(TwoPointCommand)
    KELVANE_COMMAND(FivePointCommand)
    KELVANE_COMMAND(KnockOutCommand)

    KELVANE_SIDE_STATES(Kelvane::Client::Model::GameState::BoxingGameControlsState)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)
    KELVANE_READONLY_PROPERTY(bool, IsStartGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsPauseAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsTimeoutAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsResumeAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsCompletePeriodAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsStartPeriodAvailable)

public:
    using ControlsState = Model::GameState::BoxingGameControlsState;

    // Builds the boxing service around the record and takes the bout over at once.
    explicit BoxingGameManageViewModel(Model::Data::BoxingGame *game,
                                       GameManageContext context = GameManageContext::Current(),
                                       QObject *parent = nullptr);
    ~BoxingGameManageViewModel() override;

    // One state for both corners.
    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] QString GameStatusText() const;
    [[nodiscard]] bool IsStartGameAvailable() const;
    // Pause, timeout and the end of the round are offered together, while the bout runs.
    [[nodiscard]] bool IsPauseAvailable() const;
    [[nodiscard]] bool IsTimeoutAvailable() const { return IsPauseAvailable(); }
    [[nodiscard]] bool IsCompletePeriodAvailable() const { return IsPauseAvailable(); }
    [[nodiscard]] bool IsResumeAvailable() const;
    // A break before the bout's last round offers the next one; after the last, only the
    // completion of the bout is left.
    [[nodiscard]] bool IsStartPeriodAvailable() const;
    // The bout's last round: the configuration's rounds, twelve when it names none.
    [[nodiscard]] int LastRound() const;
    static constexpr int DefaultRounds = 12;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;

private:
    // A corner's points: logged as "side:points".
    Commands::ICommand *AddPointsCommand(int points);
};

} // namespace Kelvane::Client::ViewModels::Games
