import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.Drawer {
    id: control
    Material.elevation: 0

    // A divider line on the inner edge stands in for Material's shadow.
    background: Rectangle {
        color: control.Material.dialogColor

        Rectangle {
            readonly property bool horizontal: control.edge === Qt.LeftEdge || control.edge === Qt.RightEdge
            width: horizontal ? 1 : parent.width
            height: horizontal ? parent.height : 1
            x: control.edge === Qt.LeftEdge ? parent.width - 1 : 0
            y: control.edge === Qt.TopEdge ? parent.height - 1 : 0
            color: control.Material.dividerColor
        }
    }
}
