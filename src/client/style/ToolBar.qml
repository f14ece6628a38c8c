import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.ToolBar {
    id: control
    Material.elevation: 0

    background: Rectangle {
        implicitHeight: 48
        color: control.Material.toolBarColor

        Rectangle {
            width: parent.width
            height: 1
            y: control.position === M.ToolBar.Footer ? 0 : parent.height - 1
            color: control.Material.dividerColor
        }
    }
}
