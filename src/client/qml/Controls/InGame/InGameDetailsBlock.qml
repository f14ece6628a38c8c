import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A small status line under a control set's buttons.
Control {
    id: root
    property string text: ""

    padding: 4
    font.pixelSize: Theme.smallFontSize
    contentItem: Label {
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: Theme.mutedTextColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
