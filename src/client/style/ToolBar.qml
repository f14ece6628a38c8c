import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.ToolBar {
    id: control
    Material.elevation: 0

    background: Rectangle {
        implicitHeight: 48
        // A darker bar in the dark theme, a lighter one in the light theme: on the primary colour
        // itself the bar's text, and the buttons that Material lightens on it, read below 4.5:1.
        color: control.Material.theme === Material.Dark ? Qt.darker(control.Material.toolBarColor, 2.2)
                                                        : Qt.lighter(control.Material.toolBarColor, 1.6)

        Rectangle {
            width: parent.width
            height: 1
            y: control.position === M.ToolBar.Footer ? 0 : parent.height - 1
            color: control.Material.dividerColor
        }
    }
}
