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

    // The bar with every caption in full is wider than the window: the page's own buttons go
    // compact (see IconButton) so that the title is never cut.
    readonly property real fullWidth: {
        let sum = title.implicitWidth + 2 * Theme.spacing
        const items = [back, settings]
        for (let i = 0; i < middle.children.length; ++i)
            items.push(middle.children[i])
        for (let i = 0; i < items.length; ++i) {
            const item = items[i]
            if (!item.visible)
                continue
            sum += (item.fullImplicitWidth !== undefined ? item.fullImplicitWidth : item.implicitWidth) + Theme.spacing
        }
        return sum
    }
    readonly property bool compact: fullWidth > width

    function passCompact() {
        for (let i = 0; i < middle.children.length; ++i) {
            const item = middle.children[i]
            if (item.compact !== undefined)
                item.compact = root.compact
        }
    }
    onCompactChanged: passCompact()
    Component.onCompleted: passCompact()

    implicitHeight: Theme.controlHeight + 16

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        spacing: Theme.spacing

        IconButton {
            id: back
            objectName: "goBackButton"
            visible: root.isGoBackAvailable
            glyph: "\u2190"
            tooltip: Texts.App("TopPanel_GoBack")
            command: root.goBackCommand
            flat: true
        }
        Label {
            id: title
            objectName: "PageTitle"
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.titleFontSize
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.minimumWidth: implicitWidth
        }
        RowLayout {
            id: middle
            spacing: Theme.spacing
            onChildrenChanged: root.passCompact()
        }
        IconButton {
            id: settings
            objectName: "goSettingsButton"
            visible: root.isGoSettingsAvailable && root.goSettingsCommand !== null
            glyph: "\u2699"
            tooltip: Texts.App("Settings_PageTitle")
            command: root.goSettingsCommand
            flat: true
        }
    }
}
