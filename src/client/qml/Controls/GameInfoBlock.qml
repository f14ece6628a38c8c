import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A framed line of game figures; the block's font sizes its text.
Control {
    id: root
    property string gameInfo: ""

    padding: Theme.spacing / 2
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    font.pixelSize: Theme.titleFontSize
    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)

    background: Rectangle {
        objectName: "InfoFrame"
        radius: 8
        color: "#1C262B"
        border.width: 2
        border.color: "#546E7A"
    }
    contentItem: Label {
        objectName: "InfoText"
        text: root.gameInfo
        textFormat: Text.PlainText
        font: root.font
        color: "#FFFFFF"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
