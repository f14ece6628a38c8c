import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A banner with its text in capitals.
Rectangle {
    id: root
    property string text: ""
    // Smaller, with less room around it, where the window is of the usual heights.
    property bool compact: false
    implicitWidth: label.implicitWidth + 2 * Theme.margin
    implicitHeight: label.implicitHeight + (compact ? Theme.spacing : 2 * Theme.spacing)
    radius: 8
    color: Theme.cardColor

    UppercaseFormatter { id: upper }

    Label {
        id: label
        anchors.centerIn: parent
        text: upper.Convert(root.text)
        textFormat: Text.PlainText
        font.pixelSize: root.compact ? Theme.titleFontSize - 8 : Theme.titleFontSize
        font.bold: true
    }
}
