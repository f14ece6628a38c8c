import QtQuick
import Kelvane.Client

// One lamp of a players panel: lit while its player is on the court.
Rectangle {
    id: item
    property bool isActive: false
    property string text: ""

    implicitWidth: 36
    implicitHeight: 36
    radius: 6
    color: isActive ? "#66BB6A" : "#263238"
    border.width: 2
    border.color: isActive ? "#A5D6A7" : "#455A64"

    Text {
        objectName: "ItemContent"
        anchors.centerIn: parent
        text: item.text
        textFormat: Text.PlainText
        color: item.isActive ? "#0B1A0C" : "#78909C"
        font.pixelSize: Theme.smallFontSize
    }
}
