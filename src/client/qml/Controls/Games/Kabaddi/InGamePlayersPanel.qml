import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A side's players on the court as seven lamps, with a title and, in edit mode, a remove and a
// restore button around the lamps.
KabaddiPlayersPanel {
    id: panel
    property var team: 0
    property bool isTitleVisible: false
    property bool isEditMode: false
    property string title: ""
    property QtObject removePlayerCommand: null
    property QtObject restorePlayerCommand: null
    property bool isButtonsEnabled: true

    function run(command) {
        if (command && command.CanExecute(team))
            command.Execute(team)
    }

    // Plain rows: the edit buttons come and go with the edit mode.
    contentItem: Column {
        spacing: 6

        Label {
            objectName: "TitleBlock"
            visible: panel.isTitleVisible
            text: panel.title ?? ""
            textFormat: Text.PlainText
            color: Theme.mutedTextColor
            font.pixelSize: Theme.smallFontSize
        }
        Row {
            spacing: 6
            Button {
                objectName: "RemovePlayerButton"
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.TabFocus
                visible: panel.isEditMode
                enabled: panel.isButtonsEnabled
                text: "\u2212"
                Accessible.name: Texts.Get("Kabaddi", "RemovePlayer")
                onClicked: panel.run(panel.removePlayerCommand)
            }
            Repeater {
                model: 7
                delegate: panel.lamp
            }
            Button {
                objectName: "RestorePlayerButton"
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.TabFocus
                visible: panel.isEditMode
                enabled: panel.isButtonsEnabled
                text: "+"
                Accessible.name: Texts.Get("Kabaddi", "Info_Players") + " +"
                onClicked: panel.run(panel.restorePlayerCommand)
            }
        }
    }
}
