import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.Menu {
    id: control
    Material.elevation: 0

    background: Surface {
        implicitWidth: 200
        implicitHeight: control.Material.menuItemHeight
        color: control.Material.dialogColor
    }
}
