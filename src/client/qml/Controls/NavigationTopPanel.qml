import QtQuick
import QtQuick.Controls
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

    // The page's own items stand in a row that places them as their widths change, each
    // centred in the bar's height.
    function passCompact() {
        for (let i = 0; i < middle.children.length; ++i) {
            const item = middle.children[i]
            if (item.compact !== undefined)
                item.compact = root.compact
            item.y = Qt.binding(() => (middle.height - item.height) / 2)
        }
    }
    onCompactChanged: passCompact()
    Component.onCompleted: passCompact()

    implicitHeight: Theme.controlHeight + 16

    // Placed by anchors and a row, not by a layout: a button that goes compact (or back) as the
    // page is built, comes back or changes its language takes its new width at once, where a
    // layout that is being laid out at that moment would keep the width it gave it before, and
    // push the last buttons out of the window.
    Item {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing

        IconButton {
            id: back
            objectName: "goBackButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isGoBackAvailable
            glyph: "\u2190"
            tooltip: Texts.App("TopPanel_GoBack")
            command: root.goBackCommand
            flat: true
        }
        Label {
            id: title
            objectName: "PageTitle"
            anchors.left: back.visible ? back.right : parent.left
            anchors.leftMargin: back.visible ? Theme.spacing : 0
            anchors.right: middle.left
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.titleFontSize
            elide: Text.ElideRight
        }
        Row {
            id: middle
            anchors.right: settings.visible ? settings.left : parent.right
            anchors.rightMargin: settings.visible ? Theme.spacing : 0
            height: parent.height
            spacing: Theme.spacing
            onChildrenChanged: root.passCompact()
        }
        IconButton {
            id: settings
            objectName: "goSettingsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isGoSettingsAvailable && root.goSettingsCommand !== null
            glyph: "\u2699"
            tooltip: Texts.App("Settings_PageTitle")
            command: root.goSettingsCommand
            flat: true
        }
    }
}
