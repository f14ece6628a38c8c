import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A side's players on the court as seven lamps, with a remove and a restore button in edit mode.
// The lamps follow the count unless the panel is told to leave them alone.
Control {
    id: panel
    property var team: 0
    property int playersInGame: 0
    property bool isTitleVisible: false
    property bool useCustomCalculation: false
    property bool isEditMode: false
    property string title: ""
    property bool isFirstPlayerInGame: false
    property bool isSecondPlayerInGame: false
    property bool isThirdPlayerInGame: false
    property bool isFourthPlayerInGame: false
    property bool isFifthPlayerInGame: false
    property bool isSixthPlayerInGame: false
    property bool isSeventhPlayerInGame: false
    property QtObject removePlayerCommand: null
    property QtObject restorePlayerCommand: null
    property bool isButtonsEnabled: true

    // Lamp N is lit while N or more players are on the court.
    function updateState() {
        if (useCustomCalculation)
            return
        isFirstPlayerInGame = playersInGame >= 1
        isSecondPlayerInGame = playersInGame >= 2
        isThirdPlayerInGame = playersInGame >= 3
        isFourthPlayerInGame = playersInGame >= 4
        isFifthPlayerInGame = playersInGame >= 5
        isSixthPlayerInGame = playersInGame >= 6
        isSeventhPlayerInGame = playersInGame >= 7
    }
    onPlayersInGameChanged: updateState()
    function run(command) {
        if (command && command.CanExecute(team))
            command.Execute(team)
    }
    Component.onCompleted: updateState()

    padding: 0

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
                visible: panel.isEditMode
                enabled: panel.isButtonsEnabled
                text: "\u2212"
                Accessible.name: Texts.Get("Kabaddi", "RemovePlayer")
                onClicked: panel.run(panel.removePlayerCommand)
            }
            Repeater {
                model: [panel.isFirstPlayerInGame, panel.isSecondPlayerInGame, panel.isThirdPlayerInGame,
                        panel.isFourthPlayerInGame, panel.isFifthPlayerInGame, panel.isSixthPlayerInGame,
                        panel.isSeventhPlayerInGame]
                delegate: InGamePlayersPanelItem {
                    required property bool modelData
                    required property int index
                    objectName: "Lamp" + (index + 1)
                    anchors.verticalCenter: parent.verticalCenter
                    isActive: modelData
                    text: String(index + 1)
                }
            }
            Button {
                objectName: "RestorePlayerButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: panel.isEditMode
                enabled: panel.isButtonsEnabled
                text: "+"
                Accessible.name: Texts.Get("Kabaddi", "Info_Players") + " +"
                onClicked: panel.run(panel.restorePlayerCommand)
            }
        }
    }
}
