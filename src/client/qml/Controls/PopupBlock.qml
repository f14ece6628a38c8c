import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A banner with its text in capitals.
Rectangle {
    id: root
    property string text: ""
    implicitWidth: label.implicitWidth + 2 * Theme.margin
    implicitHeight: label.implicitHeight + 2 * Theme.spacing
    radius: 8
    color: Theme.cardColor

    UppercaseFormatter { id: upper }

    Label {
        id: label
        anchors.centerIn: parent
        text: upper.Convert(root.text)
        textFormat: Text.PlainText
        font.pixelSize: Theme.titleFontSize
        font.bold: true
    }
}
