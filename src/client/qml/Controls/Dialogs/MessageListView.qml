import QtQuick
import QtQuick.Controls
import Kelvane.Client

// The lines of a message in a dialog, one entry of the model a line, as plain text.
ListView {
    id: list
    clip: true
    spacing: 4
    implicitWidth: 480
    implicitHeight: contentHeight
    boundsBehavior: Flickable.StopAtBounds

    delegate: Label {
        required property var modelData
        width: ListView.view.width
        text: String(modelData)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontSize
    }
}
