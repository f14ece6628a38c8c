import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.Dialog {
    id: control
    Material.elevation: 0

    background: Surface {
        color: control.Material.dialogColor
    }

    // The title band draws no fill of its own: Material's would cover the surface's 1-px frame at
    // the band's sides, so that the frame ran along the body only. The surface below is the same
    // colour.
    header: Label {
        text: control.title
        visible: control.title
        elide: Label.ElideRight
        padding: 24
        bottomPadding: 0
        font.bold: true
        font.pixelSize: 16
    }
}
