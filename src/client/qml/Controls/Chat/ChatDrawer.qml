import QtQuick
import QtQuick.Controls
import Kelvane.Client

// The chat of the managed game, over the page, opened by the chat button of a management page's
// top bar. The window builds it the first time it is asked for; the panel (and its view model)
// lives only while the drawer is shown.
Item {
    id: host
    readonly property alias drawer: chatDrawer

    // Opened from the chat button by the keyboard, the panel gives the focus back to it, ringed.
    FocusReturn {
        popup: chatDrawer
    }

    Drawer {
        id: chatDrawer
        objectName: "chatDrawer"
        edge: Qt.RightEdge
        width: Math.min(520, host.width * 0.4)
        height: host.height
        interactive: opened
        Loader {
            objectName: "chatPanelLoader"
            anchors.fill: parent
            active: chatDrawer.visible
            source: "ChatPanel.qml"
        }
    }
}
