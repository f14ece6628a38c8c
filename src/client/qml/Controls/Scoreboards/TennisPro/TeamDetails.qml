import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Common"
import ".."

// One side of the TennisPro tennis board: its colour, name and serve marker, its games in each
// set, the sets won and the score of the running game, the name above the rest. A mirrored half turns its order round so
// that the two game scores meet in the middle of the board; a half in a tie-break has its game
// score and set cells in gold.
Item {
    id: details
    property color teamColor: "white"
    property string teamName: ""
    property string gameScore: "0"
    property string matchScore: "0"
    property var scoreHistory: []
    property bool isServe: false
    property bool isLayoutMirrored: false
    property bool isTieBreak: false

    // The width the half is given. A board that lays the half out sets it from its own size, so
    // that the half's height is known before a layout sizes it (a layout that set the width and
    // then found the height changed would keep the height it had).
    property real availableWidth: width
    // The scale the board itself is drawn at, under the half's own.
    property real boardScale: 1
    // A half narrower than its content (a small window, five sets) draws it smaller rather than
    // letting the cells run out of the card.
    readonly property real fit: Math.max(0.1, Math.min(1, (availableWidth - 32) / Math.max(1, content.implicitWidth)))
    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight * fit + 32

    // The room of the name, known before the half is laid out: the card's width less the colour
    // bar and its gap. A name wider than that at its full size takes two lines (and the half's
    // height is known before a layout sizes it, as above).
    readonly property real nameWidth: Math.max(availableWidth - 32, content.implicitWidth) - 32
    readonly property bool nameOnTwoLines: wholeName.advanceWidth > nameWidth
    TextMetrics {
        id: wholeName
        font.pixelSize: 48
        text: details.teamName ?? ""
    }
    FontMetrics {
        id: nameLine
        font.pixelSize: 48
    }

    BoardBox {
        id: card
        objectName: "TeamCard"
        anchors.fill: parent
        drawnScale: details.boardScale
        radius: 12
        color: "#37474F"
        borderColor: "#FFC107"
    }

    StateGroup {
        objectName: "TieBreakStates"
        states: State {
            name: "TieBreak"
            when: details.isTieBreak
            PropertyChanges { target: card; borderWidth: 4 }
            PropertyChanges { target: gameScoreBorder; color: "#FFC107" }
        }
    }
    StateGroup {
        objectName: "OrientationStates"
        states: State {
            name: "Mirrored"
            when: details.isLayoutMirrored
            PropertyChanges { target: content; mirrored: true }
        }
    }

    // The name on a line of its own across the card, above the serve marker and the scores: it
    // has the card's whole width, and a long name is drawn smaller there before it is cut short.
    RowLayout {
        id: content
        property bool mirrored: false
        x: 16
        y: 16
        width: Math.max(details.width - 32, implicitWidth)
        height: implicitHeight
        scale: details.fit
        transformOrigin: Item.TopLeft
        spacing: 16
        LayoutMirroring.enabled: mirrored
        LayoutMirroring.childrenInherit: true

        BoardBox {
            objectName: "TeamColorBlock"
            Layout.fillHeight: true
            implicitWidth: 16
            drawnScale: details.fit * details.boardScale
            radius: 4
            color: details.teamColor
        }
        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            Text {
                objectName: "TeamNameBlock"
                Layout.fillWidth: true
                // What the name asks of the card: the scores' row below decides its width.
                Layout.preferredWidth: 0
                Layout.preferredHeight: Math.ceil(nameLine.lineSpacing) * (details.nameOnTwoLines ? 2 : 1)
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 48
                // Broken between words only, and drawn smaller where a word or the two lines do
                // not fit.
                wrapMode: details.nameOnTwoLines ? Text.WordWrap : Text.NoWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 20
                elide: Text.ElideRight
                text: details.teamName ?? ""
            }
            RowLayout {
                spacing: 16
                Item {
                    // The marker's place stays while the other side serves.
                    implicitWidth: 40
                    implicitHeight: 40
                    FAIcon {
                        objectName: "ServeIcon"
                        anchors.centerIn: parent
                        visible: details.isServe
                        icon: "f111"
                        color: "#D4E157"
                        font.pixelSize: 32
                    }
                }
                Row {
                    objectName: "ScoreHistoryPanel"
                    spacing: 8
                    // The sets read from the first onwards on both halves.
                    LayoutMirroring.enabled: false
                    LayoutMirroring.childrenInherit: true
                    ScoreHistoryList {
                        objectName: "ScoreHistoryBlock"
                        isTieBreak: details.isTieBreak
                        scoreHistory: details.scoreHistory
                        drawnScale: details.fit * details.boardScale
                    }
                    ScoreHistoryItem {
                        objectName: "MatchScoreBlock"
                        drawnScale: details.fit * details.boardScale
                        color: "#80DEEA"
                        value: details.matchScore ?? ""
                    }
                }
                // The game score stands at the inner end of the card, where the two halves meet.
                Item { Layout.fillWidth: true }
                BoardBox {
                    id: gameScoreBorder
                    objectName: "GameScoreBorder"
                    implicitWidth: Math.max(96, gameScoreBlock.implicitWidth + 24)
                    implicitHeight: 80
                    drawnScale: details.fit * details.boardScale
                    radius: 8
                    color: "white"
                    Text {
                        id: gameScoreBlock
                        objectName: "GameScoreBlock"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        color: "black"
                        font.pixelSize: 56
                        font.bold: true
                        text: details.gameScore ?? ""
                    }
                }
            }
        }
    }
}
