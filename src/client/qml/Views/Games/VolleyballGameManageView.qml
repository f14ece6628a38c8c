import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls/Games/Rally"
import "../../Controls/Games/Volley"
import "../../Controls/InGame/Flow"

// The volleyball management page (also beach volleyball and TeqVoly): the start and the resume
// after a timeout, each side's serve marker and its point, serve and timeout buttons.
GameManagePage {
    id: page
    objectName: "VolleyballGameManageView"
    required property VolleyballGameManageViewModel viewModel
    vm: viewModel

    statusText: viewModel.GameStatusText

    flowButtons: [
        FlowButton { key: "StartGame"; text: Texts.Get("Volley", "StartGame"); command: page.viewModel.StartCommand },
        FlowButton { key: "Resume"; text: Texts.Get("Volley", "ResumeGame"); command: page.viewModel.ResumeGameCommand }
    ]
    // Each button shows by its own flag; the sides' sets decide for themselves by their states.
    flowRules: [
        FlowRule {
            name: "VolleyballGameControlsState"
            when: true
            show: [page.viewModel.IsStartGameButtonVisible ? "StartGame" : "",
                   page.viewModel.IsResumeButtonVisible ? "Resume" : ""]
        }
    ]

    component Side: RallySide {
        id: column
        isServe: isLeft ? page.viewModel.IsLeftPlayerServe : page.viewModel.IsRightPlayerServe
        VolleyballGameControlsSet {
            objectName: column.side + "PlayerControls"
            Layout.fillWidth: true
            controlsState: column.isLeft ? page.viewModel.LeftPlayerState : page.viewModel.RightPlayerState
            commandParameter: column.isLeft ? page.viewModel.LeftPlayer : page.viewModel.RightPlayer
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            pointCommand: page.viewModel.PointCommand
            serveCommand: page.viewModel.ServeCommand
            timeoutCommand: page.viewModel.TimeoutCommand
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }
}
