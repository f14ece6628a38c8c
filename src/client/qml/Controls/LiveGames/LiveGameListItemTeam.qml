import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A side's name next to its colour.
Item {
    id: cell
    property string color: "#FFF"
    property string teamName: ""
    property string shortTeamName: ""

    StringToBrushConverter { id: brush }

    implicitHeight: Theme.controlHeight
    implicitWidth: 160

    Rectangle {
        id: swatch
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: parent.height - 8
        radius: 4
        color: brush.Convert(cell.color)
        border.width: 1
        border.color: "#90A4AE"
    }
    Label {
        anchors.left: swatch.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 12
        // A name, not a caption: cut short where room lacks.
        readonly property bool isDataText: true
        text: cell.teamName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: Theme.fontSize + 2
    }
}
