#pragma once

#include "client/model/data/TableTennisGame.h"
#include "client/model/gameservices/TableTennisService.h"
#include "client/model/gamestate/TableTennisGameControlsState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The table tennis management page's view model (also teqball): the match led through its sets
// (start of the game, start and end of a set), serve, point, timeout and resume, each side's
// controls state and serve marker.
class TableTennisGameManageViewModel
    : public SportGameManageViewModel<Model::Data::TableTennisGame, Model::GameServices::TableTennisService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the table tennis page's frame")

    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(StartSetCommand)
    KELVANE_COMMAND(CompleteSetCommand)
    KELVANE_COMMAND(ServeCommand)
    KELVANE_COMMAND(PointCommand)
    KELVANE_COMMAND(TimeoutCommand)
    KELVANE_COMMAND(ResumeCommand)

    KELVANE_SIDE_STATES(Kelvane::Client::Model::GameState::TableTennisGameControlsState)
    KELVANE_SIDE_SERVE()
    KELVANE_READONLY_PROPERTY(bool, IsStartGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsStartSetAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsCompleteSetAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsResumeAvailable)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)

public:
    using ControlsState = Model::GameState::TableTennisGameControlsState;

    // Builds the table tennis service around the record and takes the game over at once.
    explicit TableTennisGameManageViewModel(Model::Data::TableTennisGame *game,
                                            GameManageContext context = GameManageContext::Current(),
                                            QObject *parent = nullptr);
    ~TableTennisGameManageViewModel() override;

    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    [[nodiscard]] bool IsStartGameAvailable() const;
    [[nodiscard]] bool IsStartSetAvailable() const;
    [[nodiscard]] bool IsCompleteSetAvailable() const;
    [[nodiscard]] bool IsResumeAvailable() const;
    [[nodiscard]] QString GameStatusText() const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;

private:
    // Not complete, the match not over, and the record's period status is `status`.
    [[nodiscard]] bool IsSetStep(Api::Enums::PeriodStatus status) const;
};

} // namespace Kelvane::Client::ViewModels::Games
