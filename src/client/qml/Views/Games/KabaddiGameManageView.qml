import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Common"
import "../../Controls/Games/Kabaddi"
import "../../Controls/InGame/Flow"

// The kabaddi page: the game's flow buttons as the view model offers them, the period and its
// clock, and for each side its players on court, its raid marker and clock, and its buttons.
// Kabaddi has no board.
GameManagePage {
    id: page
    objectName: "KabaddiGameManageView"
    required property KabaddiGameManageViewModel viewModel
    vm: viewModel

    hasScoreboard: false
    // No score-history line for kabaddi.
    showScoreHistory: false
    hasClock: true
    isClockEditable: false
    periodName: viewModel.PeriodName ?? ""
    statusText: viewModel.GameStatusText ?? ""

    // The scores are templated texts of their own, as wide as the other pages' score boxes.
    component Score: TemplatedTextBlock {
        width: Math.max(130, implicitWidth)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        font.pixelSize: 72
        font.bold: true
    }
    leftScore: Score {
        objectName: "LeftPlayerScore"
        text: page.viewModel.LeftPlayerScore ?? ""
    }
    rightScore: Score {
        objectName: "RightPlayerScore"
        text: page.viewModel.RightPlayerScore ?? ""
    }

    flowButtons: [
        FlowButton { key: "StartGame"; text: Texts.Get("Kabaddi", "StartGame"); command: page.viewModel.StartGameCommand },
        FlowButton { key: "Timeout"; text: Texts.Get("Kabaddi", "Timeout"); command: page.viewModel.TimeoutCommand },
        FlowButton { key: "StartPeriod"; text: Texts.Get("Kabaddi", "StartPeriod"); command: page.viewModel.StartPeriodCommand },
        FlowButton { key: "Resume"; text: Texts.Get("Kabaddi", "ResumeGame"); command: page.viewModel.ResumeGameCommand },
        FlowButton { key: "PauseWithoutBlock"; text: Texts.Get("Kabaddi", "NonBlockingPause"); command: page.viewModel.PauseGameTimeWithoutBlockCommand },
        FlowButton { key: "Pause"; text: Texts.Get("Kabaddi", "Pause"); command: page.viewModel.PauseCommand },
        FlowButton { key: "CompletePeriod"; text: Texts.Get("Kabaddi", "CompletePeriod"); command: page.viewModel.CompletePeriodCommand }
    ]
    // The two pauses come and go together. Before the start and after the end the sides have
    // nothing to record.
    flowRules: [
        FlowRule {
            name: "KabaddiControlsState"
            when: true
            sidesEnabled: page.viewModel.IsStartGameAvailable !== true && page.game?.IsComplete !== true
            show: [page.viewModel.IsStartGameAvailable ? "StartGame" : "",
                   page.viewModel.IsTimeoutAvailable ? "Timeout" : "",
                   page.viewModel.IsStartPeriodAvailable ? "StartPeriod" : "",
                   page.viewModel.IsResumeGameAvailable ? "Resume" : "",
                   page.viewModel.IsPauseAvailable ? "PauseWithoutBlock" : "",
                   page.viewModel.IsPauseAvailable ? "Pause" : "",
                   page.viewModel.IsCompletePeriodAvailable ? "CompletePeriod" : ""]
        }
    ]

    // One side: its raid marker and clock, its players on court, then its buttons. A plain column:
    // the marker, the clock and the panel's edit buttons come and go with the answers, and within
    // nested layouts each of them would re-open the side's layout while it is being laid out.
    component Side: Column {
        id: column
        required property bool isLeft
        readonly property string side: isLeft ? "Left" : "Right"
        Layout.fillWidth: true
        spacing: Theme.spacing

        Row {
            anchors.left: column.isLeft ? parent.left : undefined
            anchors.right: column.isLeft ? undefined : parent.right
            layoutDirection: column.isLeft ? Qt.LeftToRight : Qt.RightToLeft
            spacing: Theme.spacing
            Rectangle {
                objectName: column.side + "PlayerServeCircle"
                anchors.verticalCenter: parent.verticalCenter
                visible: column.isLeft ? page.viewModel.IsLeftPlayerInAttack : page.viewModel.IsRightPlayerInAttack
                width: 18
                height: 18
                radius: 9
                color: "#FFC107"
            }
            Text {
                objectName: column.side + "PlayerAttackTimeBlock"
                visible: column.isLeft ? page.viewModel.IsLeftPlayerAttackTimerVisible
                                       : page.viewModel.IsRightPlayerAttackTimerVisible
                text: page.game?.AttackTimeFormatted ?? ""
                textFormat: Text.PlainText
                color: "#FFD54F"
                font.pixelSize: Theme.titleFontSize
                font.bold: true
            }
        }
        InGamePlayersPanel {
            objectName: column.side + "PlayersCount"
            anchors.left: column.isLeft ? parent.left : undefined
            anchors.right: column.isLeft ? undefined : parent.right
            isTitleVisible: true
            title: Texts.Get("Kabaddi", "Info_Players")
            team: column.isLeft ? page.viewModel.LeftPlayer : page.viewModel.RightPlayer
            playersInGame: column.isLeft ? page.viewModel.LeftPlayersInGameCount : page.viewModel.RightPlayersInGameCount
            isEditMode: page.viewModel.IsEditMode && !page.gameComplete
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            removePlayerCommand: page.viewModel.RemovePlayerCommand
            restorePlayerCommand: page.viewModel.RestorePlayerCommand
        }
        KabaddiGameControlsSet {
            objectName: column.side + "PlayerGameControls"
            width: parent.width
            isRightOriented: !column.isLeft
            controlsState: column.isLeft ? page.viewModel.LeftPlayerControlsState : page.viewModel.RightPlayerControlsState
            commandParameter: column.isLeft ? page.viewModel.LeftPlayer : page.viewModel.RightPlayer
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            isRemovePlayerOffered: page.viewModel.IsRemovePlayerAvailable
            attackCommand: page.viewModel.AttackCommand
            stopAttackCommand: page.viewModel.StopAttackCommand
            onePointCommand: page.viewModel.OnePointCommand
            twoPointCommand: page.viewModel.TwoPointCommand
            removePlayerCommand: page.viewModel.RemoveAndRestorePlayerCommand
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }
}
