import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls/Games/Rally"
import "../../Controls/Games/Tennis"
import "../../Controls/InGame/Flow"

// The tennis management page (also tie-break and touch tennis): the warm-up, the start, a timeout
// while a serve is awaited and the resume after it, the period label (the warm-up countdown while
// it runs), and each side's serve, point, ace and fault buttons. The serving side shows through its
// buttons; between games the status line says the next game is awaited and nothing is offered.
GameManagePage {
    id: page
    objectName: "TennisGameManageView"
    required property TennisGameManageViewModel viewModel
    vm: viewModel

    periodName: viewModel.PeriodName
    statusText: viewModel.GameStatusText
    // Tie-break tennis shows its sets in the period label; the others show none.
    showScoreHistory: false

    flowButtons: [
        FlowButton { key: "WarmUp"; text: Texts.Get("Tennis", "WarmUp"); command: page.viewModel.StartWarmUpCommand },
        FlowButton { key: "StartGame"; text: Texts.Get("Tennis", "StartGame"); command: page.viewModel.StartGameCommand },
        FlowButton { key: "Timeout"; text: Texts.Get("Tennis", "Timeout"); command: page.viewModel.TimeoutCommand },
        FlowButton { key: "Resume"; text: Texts.Get("Tennis", "ResumeGame"); command: page.viewModel.ResumeGameCommand }
    ]
    // Each button shows by its own flag; the sides' sets decide for themselves by their states.
    flowRules: [
        FlowRule {
            name: "TennisGameControlsState"
            when: true
            show: [page.viewModel.IsWarmUpAvailable ? "WarmUp" : "",
                   page.viewModel.IsStartGameAvailable ? "StartGame" : "",
                   page.viewModel.IsTimeoutAvailable ? "Timeout" : "",
                   page.viewModel.IsResumeGameAvailable ? "Resume" : ""]
        }
    ]

    component Side: RallySide {
        id: column
        hasServeMarker: false
        TennisGameControlsSet {
            objectName: column.side + "PlayerGameControls"
            Layout.fillWidth: true
            controlsState: column.isLeft ? page.viewModel.LeftPlayerState : page.viewModel.RightPlayerState
            commandParameter: column.isLeft ? page.viewModel.LeftPlayer : page.viewModel.RightPlayer
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            isDoubleFault: page.game?.IsFault === true
            serveCommand: page.viewModel.ServeCommand
            pointCommand: page.viewModel.PointCommand
            aceCommand: page.viewModel.AceCommand
            faultCommand: page.viewModel.FaultCommand
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }
}
