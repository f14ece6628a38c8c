import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls/Games/Hockey"

// The hockey management page: the game flow buttons of the page, one hockey panel per side in
// screen order, the score and the clock. Everything the operator does goes to the view model.
Page {
    id: page
    required property QtObject viewModel
    readonly property QtObject game: viewModel ? viewModel.Game : null

    function run(command) {
        if (command)
            command.Execute(undefined)
    }
    function clockText(seconds) {
        const value = typeof seconds === "number" && seconds > 0 ? seconds : 0
        const minutes = Math.floor(value / 60)
        const rest = value % 60
        return (minutes < 10 ? "0" : "") + minutes + ":" + (rest < 10 ? "0" : "") + rest
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton { objectName: "BackButton"; text: "\u2190"; onClicked: page.run(page.viewModel.GoGamesListCommand) }
            ToolButton { objectName: "UndoButton"; text: "\u21B6"; enabled: page.viewModel.IsButtonsEnabled; onClicked: page.run(page.viewModel.UndoCommand) }
            Item { Layout.fillWidth: true }
            ToolButton { objectName: "RotateGameButton"; text: "\u21C4"; onClicked: page.run(page.viewModel.RotateGameCommand) }
            ToolButton { objectName: "ShowScoreboardButton"; text: "\u25A3"; onClicked: page.run(page.viewModel.ShowScoreboardCommand) }
            ToolButton { objectName: "RotateScoreboardButton"; text: "\u25A3\u21C4"; onClicked: page.run(page.viewModel.RotateScoreboardCommand) }
            ToolButton { objectName: "TickerButton"; text: "\u2261"; onClicked: page.run(page.viewModel.ShowTickerEditorCommand) }
            ToolButton { objectName: "TechMessageButton"; text: "\u2709"; onClicked: page.run(page.viewModel.ShowTechMessageEditorCommand) }
            ToolButton {
                objectName: "EditModeButton"
                checkable: true
                checked: page.viewModel.IsEditMode
                text: "\u270E"
                onClicked: page.run(page.viewModel.ToggleEditModeCommand)
            }
            ToolButton { objectName: "CompleteButton"; text: "\u2714"; onClicked: page.run(page.viewModel.CompleteGameCommand) }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "LeftNameBlock"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                font.pixelSize: 28
                text: page.viewModel.LeftPlayerName ?? ""
            }
            Text {
                objectName: "LeftScoreBlock"
                textFormat: Text.PlainText
                font.pixelSize: 48
                text: page.viewModel.LeftPlayerScore ?? ""
            }
            ColumnLayout {
                Text {
                    objectName: "TimeBlock"
                    Layout.alignment: Qt.AlignHCenter
                    textFormat: Text.PlainText
                    font.pixelSize: 40
                    text: page.clockText(page.game ? page.game.GameTime : 0)
                    MouseArea {
                        anchors.fill: parent
                        enabled: page.viewModel.CanEditTime
                        onClicked: page.run(page.viewModel.ShowTimeEditorCommand)
                    }
                }
                Text {
                    objectName: "PeriodNameBlock"
                    Layout.alignment: Qt.AlignHCenter
                    textFormat: Text.PlainText
                    text: page.viewModel.PeriodName ?? ""
                }
            }
            Text {
                objectName: "RightScoreBlock"
                textFormat: Text.PlainText
                font.pixelSize: 48
                text: page.viewModel.RightPlayerScore ?? ""
            }
            Text {
                objectName: "RightNameBlock"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                font.pixelSize: 28
                text: page.viewModel.RightPlayerName ?? ""
            }
        }

        Text {
            objectName: "GameStatusBlock"
            Layout.alignment: Qt.AlignHCenter
            visible: text.length > 0
            textFormat: Text.PlainText
            font.pixelSize: 24
            text: page.viewModel.GameStatusText ?? ""
        }
        Text {
            objectName: "ErrorNoticeBlock"
            Layout.alignment: Qt.AlignHCenter
            visible: text.length > 0
            textFormat: Text.PlainText
            color: "#C62828"
            text: page.viewModel.ErrorNotice ?? ""
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8
            Button { objectName: "StartGameButton"; visible: page.viewModel.IsStartGameAvailable; text: Texts.Get("Hockey", "StartGame"); onClicked: page.run(page.viewModel.StartGameCommand) }
            Button { objectName: "PauseGameButton"; visible: page.viewModel.IsPauseAvailable; text: Texts.Get("Hockey", "Pause"); onClicked: page.run(page.viewModel.PauseGameCommand) }
            Button { objectName: "PauseWithoutBlockButton"; visible: page.viewModel.IsPauseAvailable; text: Texts.Get("Hockey", "NonBlockingPause"); onClicked: page.run(page.viewModel.PauseTimeWithoutBlockCommand) }
            Button { objectName: "TimeoutButton"; visible: page.viewModel.IsTimeoutAvailable; text: Texts.Get("Hockey", "Timeout"); onClicked: page.run(page.viewModel.TimeoutCommand) }
            Button { objectName: "ResumeGameButton"; visible: page.viewModel.IsResumeGameAvailable; text: Texts.Get("Hockey", "ResumeGame"); onClicked: page.run(page.viewModel.ResumeGameCommand) }
            Button { objectName: "CompletePeriodButton"; visible: page.viewModel.IsPeriodBreakAvailable; text: Texts.Get("Hockey", "CompletePeriod"); onClicked: page.run(page.viewModel.CompletePeriodCommand) }
            Button { objectName: "StartPeriodButton"; visible: page.viewModel.IsResumeBreakAvailable; text: Texts.Get("Hockey", "StartPeriod"); onClicked: page.run(page.viewModel.StartPeriodCommand) }
            Button { objectName: "StartOvertimeButton"; visible: page.viewModel.IsStartOvertimeAvailable; text: Texts.Get("Hockey", "StartOvertime"); onClicked: page.run(page.viewModel.StartOvertimeCommand) }
            Button { objectName: "StartBullitsButton"; visible: page.viewModel.IsAfterGameBullitsAvailable; text: Texts.Get("Hockey", "StartBullits"); onClicked: page.run(page.viewModel.StartBullitsCommand) }
            Button { objectName: "VarButton"; enabled: page.viewModel.IsButtonsEnabled; text: Texts.Get("Game", "Button_VAR"); onClicked: page.run(page.viewModel.ToggleVARCommand) }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 32
            HockeyGameControlsSet {
                objectName: "LeftControlsSet"
                Layout.fillWidth: true
                state: page.viewModel.LeftPlayerState
                fouls: page.viewModel.LeftPlayerFouls ?? ""
                isOnPossession: page.viewModel.IsLeftPlayerOnPossession
                commandParameter: page.viewModel.LeftPlayer
                isButtonsEnabled: page.viewModel.IsButtonsEnabled
                goalCommand: page.viewModel.GoalCommand
                goalBullitCommand: page.viewModel.GoalBullitCommand
                missBullitCommand: page.viewModel.MissBullitCommand
                foulCommand: page.viewModel.FoulCommand
                possessionCommand: page.viewModel.PossessionCommand
                removePlayerCommand: page.viewModel.RemovePlayerCommand
            }
            HockeyGameControlsSet {
                objectName: "RightControlsSet"
                Layout.fillWidth: true
                isRightOriented: true
                state: page.viewModel.RightPlayerState
                fouls: page.viewModel.RightPlayerFouls ?? ""
                isOnPossession: page.viewModel.IsRightPlayerOnPossession
                commandParameter: page.viewModel.RightPlayer
                isButtonsEnabled: page.viewModel.IsButtonsEnabled
                goalCommand: page.viewModel.GoalCommand
                goalBullitCommand: page.viewModel.GoalBullitCommand
                missBullitCommand: page.viewModel.MissBullitCommand
                foulCommand: page.viewModel.FoulCommand
                possessionCommand: page.viewModel.PossessionCommand
                removePlayerCommand: page.viewModel.RemovePlayerCommand
            }
        }
    }
}
