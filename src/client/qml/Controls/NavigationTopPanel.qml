import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "Common/Buttons"

// The top bar of a page: back on the left, settings on the right, the page's own items between.
ToolBar {
    id: root
    property QtObject goBackCommand: null
    property bool isGoBackAvailable: false
    property QtObject goSettingsCommand: null
    property bool isGoSettingsAvailable: true
    property string title: ""
    default property alias content: middle.data

    implicitHeight: Theme.controlHeight + 16

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        spacing: Theme.spacing

        IconButton {
            objectName: "goBackButton"
            visible: root.isGoBackAvailable
            glyph: "\u2190"
            command: root.goBackCommand
            flat: true
        }
        Label {
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.titleFontSize
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        RowLayout {
            id: middle
            spacing: Theme.spacing
        }
        IconButton {
            objectName: "goSettingsButton"
            visible: root.isGoSettingsAvailable && root.goSettingsCommand !== null
            glyph: "\u2699"
            command: root.goSettingsCommand
            flat: true
        }
    }
}
