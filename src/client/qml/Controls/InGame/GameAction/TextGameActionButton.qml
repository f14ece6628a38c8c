import QtQuick
import QtQuick.Controls
import Kelvane.Client
import "../../Common/Buttons"

// A game-flow button with a caption (the inherited text).
BaseGameActionButton {
    id: root

    contentItem: ButtonCaption {
        objectName: "CaptionText"
        text: root.text
        font: root.font
        color: root.enabled ? root.fillTextColor : "#9E9E9E"
    }
}
