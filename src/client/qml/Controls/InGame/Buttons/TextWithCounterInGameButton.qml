import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Common/Buttons"

// An event button with a caption beside its count; on the right-hand side the count stands at the
// outer edge, mirrored.
CounterInGameButton {
    id: root
    // A button given less room around its content (a narrow window) keeps its caption beside the
    // count closer too, so that a caption of several words stays on the lines the button holds.
    readonly property bool roomy: leftPadding >= Theme.spacing

    contentItem: RowLayout {
        spacing: root.roomy ? Theme.spacing : Theme.spacing / 2
        layoutDirection: root.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight
        ButtonCaption {
            objectName: "CaptionText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.shownText
            font: root.font
            color: root.currentTextColor
            horizontalAlignment: root.isRightOriented ? Text.AlignRight : Text.AlignLeft
        }
        Rectangle {
            Layout.preferredWidth: Math.max(counterText.implicitWidth + 16, root.roomy ? 48 : 40)
            Layout.preferredHeight: counterText.implicitHeight + 4
            radius: 6
            color: "#263238"
            Label {
                id: counterText
                objectName: "CounterText"
                anchors.centerIn: parent
                text: root.counter ?? ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.titleFontSize - 4
                font.bold: true
                color: root.currentTextColor
            }
        }
    }
}
