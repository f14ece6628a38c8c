import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls/Games/Rally"
import "../../Controls/Games/Badminton"
import "../../Controls/InGame/Flow"

// The badminton management page: the resume after a timeout, each side's serve marker and its
// serve, point and timeout buttons. There is no start: the first serve begins the game.
GameManagePage {
    id: page
    objectName: "BadmintonGameManageView"
    required property BadmintonGameManageViewModel viewModel
    vm: viewModel

    statusText: viewModel.GameStatusText

    flowButtons: [
        FlowButton { key: "Resume"; text: Texts.Get("Badminton", "ResumeGame"); command: page.viewModel.ResumeGameCommand }
    ]
    // Each button shows by its own flag; the sides' sets decide for themselves by their states.
    flowRules: [
        FlowRule {
            name: "BadmintonGameControlsState"
            when: true
            show: [page.viewModel.IsResumeButtonVisible ? "Resume" : ""]
        }
    ]

    component Side: RallySide {
        id: column
        isServe: isLeft ? page.viewModel.IsLeftPlayerServe : page.viewModel.IsRightPlayerServe
        BadmintonGameControlsSet {
            objectName: column.side + "PlayerGameControlsSet"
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
