import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// The window's own toast, for desktops without a notification service: a short notice at the top
// of the window, over the middle of the top bar, where the pages keep their titles and no control.
// It takes no click: a press on it reaches whatever lies under it, and the toast goes by itself
// after its display time.
Item {
    id: toast
    height: visible ? card.height + Theme.spacing : 0
    visible: false

    property string title
    property string details

    function show(title, details, displayMs) {
        toast.title = title
        toast.details = details
        hideTimer.interval = displayMs
        toast.visible = true
        hideTimer.restart()
    }

    Connections {
        target: NotificationService
        function onInWindowToast(title, details, displayMs) {
            toast.show(title, details, displayMs)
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
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing / 2
        // The middle of the top bar: its buttons stand at its two ends.
        width: Math.min(parent.width * 0.4, 520)
        height: column.implicitHeight + Theme.spacing
        radius: 8
        color: Theme.cardColor
        border.width: 1
        border.color: "#FFC107"

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.spacing / 2
            spacing: 2
            Label {
                objectName: "toastTitle"
                Layout.fillWidth: true
                text: toast.title
                textFormat: Text.PlainText
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            Label {
                objectName: "toastDetails"
                Layout.fillWidth: true
                visible: toast.details.length > 0
                text: toast.details
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
        }
    }
}
