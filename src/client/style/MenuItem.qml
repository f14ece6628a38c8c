import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.MenuItem {
    id: control

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: control.Material.menuItemHeight
        color: control.highlighted ? control.Material.listHighlightColor : "transparent"

        Highlight {
            anchors.fill: parent
            pressed: control.pressed
            active: control.down || control.highlighted
        }
    }
}
