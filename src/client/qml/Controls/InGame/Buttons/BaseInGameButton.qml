import QtQuick
import QtQuick.Controls
import Kelvane.Client
import KelvaneStyle as KelvaneStyle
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
    // The active look shows while the button's side records events: a side in possession shows it
    // on its own disabled button, but in a break, a review or after the end, when the whole side is
    // off, no button looks active.
    readonly property bool looksActive: isActive && (parent === null || parent.enabled)
    readonly property color currentTextColor: looksActive ? activeTextColor : enabled ? textColor : disabledTextColor
    // The caption the look shows: the active text replaces the caption while it is set.
    readonly property string shownText: looksActive && activeText.length > 0 ? activeText : text

    // In a window of the usual heights the sides' rows are compact, so that every button of a side
    // shows without scrolling from 1280x800 on; a button is never lower than the touch size of the
    // other controls.
    readonly property bool compactRows: Window.height > 0 && Window.height < Theme.compactBelowHeight
    // The height of a side's main buttons (a goal, a point), a little above the others.
    readonly property real largeHeight: compactRows ? Theme.controlHeight + 24 : Theme.controlHeight + 40

    implicitHeight: compactRows ? Theme.controlHeight + 8 : Theme.controlHeight + 24
    implicitWidth: Math.max(160, implicitContentWidth + leftPadding + rightPadding)
    padding: Theme.spacing
    topPadding: compactRows ? 4 : Theme.spacing
    bottomPadding: compactRows ? 4 : Theme.spacing
    font.pixelSize: Theme.fontSize + 2
    font.bold: true
    // Reached by Tab, never focused by a press: a key pressed after a click presses nothing.
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        objectName: "ButtonBackground"
        radius: 10
        // The active look wins: a side in possession cannot take it again, and shows it.
        color: root.looksActive ? root.activeColor
             : !root.enabled ? (root.disabledBrush ?? "#2B363B")
             : root.down ? (root.pressedBrush ?? "#546E7A")
             : root.hovered ? (root.hoverBrush ?? "#455A64")
             : root.normalColor
        border.width: root.looksActive ? 4 : (root.enabled ? 1 : 0)
        border.color: root.looksActive ? (root.activeBorderBrush ?? root.accentColor) : "#546E7A"

        // Inside the border, which is itself amber in the active look.
        KelvaneStyle.FocusRing {
            anchors.fill: parent
            anchors.margins: 6
            radius: parent.radius - 4
            shown: root.visualFocus
        }
    }

    contentItem: ButtonCaption {
        objectName: "CaptionText"
        text: root.shownText
        font: root.font
        color: root.currentTextColor
    }

    onClicked: if (command && command.CanExecute(commandParameter)) command.Execute(commandParameter)
}
