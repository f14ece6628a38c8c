import QtQuick
import QtQuick.Controls
import Kelvane.Client
import "../../Common/Buttons"

// The base of a control set's event buttons: a large touch target that runs its command with its
// parameter (the side) when pressed, with the normal, hover, pressed, disabled and active looks.
// A brush left unset keeps the look's own colour.
Button {
    id: root
    property QtObject command: null
    property var commandParameter
    property bool isRightOriented: false
    property bool isActive: false
    property string activeText: ""
    property var activeBorderBrush: null
    property var hoverBrush: null
    property var pressedBrush: null
    property var disabledBrush: null

    readonly property color normalColor: Theme.cardColor
    readonly property color textColor: "#ECEFF1"
    readonly property color disabledTextColor: "#78909C"
    readonly property color activeColor: "#2E7D32"
    // White on the active green: the usual text colour reads too faintly there.
    readonly property color activeTextColor: "#FFFFFF"
    readonly property color accentColor: "#FFC107"
    readonly property color currentTextColor: isActive ? activeTextColor : enabled ? textColor : disabledTextColor
    // The caption the look shows: the active text replaces the caption while it is set.
    readonly property string shownText: isActive && activeText.length > 0 ? activeText : text

    implicitHeight: Theme.controlHeight + 24
    implicitWidth: Math.max(160, implicitContentWidth + leftPadding + rightPadding)
    padding: Theme.spacing
    font.pixelSize: Theme.fontSize + 2
    font.bold: true
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        objectName: "ButtonBackground"
        radius: 10
        // The active look wins: a side in possession cannot take it again, and shows it.
        color: root.isActive ? root.activeColor
             : !root.enabled ? (root.disabledBrush ?? "#2B363B")
             : root.down ? (root.pressedBrush ?? "#546E7A")
             : root.hovered ? (root.hoverBrush ?? "#455A64")
             : root.normalColor
        border.width: root.isActive ? 4 : (root.enabled ? 1 : 0)
        border.color: root.isActive ? (root.activeBorderBrush ?? root.accentColor) : "#546E7A"
    }

    contentItem: ButtonCaption {
        objectName: "CaptionText"
        text: root.shownText
        font: root.font
        color: root.currentTextColor
    }

    onClicked: if (command && command.CanExecute(commandParameter)) command.Execute(commandParameter)
}
