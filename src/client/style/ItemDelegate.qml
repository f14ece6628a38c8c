import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.ItemDelegate {
    id: control

    background: Rectangle {
        implicitHeight: control.Material.delegateHeight
        color: control.highlighted ? control.Material.listHighlightColor : "transparent"

        Highlight {
            anchors.fill: parent
            pressed: control.pressed
            active: control.enabled && (control.down || control.visualFocus || control.hovered)
        }
        FocusRing {
            anchors.fill: parent
            shown: control.visualFocus
        }
    }
}
