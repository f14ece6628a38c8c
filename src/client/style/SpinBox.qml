import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.SpinBox {
    id: control

    component Sign: Rectangle {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        color: enabled ? control.Material.foreground : control.Material.spinBoxDisabledIconColor
    }

    up.indicator: Item {
        x: control.mirrored ? 0 : control.width - width
        implicitWidth: control.Material.touchTarget
        implicitHeight: control.Material.touchTarget
        height: control.height
        width: height

        Highlight {
            anchors.fill: parent
            anchors.margins: control.spacing
            radius: 2
            pressed: control.up.pressed
            active: control.up.pressed || control.up.hovered || control.visualFocus
        }
        Sign { width: Math.min(parent.width / 3, parent.height / 3); height: 2 }
        Sign { width: 2; height: Math.min(parent.width / 3, parent.height / 3) }
    }

    down.indicator: Item {
        x: control.mirrored ? control.width - width : 0
        implicitWidth: control.Material.touchTarget
        implicitHeight: control.Material.touchTarget
        height: control.height
        width: height

        Highlight {
            anchors.fill: parent
            anchors.margins: control.spacing
            radius: 2
            pressed: control.down.pressed
            active: control.down.pressed || control.down.hovered || control.visualFocus
        }
        Sign { width: parent.width / 3; height: 2 }
    }
}
