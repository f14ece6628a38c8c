import QtQuick
import QtQuick.Controls.Material

// Where the keyboard is: a ring inside the control's edge, in the accent colour, or in the
// caption's colour on an accent fill. A tint alone is lost on a light fill or a dark dialog; the
// ring stands out from the fill and from what lies round the control.
Rectangle {
    property bool shown: false
    property color ringColor: Material.accentColor

    visible: shown
    color: "transparent"
    border.width: 3
    border.color: ringColor
}
