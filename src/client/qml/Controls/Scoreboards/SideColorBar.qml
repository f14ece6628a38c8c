import QtQuick
import Kelvane.Client

// A side's colour bar on a board, with the serve marker beside it while that side serves.
Item {
    id: bar
    property string teamColor: "#FFF"
    property bool isServe: false
    property bool hasServeMarker: true
    property string side: "Left"
    // From the bar's units to the window's pixels (the board's zoom).
    property real drawnScale: 1
    implicitWidth: 260
    implicitHeight: 24

    StringToBrushConverter { id: brush }
    BoardBox {
        objectName: bar.side + "ColorBlock"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 14
        drawnScale: bar.drawnScale
        radius: 7
        color: brush.Convert(bar.teamColor)
    }
    BoardBox {
        objectName: bar.side + "ServeBlock"
        visible: bar.hasServeMarker && bar.isServe
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        width: 24
        height: 24
        drawnScale: bar.drawnScale
        radius: 12
        color: "#FFC107"
        borderWidth: 3
        borderColor: "white"
    }
}
