import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls/Games/Rally"
import "../../Controls/Games/TableTennis"
import "../../Controls/InGame/Flow"

// The table tennis management page (also teqball), with the tennis texts: the match led through
// its sets (start of the game, start and end of each set, resume after a timeout), the set number,
// each side's serve marker and its point, serve and timeout buttons.
GameManagePage {
    id: page
    objectName: "TableTennisGameManageView"
    required property TableTennisGameManageViewModel viewModel
    vm: viewModel

    // The set number; a record without one yet reads 0.
    periodName: Texts.Format(Texts.Get("Tennis", "Status_Period"), page.game?.Period ?? 0)
    statusText: viewModel.GameStatusText

    flowButtons: [
        FlowButton { key: "StartGame"; text: Texts.Get("Tennis", "StartGame"); command: page.viewModel.StartGameCommand },
        FlowButton { key: "StartSet"; text: Texts.Get("Tennis", "StartSet"); command: page.viewModel.StartSetCommand },
        FlowButton { key: "CompleteSet"; text: Texts.Get("Tennis", "CompleteSet"); command: page.viewModel.CompleteSetCommand },
        FlowButton { key: "Resume"; text: Texts.Get("Tennis", "ResumeGame"); command: page.viewModel.ResumeCommand }
    ]
    // Each button shows by its own flag; at most one of the set buttons holds at a time.
    flowRules: [
        FlowRule {
            name: "TableTennisGameControlsState"
            when: true
            show: [page.viewModel.IsStartGameAvailable ? "StartGame" : "",
                   page.viewModel.IsStartSetAvailable ? "StartSet" : "",
                   page.viewModel.IsCompleteSetAvailable ? "CompleteSet" : "",
                   page.viewModel.IsResumeAvailable ? "Resume" : ""]
        }
    ]

    component Side: RallySide {
        id: column
        isServe: isLeft ? page.viewModel.IsLeftPlayerServe : page.viewModel.IsRightPlayerServe
        TableTennisGameControlsSet {
            objectName: column.side + "PlayerGameControls"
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
