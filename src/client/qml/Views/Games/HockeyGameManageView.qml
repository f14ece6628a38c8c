import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Games/Hockey"
import "../../Controls/InGame/Flow"

// The hockey management page: hockey's flow buttons and situations, and each side's removals or
// shoot-out above its event buttons.
GameManagePage {
    id: page
    objectName: "HockeyGameManageView"
    required property HockeyGameManageViewModel viewModel
    vm: viewModel

    periodName: viewModel.PeriodName
    statusText: viewModel.GameStatusText
    hasClock: true
    // The clock can be stopped without a break only while it runs.
    timePauseAvailable: viewModel.IsPauseAvailable
    timePauseCommand: viewModel.PauseTimeWithoutBlockCommand

    flowButtons: [
        FlowButton { key: "StartGame"; text: Texts.Get("Hockey", "StartGame"); command: page.viewModel.StartGameCommand },
        FlowButton { key: "Pause"; text: Texts.Get("Hockey", "Pause"); command: page.viewModel.PauseGameCommand },
        FlowButton { key: "Timeout"; text: Texts.Get("Hockey", "Timeout"); command: page.viewModel.TimeoutCommand },
        FlowButton { key: "Resume"; text: Texts.Get("Hockey", "ResumeGame"); command: page.viewModel.ResumeGameCommand },
        FlowButton { key: "CompletePeriod"; text: Texts.Get("Hockey", "CompletePeriod"); command: page.viewModel.CompletePeriodCommand },
        FlowButton { key: "StartPeriod"; text: Texts.Get("Hockey", "StartPeriod"); command: page.viewModel.StartPeriodCommand },
        FlowButton { key: "StartOvertime"; text: Texts.Get("Hockey", "StartOvertime"); command: page.viewModel.StartOvertimeCommand },
        FlowButton { key: "StartBullits"; text: Texts.Get("Hockey", "StartBullits"); command: page.viewModel.StartBullitsCommand },
        // The review's toggle waits for the lock like the sides' buttons.
        FlowButton { key: "StartVar"; text: Texts.Get("Futsal", "VAR"); command: page.viewModel.ToggleVARCommand; locked: true },
        FlowButton { key: "StopVar"; text: Texts.Get("Hockey", "ResumeGame"); command: page.viewModel.ToggleVARCommand; locked: true }
    ]

    // The first rule that holds applies. A review is announced before the pause it may fall in, so
    // that the way out of the review is always on screen. Before the start, during a review and
    // after the end the sides have nothing to record.
    flowRules: [
        FlowRule { name: "CompleteAfterPenaltyGameControlsState"; when: page.game?.IsComplete === true && page.game?.IsBullits === true; sidesEnabled: false; shootout: true; eventsShown: false },
        FlowRule { name: "CompleteGameControlsState"; when: page.game?.IsComplete === true; sidesEnabled: false },
        FlowRule { name: "WaitingForStartGameControlsState"; when: page.game?.IsStarted !== true; show: ["StartGame"]; sidesEnabled: false },
        FlowRule { name: "VARGameControlsState"; when: page.game?.IsVAR === true; show: ["StopVar"]; sidesEnabled: false },
        FlowRule { name: "PausedGameControlsState"; when: page.game?.IsPaused === true; show: ["Resume", "CompletePeriod", "StartVar"] },
        FlowRule { name: "TimeoutGameControlsState"; when: page.game?.IsTimeout === true; show: ["Resume"] },
        FlowRule { name: "OvertimeFinnishedGameControlsState"; when: page.game?.IsBreak === true && page.game?.IsOvertime === true; show: ["StartOvertime", "StartBullits"] },
        FlowRule { name: "PeriodFinnishedGameControlsState"; when: page.game?.IsBreak === true; show: ["StartPeriod", "StartOvertime", "StartBullits"] },
        FlowRule { name: "AfterGameBullitsGameControlsState"; when: page.game?.IsBullits === true; shootout: true },
        FlowRule { name: "PlayingGameControlsState"; when: page.game?.IsStarted === true; show: ["Pause", "Timeout", "CompletePeriod", "StartVar"] }
    ]

    // One side: its shoot-out or running removals, then its event buttons.
    component Side: ColumnLayout {
        id: column
        required property bool isLeft
        readonly property string side: isLeft ? "Left" : "Right"
        Layout.fillWidth: true
        // As wide as its half also when only the shoot-out's marks show (a layout is otherwise
        // no wider than its widest fixed item), so that the right side's marks stay at its right.
        Layout.maximumWidth: Number.POSITIVE_INFINITY
        spacing: Theme.spacing

        ShootoutPanel {
            objectName: column.side + "PlayerShootoutPanel"
            visible: page.shootout
            isRightOriented: !column.isLeft
            // The half's width: the marks stand at its outer edge, the newest in view.
            Layout.fillWidth: true
            resultsSource: column.isLeft ? page.viewModel.LeftPlayerBullits : page.viewModel.RightPlayerBullits
        }
        RemoveTimersPanel {
            objectName: column.side + "PlayerRemoveTimersPanel"
            visible: page.viewModel.IsRemovedPlayersStatsAvailable
            isRightOriented: !column.isLeft
            Layout.fillWidth: true
            timersSource: column.isLeft ? page.viewModel.LeftPlayerRemovedPlayers : page.viewModel.RightPlayerRemovedPlayers
        }
        HockeyGameControlsSet {
            objectName: column.side + "PlayerGameControls"
            visible: page.eventsShown
            Layout.fillWidth: true
            isRightOriented: !column.isLeft
            controlsState: column.isLeft ? page.viewModel.LeftPlayerState : page.viewModel.RightPlayerState
            fouls: (column.isLeft ? page.viewModel.LeftPlayerFouls : page.viewModel.RightPlayerFouls) ?? ""
            isOnPossession: column.isLeft ? page.viewModel.IsLeftPlayerOnPossession : page.viewModel.IsRightPlayerOnPossession
            commandParameter: column.isLeft ? page.viewModel.LeftPlayer : page.viewModel.RightPlayer
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            goalCommand: page.viewModel.GoalCommand
            goalBullitCommand: page.viewModel.GoalBullitCommand
            missBullitCommand: page.viewModel.MissBullitCommand
            foulCommand: page.viewModel.FoulCommand
            possessionCommand: page.viewModel.PossessionCommand
            removePlayerCommand: page.viewModel.RemovePlayerCommand
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }
}
