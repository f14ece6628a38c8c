#pragma once

#include "client/model/data/FutsalGame.h"
#include "client/model/gameservices/FutsalPenaltyService.h"
#include "client/model/gamestate/PenaltySeriesGameControlsState.h"
#include "client/viewmodels/games/SportGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games {

// The page of a stand-alone penalty series (hockey and basketball shoot-outs, futsal penalties):
// the start, which side shoots first, each attempt as a goal or a miss, each side's attempts in
// screen order, and the penalty board.
class PenaltySeriesGameManageViewModel
    : public SportGameManageViewModel<Model::Data::FutsalGame, Model::GameServices::FutsalPenaltyService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the penalty series page's frame")

    KELVANE_COMMAND(StartGameCommand)
    KELVANE_COMMAND(FirstShootCommand)
    KELVANE_COMMAND(GoalPenaltyCommand)
    KELVANE_COMMAND(MissPenaltyCommand)
    KELVANE_COMMAND(ResumeGameCommand)

    KELVANE_SIDE_STATES(Kelvane::Client::Model::GameState::PenaltySeriesGameControlsState)
    KELVANE_SIDE_PROPERTY(QObject *, PlayerPenalties, PenaltyHome, PenaltyAway)
    KELVANE_READONLY_PROPERTY(QString, PeriodName)
    KELVANE_READONLY_PROPERTY(bool, IsStartGameAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsShootoutAvailable)
    KELVANE_READONLY_PROPERTY(bool, IsResumeGameAvailable)
    KELVANE_READONLY_PROPERTY(QString, GameStatusText)

public:
    using ControlsState = Model::GameState::PenaltySeriesGameControlsState;

    // Builds the series' service around the record and takes the game over at once.
    explicit PenaltySeriesGameManageViewModel(Model::Data::FutsalGame *game,
                                              GameManageContext context = GameManageContext::Current(),
                                              QObject *parent = nullptr);
    ~PenaltySeriesGameManageViewModel() override;

    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    // Named once, by the record's sport, when the page opens.
    [[nodiscard]] QString PeriodName() const { return m_periodName; }
    [[nodiscard]] bool IsStartGameAvailable() const;
    [[nodiscard]] bool IsShootoutAvailable() const;
    // A series paused or stopped for a timeout elsewhere can be taken up again here.
    [[nodiscard]] bool IsResumeGameAvailable() const;
    [[nodiscard]] QString GameStatusText() const;

    // The board of every penalty series.
    static constexpr const char *Board = "PenaltyScoreboardView";

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
    // The penalty board, whatever other sport shares the record's class.
    [[nodiscard]] QString ScoreboardBoard() const override;

private:
    QString m_periodName;
};

} // namespace Kelvane::Client::ViewModels::Games
