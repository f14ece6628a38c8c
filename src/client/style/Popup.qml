import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.Popup {
    id: control
    Material.elevation: 0

    background: Surface {
        color: control.Material.dialogColor
    }
}
