import QtQuick
import Kelvane.Client

// One side's running removals on a board: the time each player still sits out, as mm:ss.
// The list of removed players comes as the panel's model.
Column {
    id: panel
    property var model
    // Board sizes: read from across the room.
    readonly property int fontSize: 28
    readonly property int titleFontSize: 48
    readonly property int gap: 16
    readonly property int margin: 24
    readonly property color cardColor: "#37474F"
    readonly property color mutedTextColor: "#B0BEC5"
    readonly property color errorColor: "#FF8A80"
    spacing: panel.gap / 2

    SecondsToTimeStringConverter { id: secondsToTime }

    Repeater {
        model: panel.model
        delegate: Rectangle {
            required property var modelData
            width: timeText.implicitWidth + panel.gap
            height: timeText.implicitHeight + panel.gap / 2
            radius: 4
            color: panel.cardColor

            Text {
                id: timeText
                anchors.centerIn: parent
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: panel.titleFontSize
                text: secondsToTime.Convert(modelData ? modelData.Time : undefined)
            }
        }
    }
}
