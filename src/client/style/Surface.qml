import QtQuick
import QtQuick.Controls.Material

// A raised surface of the style: a rectangle with a thin edge where Material would cast a shadow,
// so that it stands apart from what lies below it in every renderer.
Rectangle {
    radius: 2
    border.width: 1
    border.color: Material.theme === Material.Dark ? "#66FFFFFF" : "#33000000"
}
