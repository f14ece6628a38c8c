import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// The managed game's chat: its messages, the message box with the send button and the fast answers.
// The panel's view model is made with the panel and ends with it.
Pane {
    id: panel
    objectName: "ChatPanel"
    readonly property ChatViewModel viewModel: ChatViewModel {}

    Component.onDestruction: viewModel.Destroy()

    padding: Theme.spacing
    background: Rectangle { color: Theme.panelColor }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing

        ListView {
            id: messages
            objectName: "MessagesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.spacing
            model: panel.viewModel.MessageModels
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            onCountChanged: positionViewAtEnd()
            delegate: ChatMessageListItem {
                required property var modelData
                width: messages.width - 12
                message: modelData.Message
                markAsReadCommand: modelData.MarkAsReadCommand
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            TextField {
                id: messageInput
                objectName: "MessageInput"
                Layout.fillWidth: true
                text: panel.viewModel.NewMessageText
                // Every change goes to the view model at once.
                onTextChanged: if (panel.viewModel.NewMessageText !== text) panel.viewModel.NewMessageText = text
                Keys.onReturnPressed: (event) => { panel.viewModel.SendMessage(); event.accepted = false }
                Keys.onEnterPressed: (event) => { panel.viewModel.SendMessage(); event.accepted = false }
            }
            Button {
                objectName: "SendButton"
                text: "\u27A4"
                Accessible.name: Texts.App("Chat_Send")
                enabled: panel.viewModel.IsNewMessageValid
                onClicked: panel.viewModel.SendMessageCommand.Execute(undefined)
            }
        }

        ListView {
            id: fastAnswers
            objectName: "FastAnswersList"
            Layout.fillWidth: true
            implicitHeight: Theme.controlHeight
            orientation: ListView.Horizontal
            spacing: Theme.spacing
            interactive: false
            model: panel.viewModel.FastAnswers
            delegate: Button {
                required property var modelData
                objectName: "FastAnswerButton"
                text: modelData.Message
                onClicked: modelData.SendCommand.Execute(modelData.Message)
            }
        }
    }
}
