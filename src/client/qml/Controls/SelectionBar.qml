import QtQuick

// The mark of a list's chosen row, on its left edge: a selection is never drawn as the focus ring.
Rectangle {
    objectName: "selectionBar"
    anchors.left: parent.left
    anchors.top: parent.top
    anchors.bottom: parent.bottom
    anchors.leftMargin: 2
    anchors.topMargin: 8
    anchors.bottomMargin: 8
    width: 5
    radius: 2
    color: "#ECEFF1"
}
