import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls/Scoreboards"

// What the boards of the games in sets share: each side's sets won under its score, the sets so
// far and a status line between the scores, and (in the looks with team colours) each side's
// colour bar with its serve marker. A look says which of these it shows and when.
ScoreboardFrame {
    id: board
    // The colour bars and serve markers.
    property bool showColors: false
    property bool matchScoresVisible: true
    property bool setsVisible: true
    property string statusText: ""
    // The status line's place stays even while it is empty.
    property bool keepStatusLine: false

    centre: [
        ScoreboardFrame.CentreLine {
            objectName: "SetsScoreBlock"
            visible: board.setsVisible
            color: board.mutedTextColor
            font.pixelSize: board.fontSize
            text: board.vm.ScoreHistory ?? ""
        },
        ScoreboardFrame.CentreLine {
            objectName: "GameStatusBlock"
            visible: board.keepStatusLine || text.length > 0
            color: "#FFD54F"
            font.pixelSize: board.fontSize
            text: board.statusText
        }
    ]

    leftDetails: [
        SideColorBar {
            side: "Left"
            // Shorter in a narrow window, so that both sides stay inside it.
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Layout.minimumWidth: 2 * implicitHeight
            visible: board.showColors
            drawnScale: board.zoom
            teamColor: board.vm.LeftPlayerColor ?? ""
            isServe: board.vm.IsLeftPlayerServe
        },
        Text {
            objectName: "LeftMatchScoreBlock"
            Layout.alignment: Qt.AlignHCenter
            visible: board.matchScoresVisible
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.titleFontSize
            text: board.vm.LeftPlayerMatchScore ?? ""
        }
    ]

    rightDetails: [
        SideColorBar {
            side: "Right"
            // Shorter in a narrow window, so that both sides stay inside it.
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Layout.minimumWidth: 2 * implicitHeight
            visible: board.showColors
            drawnScale: board.zoom
            teamColor: board.vm.RightPlayerColor ?? ""
            isServe: board.vm.IsRightPlayerServe
        },
        Text {
            objectName: "RightMatchScoreBlock"
            Layout.alignment: Qt.AlignHCenter
            visible: board.matchScoresVisible
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.titleFontSize
            text: board.vm.RightPlayerMatchScore ?? ""
        }
    ]
}
