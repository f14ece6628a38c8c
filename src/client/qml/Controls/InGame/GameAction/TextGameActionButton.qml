import QtQuick
import QtQuick.Controls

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
        elide: Text.ElideRight
    }
}
