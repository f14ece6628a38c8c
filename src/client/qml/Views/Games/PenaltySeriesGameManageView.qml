import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Games/PenaltySeries"
import "../../Controls/InGame/Flow"

// The page of a stand-alone penalty series: the start, each side's attempts above its buttons, and
// the way back into a series that was paused or stopped for a timeout elsewhere.
GameManagePage {
    id: page
    objectName: "PenaltySeriesGameManageView"
    required property PenaltySeriesGameManageViewModel viewModel
    vm: viewModel

    periodName: viewModel.PeriodName ?? ""
    statusText: viewModel.GameStatusText ?? ""
    // The attempts tell the series: no score-history line.
    showScoreHistory: false

    flowButtons: [
        FlowButton { key: "StartGame"; text: Texts.Get("Futsal", "StartGame"); command: page.viewModel.StartGameCommand },
        FlowButton { key: "Resume"; text: Texts.Get("Futsal", "ResumeGame"); command: page.viewModel.ResumeGameCommand }
    ]
    // The buttons follow the view model's own flags; the sides' buttons follow their states.
    flowRules: [
        FlowRule {
            name: "SeriesControlsState"
            when: true
            show: [page.viewModel.IsStartGameAvailable ? "StartGame" : "",
                   page.viewModel.IsResumeGameAvailable ? "Resume" : ""]
        }
    ]

    // One side: its attempts, then its buttons, in a plain column: the attempts and the buttons come
    // and go with the answers.
    component Side: Column {
        id: column
        required property bool isLeft
        readonly property string side: isLeft ? "Left" : "Right"
        Layout.fillWidth: true
        spacing: Theme.spacing

        ShootoutPanel {
            objectName: column.side + "PlayerShootoutPanel"
            visible: page.viewModel.IsShootoutAvailable
            isRightOriented: !column.isLeft
            anchors.left: column.isLeft ? parent.left : undefined
            anchors.right: column.isLeft ? undefined : parent.right
            // No wider than the half: a longer row keeps its newest attempt in view. (Until the
            // column has its width the marks give it one: a column of items without a width has
            // none either.)
            width: column.width > 0 ? Math.min(implicitWidth, column.width) : implicitWidth
            resultsSource: column.isLeft ? page.viewModel.LeftPlayerPenalties : page.viewModel.RightPlayerPenalties
        }
        PenaltySeriesGameControlsSet {
            objectName: column.side + "PlayerGameControls"
            width: parent.width
            controlsState: column.isLeft ? page.viewModel.LeftPlayerState : page.viewModel.RightPlayerState
            commandParameter: column.isLeft ? page.viewModel.LeftPlayer : page.viewModel.RightPlayer
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            startSeriesCommand: page.viewModel.FirstShootCommand
            pointCommand: page.viewModel.GoalPenaltyCommand
            missCommand: page.viewModel.MissPenaltyCommand
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }
}
