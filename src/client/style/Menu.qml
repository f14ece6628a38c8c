import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M
// This style's own row by name: unqualified, Material's would win over this folder's.
import "." as Style

M.Menu {
    id: control
    Material.elevation: 0
    // The rows a menu makes for its actions: the style's, with their highlight drawn in place.
    delegate: Style.MenuItem { }

    background: Surface {
        implicitWidth: 200
        implicitHeight: control.Material.menuItemHeight
        color: control.Material.dialogColor
    }
}
