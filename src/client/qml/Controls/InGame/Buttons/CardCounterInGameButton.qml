import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// A card button: the card drawn in its colour beside the number of cards shown.
CounterInGameButton {
    id: root
    property var cardBrush: null

    contentItem: RowLayout {
        spacing: Theme.spacing
        layoutDirection: root.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight
        Item { Layout.fillWidth: true }
        Rectangle {
            objectName: "CardSymbol"
            Layout.preferredWidth: 26
            Layout.preferredHeight: 36
            radius: 3
            color: root.cardBrush ?? "#FFFFFF"
            opacity: root.enabled ? 1 : 0.5
            rotation: root.isRightOriented ? -8 : 8
        }
        Label {
            objectName: "CounterText"
            text: root.counter ?? ""
            textFormat: Text.PlainText
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            color: root.currentTextColor
        }
        Item { Layout.fillWidth: true }
    }
}
