import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Games/Rounds"
import "../../Controls/InGame/Flow"

// The management page of a game in rounds: start and resume, the current map, and one set of
// buttons for both sides. No board.
GameManagePage {
    id: page
    objectName: "RoundsGameManageView"
    required property RoundsGameManageViewModel viewModel
    vm: viewModel

    statusText: viewModel.GameStatusText ?? ""
    hasScoreboard: false

    flowButtons: [
        FlowButton { key: "StartGame"; text: Texts.Get("Rounds", "StartGame"); command: page.viewModel.StartGameCommand },
        FlowButton { key: "Resume"; text: Texts.Get("Rounds", "ResumeGame"); command: page.viewModel.ResumeGameCommand }
    ]
    flowRules: [
        FlowRule { name: "WaitingForStartGameControlsState"; when: page.viewModel.IsStartGameAvailable; show: ["StartGame"] },
        FlowRule { name: "TimeoutGameControlsState"; when: page.viewModel.IsResumeGameAvailable; show: ["Resume"] },
        FlowRule { name: "PlayingGameControlsState"; when: true }
    ]

    bothSides: [
        Rectangle {
            objectName: "RoundContainer"
            Layout.alignment: Qt.AlignHCenter
            visible: page.viewModel.IsMapsPanelAvailable
            implicitWidth: roundBlock.implicitWidth + 4 * Theme.spacing
            implicitHeight: roundBlock.implicitHeight + 2 * Theme.spacing
            radius: 8
            color: Theme.cardColor
            Label {
                id: roundBlock
                objectName: "RoundBlock"
                anchors.centerIn: parent
                text: Texts.Format(Texts.Get("Rounds", "Status_Map"), page.game?.Period ?? 0)
                textFormat: Text.PlainText
                font.pixelSize: Theme.titleFontSize
                font.bold: true
                color: "#ECEFF1"
            }
        },
        RoundsGameControlsSet {
            objectName: "GameControls"
            Layout.fillWidth: true
            controlsState: page.viewModel.GameControlsState
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            leftPlayerPointCommand: page.viewModel.LeftPlayerPointCommand
            leftPlayerTimeoutCommand: page.viewModel.LeftPlayerTimeoutCommand
            rightPlayerPointCommand: page.viewModel.RightPlayerPointCommand
            rightPlayerTimeoutCommand: page.viewModel.RightPlayerTimeoutCommand
            drawCommand: page.viewModel.DrawCommand
        }
    ]
}
