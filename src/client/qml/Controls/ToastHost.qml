import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// The window's own toast, for desktops without a notification service.
Item {
    id: toast
    height: visible ? card.height + 2 * Theme.margin : 0
    visible: false

    property string title
    property string details

    function show(title, details, expirationMs) {
        toast.title = title
        toast.details = details
        hideTimer.interval = expirationMs
        toast.visible = true
        hideTimer.restart()
    }

    Connections {
        target: NotificationService
        function onInWindowToast(title, details, expirationMs) {
            toast.show(title, details, expirationMs)
        }
    }

    Timer {
        id: hideTimer
        onTriggered: toast.visible = false
    }

    Rectangle {
        id: card
        objectName: "toastCard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: column.implicitHeight + 2 * Theme.spacing
        radius: 8
        color: Theme.cardColor

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.spacing
            Label {
                Layout.fillWidth: true
                text: toast.title
                textFormat: Text.PlainText
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                visible: toast.details.length > 0
                text: toast.details
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
        }

        TapHandler { onTapped: toast.visible = false }
    }
}
