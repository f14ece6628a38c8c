import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as M

M.CheckBox {
    id: control

    indicator: CheckIndicator {
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control

        // A circle round the box, as large as the room around the box within the control allows:
        // a check box without padding keeps its tint inside its own box.
        Highlight {
            readonly property real room: Math.max(0, Math.min(parent.x, parent.y, control.width - parent.x - parent.width,
                                                              control.height - parent.y - parent.height))
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            z: -1
            width: Math.min(28, parent.width + 2 * room)
            height: width
            radius: width / 2
            pressed: control.pressed
            active: control.enabled && (control.down || control.visualFocus || control.hovered)
            color: control.checked ? control.Material.highlightedRippleColor : control.Material.rippleColor
        }
    }

    // The whole control, caption included, ringed while the keyboard is on it.
    background: FocusRing {
        radius: 4
        shown: control.visualFocus
    }
}
