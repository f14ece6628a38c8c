import QtQuick
import QtQuick.Controls.Material

// The hover, keyboard-focus and press tint of a control: plain rectangles over its background, drawn
// where they stand in every renderer. Material's ripple stands in for it there, but its node lands at
// the window's top-left corner in Qt Quick's software renderer instead of on the control.
Rectangle {
    id: highlight
    // Hovered or focused: the light tint.
    property bool active: false
    // Held down: a second, lighter tint over the first, as the ripple's wave over its background;
    // light enough that white text on a grey button stays readable.
    property bool pressed: false

    visible: active || pressed
    color: Material.rippleColor

    Rectangle {
        anchors.fill: parent
        radius: highlight.radius
        visible: highlight.pressed
        color: highlight.color
        opacity: 0.3
    }
}
