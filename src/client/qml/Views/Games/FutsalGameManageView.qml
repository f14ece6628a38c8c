import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Games/Futsal"
import "../../Controls/InGame/Flow"

// The futsal management page, also for handball: futsal's flow buttons and situations, and each
// side's penalty series or running removals above its event buttons.
GameManagePage {
    id: page
    objectName: "FutsalGameManageView"
    required property FutsalGameManageViewModel viewModel
    vm: viewModel

    periodName: viewModel.PeriodName
    statusText: viewModel.GameStatusText
    hasClock: true
    dangerModeAvailable: true

    flowButtons: [
        FlowButton { key: "StartGame"; text: Texts.Get("Futsal", "StartGame"); command: page.viewModel.StartGameCommand },
        FlowButton { key: "Pause"; text: Texts.Get("Futsal", "Pause"); command: page.viewModel.PauseCommand },
        FlowButton { key: "Timeout"; text: Texts.Get("Futsal", "Timeout"); command: page.viewModel.TimeoutCommand },
        FlowButton { key: "Resume"; text: Texts.Get("Futsal", "ResumeGame"); command: page.viewModel.ResumeGameCommand },
        FlowButton { key: "CompletePeriod"; text: Texts.Get("Futsal", "CompletePeriod"); command: page.viewModel.CompletePeriodCommand },
        FlowButton { key: "StartPeriod"; text: Texts.Get("Futsal", "StartPeriod"); command: page.viewModel.StartPeriodCommand },
        FlowButton { key: "StartOvertime"; text: Texts.Get("Futsal", "StartOvertime"); command: page.viewModel.StartOvertimeCommand },
        FlowButton { key: "StartBullits"; text: Texts.Get("Futsal", "StartBullits"); command: page.viewModel.StartBullitsCommand },
        FlowButton { key: "StartVar"; text: Texts.Get("Futsal", "VAR"); command: page.viewModel.ToggleVARCommand; locked: true },
        FlowButton { key: "StopVar"; text: Texts.Get("Futsal", "ResumeGame"); command: page.viewModel.ToggleVARCommand; locked: true }
    ]

    // The first rule that holds applies; a review is announced before the pause it may fall in,
    // so that the way out of the review is always on screen. During a review the service takes
    // no event of a side.
    flowRules: [
        FlowRule { name: "CompleteAfterPenaltyGameControlsState"; when: page.game?.IsComplete === true && page.game?.IsBullits === true; sidesEnabled: false; shootout: true; eventsShown: false },
        FlowRule { name: "CompleteGameControlsState"; when: page.game?.IsComplete === true; sidesEnabled: false },
        FlowRule { name: "WaitingForStartGameControlsState"; when: page.game?.IsStarted !== true; show: ["StartGame"]; sidesEnabled: false },
        FlowRule { name: "VARGameControlsState"; when: page.game?.IsVAR === true; show: ["StopVar"]; sidesEnabled: false },
        FlowRule { name: "PausedGameControlsState"; when: page.game?.IsPaused === true; show: ["Resume", "CompletePeriod", "StartVar"] },
        FlowRule { name: "TimeoutGameControlsState"; when: page.game?.IsTimeout === true; show: ["Resume"] },
        FlowRule { name: "PenaltyGameControlsState"; when: page.game?.IsPenalty === true },
        FlowRule { name: "OvertimeFinnishedGameControlsState"; when: page.game?.IsBreak === true && page.game?.IsOvertime === true; show: ["StartOvertime", "StartBullits"]; sidesEnabled: false },
        FlowRule { name: "PeriodFinnishedGameControlsState"; when: page.game?.IsBreak === true; show: ["StartPeriod", "StartOvertime", "StartBullits"]; sidesEnabled: false },
        FlowRule { name: "AfterGamePenaltyGameControlsState"; when: page.game?.IsBullits === true; shootout: true },
        FlowRule { name: "PlayingGameControlsState"; when: page.game?.IsStarted === true; show: ["Pause", "Timeout", "CompletePeriod", "StartVar"] }
    ]

    // One side: its penalty series or running removals, then its event buttons.
    component Side: ColumnLayout {
        id: column
        required property bool isLeft
        readonly property string side: isLeft ? "Left" : "Right"
        readonly property QtObject vm: page.viewModel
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
            resultsSource: column.isLeft ? column.vm.LeftPlayerBullits : column.vm.RightPlayerBullits
        }
        RemoveTimersPanel {
            objectName: column.side + "PlayerRemoveTimersPanel"
            visible: !page.shootout
            isRightOriented: !column.isLeft
            Layout.fillWidth: true
            timersSource: column.isLeft ? column.vm.LeftPlayerRemovedPlayers : column.vm.RightPlayerRemovedPlayers
        }
        FutsalGameControlsSet {
            objectName: column.side + "PlayerGameControls"
            visible: page.eventsShown
            Layout.fillWidth: true
            isRightOriented: !column.isLeft
            controlsState: column.isLeft ? column.vm.LeftPlayerState : column.vm.RightPlayerState
            isInGamePenalty: page.game?.IsPenalty === true
            commandParameter: column.isLeft ? column.vm.LeftPlayer : column.vm.RightPlayer
            isButtonsEnabled: column.vm.IsButtonsEnabled
            isOutAllowed: column.vm.IsOutAllowed
            isCornerKickAllowed: column.vm.IsCornerKickAllowed
            isOnPossession: column.isLeft ? column.vm.IsLeftPlayerOnPossession : column.vm.IsRightPlayerOnPossession
            fouls: column.isLeft ? column.vm.LeftPlayerFouls : column.vm.RightPlayerFouls
            shots: column.isLeft ? column.vm.LeftPlayerShots : column.vm.RightPlayerShots
            shotsOnTarget: column.isLeft ? column.vm.LeftPlayerShotsOnTarget : column.vm.RightPlayerShotsOnTarget
            cornerKicks: column.isLeft ? column.vm.LeftPlayerCornerKicks : column.vm.RightPlayerCornerKicks
            outs: column.isLeft ? column.vm.LeftPlayerOuts : column.vm.RightPlayerOuts
            yellowCards: column.isLeft ? column.vm.LeftPlayerYellowCards : column.vm.RightPlayerYellowCards
            redCards: column.isLeft ? column.vm.LeftPlayerRedCards : column.vm.RightPlayerRedCards
            goalCommand: column.vm.GoalCommand
            penaltyCommand: column.vm.PenaltyCommand
            cornerKickCommand: column.vm.CornerKickCommand
            foulCommand: column.vm.FoulCommand
            possessionCommand: column.vm.PossessionCommand
            shotCommand: column.vm.ShotCommand
            shotOnTargetCommand: column.vm.ShotOnTargetCommand
            outCommand: column.vm.OutCommand
            yellowCardCommand: column.vm.YellowCardCommand
            redCardCommand: column.vm.RedCardCommand
            removePlayerCommand: column.vm.RemovePlayerCommand
            goalPenaltyCommand: column.vm.GoalBullitCommand
            missPenaltyCommand: column.vm.MissBullitCommand
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }
}
