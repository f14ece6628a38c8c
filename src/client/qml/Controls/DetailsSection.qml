import QtQuick
import Kelvane.Client
import QtQuick.Controls
import QtQuick.Layouts

// A titled section of a details or settings page.
ColumnLayout {
    id: root
    property string sectionName: ""
    default property alias content: body.data
    spacing: Theme.spacing

    Label {
        text: root.sectionName
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontSize + 4
        font.bold: true
    }
    ColumnLayout {
        id: body
        Layout.leftMargin: Theme.spacing
        spacing: Theme.spacing
    }
}
