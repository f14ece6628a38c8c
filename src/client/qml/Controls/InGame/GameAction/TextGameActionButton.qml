import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A game-flow button with a caption (the inherited text).
BaseGameActionButton {
    id: root

    contentItem: Label {
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.enabled ? root.fillTextColor : "#9E9E9E"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A caption names an action: on two lines, and smaller where two do not hold it, never cut.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontSize - 6
    }
}
