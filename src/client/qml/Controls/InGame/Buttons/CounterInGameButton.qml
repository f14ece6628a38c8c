import QtQuick
import QtQuick.Controls
import Kelvane.Client

// An event button that shows a count; the count is text, "0" until it is set.
BaseInGameButton {
    id: root
    property string counter: "0"

    contentItem: Label {
        objectName: "CounterText"
        text: root.counter ?? ""
        textFormat: Text.PlainText
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        color: root.currentTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
