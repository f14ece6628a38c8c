import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A side's score on its colour.
Rectangle {
    id: cell
    property string score: "0"
    property string scoreColor: "#FFF"

    StringToBrushConverter { id: brush }

    implicitWidth: Math.max(72, label.implicitWidth + 24)
    implicitHeight: Theme.controlHeight
    radius: 6
    color: "#263238"
    border.width: 3
    border.color: brush.Convert(cell.scoreColor)

    Label {
        id: label
        anchors.centerIn: parent
        text: cell.score
        textFormat: Text.PlainText
        font.pixelSize: Theme.titleFontSize
        font.bold: true
    }
}
