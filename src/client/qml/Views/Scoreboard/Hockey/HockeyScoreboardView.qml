import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../../Controls/Common"

// The hockey board: names, score, clock, fouls, status, shortest removals and the versus line.
// Esc leaves full screen and F11 toggles it, as the desktop offers no way out of its own.
Rectangle {
    id: board
    required property QtObject viewModel
    // Board sizes: read from across the room.
    readonly property int fontSize: 28
    readonly property int titleFontSize: 48
    readonly property int spacing: 16
    readonly property int margin: 24
    readonly property color cardColor: "#37474F"
    readonly property color mutedTextColor: "#B0BEC5"
    readonly property color errorColor: "#FF8A80"
    color: "black"

    function clockText(seconds) {
        const value = typeof seconds === "number" && seconds > 0 ? seconds : 0
        const minutes = Math.floor(value / 60) % 60
        const rest = value % 60
        return (minutes < 10 ? "0" : "") + minutes + ":" + (rest < 10 ? "0" : "") + rest
    }

    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        onActivated: board.viewModel.LeaveFullscreen()
    }
    Shortcut {
        sequence: "F11"
        context: Qt.WindowShortcut
        onActivated: board.viewModel.ToggleFullscreen()
    }

    GridLayout {
        id: layoutRoot
        objectName: "LayoutRoot"
        anchors.fill: parent
        anchors.margins: board.margin
        columns: 3
        columnSpacing: board.spacing
        rowSpacing: board.spacing

        Text {
            objectName: "LeftNameBlock"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.titleFontSize
            elide: Text.ElideRight
            text: board.viewModel.LeftPlayerName ?? ""
        }
        Text {
            objectName: "TimeBlock"
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "#FFD54F"
            font.pixelSize: board.titleFontSize * 2
            text: board.clockText(board.viewModel.Game ? board.viewModel.Game.GameTime : 0)
        }
        Text {
            objectName: "RightNameBlock"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.titleFontSize
            elide: Text.ElideRight
            text: board.viewModel.RightPlayerName ?? ""
        }

        Text {
            objectName: "LeftScoreBlock"
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.titleFontSize * 3
            text: board.viewModel.LeftPlayerScore ?? ""
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            Text {
                objectName: "GameStatusBlock"
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                color: board.mutedTextColor
                font.pixelSize: board.fontSize
                text: board.viewModel.GameStatusText ?? ""
            }
            Text {
                objectName: "VersusTitle"
                Layout.alignment: Qt.AlignHCenter
                visible: board.viewModel.IsVersusAvailable
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: board.fontSize
                text: Texts.Format2(Texts.Get("Scoreboard", "Info_Versus"), board.viewModel.LeftPlayersCount,
                                    board.viewModel.RightPlayersCount)
            }
        }
        Text {
            objectName: "RightScoreBlock"
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.titleFontSize * 3
            text: board.viewModel.RightPlayerScore ?? ""
        }

        ColumnLayout {
            objectName: "LeftFoulsLayoutRoot"
            Layout.alignment: Qt.AlignHCenter
            Text {
                objectName: "LeftFoulsValueBlock"
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: board.fontSize
                text: Texts.Format(Texts.Get("Scoreboard", "Info_Fouls"), board.viewModel.LeftPlayerFouls ?? "")
            }
            Text {
                objectName: "LeftRemoved"
                textFormat: Text.PlainText
                color: board.errorColor
                font.pixelSize: board.titleFontSize
                text: board.viewModel.LeftPlayerMinRemovedTime ?? ""
            }
        }
        Button {
            objectName: "FullscreenButton"
            Layout.alignment: Qt.AlignHCenter
            visible: board.viewModel.IsFullscreenAvailable
            flat: true
            contentItem: FAIcon {
                icon: "f065"
                color: "white"
                font.pixelSize: Theme.fontSize
            }
            onClicked: board.viewModel.GoFullscreenCommand.Execute(undefined)
        }
        ColumnLayout {
            objectName: "RightFoulsLayoutRoot"
            Layout.alignment: Qt.AlignHCenter
            Text {
                objectName: "RightFoulsValueBlock"
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: board.fontSize
                text: Texts.Format(Texts.Get("Scoreboard", "Info_Fouls"), board.viewModel.RightPlayerFouls ?? "")
            }
            Text {
                objectName: "RightRemoved"
                textFormat: Text.PlainText
                color: board.errorColor
                font.pixelSize: board.titleFontSize
                text: board.viewModel.RightPlayerMinRemovedTime ?? ""
            }
        }
    }
}
