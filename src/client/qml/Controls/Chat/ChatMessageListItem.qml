import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../Common"

// One message of the chat panel: its text and sending time, a sent or read mark, a bar of the
// lifetime it has left, a background telling outgoing from incoming, and the mark-as-read button.
// The row follows its message's own changes (the countdown, the read state) without being rebuilt.
Rectangle {
    id: row
    property QtObject message: null
    property QtObject markAsReadCommand: null
    readonly property int messageLifetimeMax: 60

    readonly property bool isOutgoing: message ? message.IsOutgoing : false
    readonly property bool isReaded: message ? message.IsReaded : false
    readonly property int status: message ? message.Status : 0
    readonly property int lifetime: message ? message.Lifetime : 0
    readonly property string text: message ? (message.Message || "") : ""
    readonly property string sentAt: message ? dateTimeFormatter.Convert(message.SentAt) : ""

    // The converters' properties are named as in C++ (upper case), so markup sets them here; the
    // bindings below read them too, so that they are worked out again once they are set.
    BoolToBrushConverter {
        id: backgroundBrush
        Component.onCompleted: { backgroundBrush.ActiveBrush = "#2E4A3A"; backgroundBrush.InactiveBrush = "#37474F" }
    }
    BoolToBrushConverter {
        id: statusBrush
        Component.onCompleted: { statusBrush.ActiveBrush = "#4FC3F7"; statusBrush.InactiveBrush = "#90A4AE" }
    }
    ChatMessageStatusToIconConverter {
        id: statusIcon
        Component.onCompleted: { statusIcon.SentStatusIcon = "f00c"; statusIcon.ReadedStatusIcon = "f058" }
    }
    ProgressToBrushConverter {
        id: lifetimeBrush
        Component.onCompleted: {
            lifetimeBrush.HighThresholdBrush = "#66BB6A"
            lifetimeBrush.MediumThresholdBrush = "#FFCA28"
            lifetimeBrush.LowThresholdBrush = "#EF5350"
        }
    }
    DateTimeToTimeStringFormatter { id: dateTimeFormatter }

    objectName: "ChatMessageListItem"
    color: (backgroundBrush.ActiveBrush, backgroundBrush.InactiveBrush, backgroundBrush.Convert(row.isOutgoing))
    radius: 8
    implicitHeight: layout.implicitHeight + 2 * Theme.spacing

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Label {
                objectName: "MessageText"
                Layout.fillWidth: true
                text: row.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "#ECEFF1"
            }
            Button {
                objectName: "MarkAsReadButton"
                visible: !row.isOutgoing && !row.isReaded
                flat: true
                text: "\u2713"
                Accessible.name: Texts.App("Chat_MarkAsRead")
                onClicked: if (row.markAsReadCommand && row.message) row.markAsReadCommand.Execute(row.message)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Label {
                objectName: "SentAtText"
                text: row.sentAt
                textFormat: Text.PlainText
                font.pixelSize: Theme.smallFontSize
                color: Theme.mutedTextColor
            }
            FAIcon {
                objectName: "StatusIcon"
                icon: (statusIcon.SentStatusIcon, statusIcon.ReadedStatusIcon, statusIcon.Convert(row.status))
                color: (statusBrush.ActiveBrush, statusBrush.InactiveBrush, statusBrush.Convert(row.isReaded))
                font.pixelSize: Theme.smallFontSize
            }
            ProgressBar {
                objectName: "LifetimeBar"
                Layout.fillWidth: true
                from: 0
                to: row.messageLifetimeMax
                value: row.lifetime
                contentItem: Item {
                    implicitHeight: 4
                    Rectangle {
                        width: parent.width * (row.lifetime <= 0 ? 0 : Math.min(1, row.lifetime / row.messageLifetimeMax))
                        height: parent.height
                        radius: 2
                        color: (lifetimeBrush.HighThresholdBrush, lifetimeBrush.MediumThresholdBrush, lifetimeBrush.LowThresholdBrush, lifetimeBrush.Convert(row.lifetime))
                    }
                }
            }
        }
    }
}
