import QtQuick
import QtQuick.Controls
import Kelvane.Client
import KelvaneStyle as KelvaneStyle
import "../../Common/Buttons"

// The danger-mode toggle among the flow buttons: outlined in red while off, filled red while on.
BaseGameActionButton {
    id: root
    property bool isActive: false

    background: Rectangle {
        objectName: "ButtonBackground"
        radius: 10
        color: root.isActive ? (root.down ? "#8E0000" : "#C62828") : (root.down ? "#4E342E" : Theme.cardColor)
        border.width: 3
        border.color: root.enabled ? "#EF5350" : "#6D4C41"

        KelvaneStyle.FocusRing {
            anchors.fill: parent
            anchors.margins: 5
            radius: parent.radius - 4
            shown: root.visualFocus
            ringColor: "#FFFFFF"
        }
    }

    contentItem: ButtonCaption {
        objectName: "CaptionText"
        text: root.text
        font: root.font
        color: root.enabled ? "#FFFFFF" : "#9E9E9E"
    }
}
