import QtQuick
import QtQuick.Controls
import Kelvane.Client
import KelvaneStyle as KelvaneStyle

// The base of the page's game-flow buttons (start, pause, resume, periods): wide, in the accent
// colour, running their command without a side.
Button {
    id: root
    property QtObject command: null
    property var commandParameter

    readonly property color fillColor: "#FFC107"
    readonly property color fillTextColor: "#263238"

    implicitHeight: Theme.controlHeight + 8
    implicitWidth: Math.max(200, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    font.pixelSize: Theme.fontSize
    font.bold: true
    // Reached by Tab, never focused by a press: a key pressed after a click presses nothing.
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        objectName: "ButtonBackground"
        radius: 10
        color: !root.enabled ? "#5D4E1F" : root.down ? "#FFA000" : root.hovered ? "#FFCA28" : root.fillColor
        border.width: root.down ? 3 : 0
        border.color: "#ECEFF1"

        // Dark on the amber fill.
        KelvaneStyle.FocusRing {
            anchors.fill: parent
            anchors.margins: 4
            radius: parent.radius - 3
            shown: root.visualFocus
            ringColor: root.fillTextColor
        }
    }

    onClicked: if (command && command.CanExecute(commandParameter)) command.Execute(commandParameter)
}
