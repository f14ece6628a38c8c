import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.MenuItem {
    id: control

    // Enter takes the item as Space does (a click triggers a menu item).
    function pressByKey(event) {
        if (event.isAutoRepeat || !control.enabled)
            return
        if (control.checkable)
            control.toggle()
        control.clicked()
    }
    Keys.onReturnPressed: event => control.pressByKey(event)
    Keys.onEnterPressed: event => control.pressByKey(event)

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
