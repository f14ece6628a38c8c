import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// An event button with a caption beside its count; on the right-hand side the count stands at the
// outer edge, mirrored.
CounterInGameButton {
    id: root

    contentItem: RowLayout {
        spacing: Theme.spacing
        layoutDirection: root.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight
        Label {
            objectName: "CaptionText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.shownText
            textFormat: Text.PlainText
            font: root.font
            color: root.currentTextColor
            horizontalAlignment: root.isRightOriented ? Text.AlignRight : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            // The caption names the action: on two lines, and smaller where two do not hold it,
            // never cut ("Shot" and "Shot on target" must stay apart). The height keeps it to two
            // lines: a line limit on top of it leaves the caption cut at every size.
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontSize - 8
        }
        Rectangle {
            Layout.preferredWidth: Math.max(counterText.implicitWidth + 16, 48)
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
