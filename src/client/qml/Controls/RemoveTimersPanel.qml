import QtQuick
import QtQuick.Controls
import Kelvane.Client

// One side's players sitting out a removal, each with the time left as minutes and seconds.
Control {
    id: root
    property var timersSource: null
    property bool isRightOriented: false

    implicitHeight: Theme.controlHeight
    padding: 0

    SecondsToTimeStringConverter { id: secondsToTime }

    contentItem: Row {
        objectName: "TimersList"
        spacing: 8
        layoutDirection: root.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: root.timersSource && typeof root.timersSource.rowCount === "function" ? root.timersSource : null

            delegate: Rectangle {
                id: frame
                required property QtObject item
                objectName: "RemovalFrame"
                width: timeLabel.implicitWidth + 2 * Theme.spacing
                height: root.availableHeight
                radius: 8
                color: "#4E342E"
                border.width: 2
                border.color: "#FF8A65"

                Label {
                    id: timeLabel
                    objectName: "RemovalTimeText"
                    anchors.centerIn: parent
                    text: secondsToTime.Convert(frame.item ? frame.item.Time : undefined)
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontSize + 4
                    font.bold: true
                    font.family: "monospace"
                    color: "#FFFFFF"
                }
            }
        }
    }
}
