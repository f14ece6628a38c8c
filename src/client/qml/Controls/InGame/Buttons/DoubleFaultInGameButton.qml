import QtQuick
import QtQuick.Controls
import Kelvane.Client
import "../../Common/Buttons"

// An event button with a second look for a double fault: its own caption on a warning colour.
TextInGameButton {
    id: root
    property bool isDoubleFault: false
    property string doubleFaultText: ""

    background: Rectangle {
        objectName: "ButtonBackground"
        radius: 10
        color: root.isDoubleFault ? "#B71C1C"
             : root.looksActive ? root.activeColor
             : !root.enabled ? (root.disabledBrush ?? "#2B363B")
             : root.down ? (root.pressedBrush ?? "#546E7A")
             : root.hovered ? (root.hoverBrush ?? "#455A64")
             : root.normalColor
        border.width: root.looksActive || root.isDoubleFault ? 4 : (root.enabled ? 1 : 0)
        border.color: root.isDoubleFault ? "#FF8A80"
                    : root.looksActive ? (root.activeBorderBrush ?? root.accentColor) : "#546E7A"
    }

    contentItem: ButtonCaption {
        objectName: "CaptionText"
        text: root.isDoubleFault ? root.doubleFaultText : root.shownText
        font: root.font
        color: root.currentTextColor
    }
}
