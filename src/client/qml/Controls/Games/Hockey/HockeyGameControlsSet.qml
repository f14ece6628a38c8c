import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// One side's hockey event buttons. Every press executes the bound command with the side this
// panel stands for; the panel decides nothing about the game.
GridLayout {
    id: set
    // HockeyGameControlsState: 0 none, 1 playing, 2 waiting for a shoot-out attempt's result.
    property int state: 0
    property string fouls: "0"
    property bool isOnPossession: false
    readonly property bool isNotOnPossession: !isOnPossession
    property bool isRightOriented: false
    property var goalCommand: null
    property var goalBullitCommand: null
    property var missBullitCommand: null
    property var foulCommand: null
    property var possessionCommand: null
    property var removePlayerCommand: null
    property var commandParameter
    property bool isButtonsEnabled: true

    readonly property bool isPlaying: state === 1
    readonly property bool isBullits: state === 2

    columns: 2
    columnSpacing: 12
    rowSpacing: 12
    layoutDirection: isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

    function run(command) {
        if (command && command.CanExecute(set.commandParameter))
            command.Execute(set.commandParameter)
    }

    Button {
        objectName: "GoalButton"
        visible: set.isPlaying
        enabled: set.isButtonsEnabled
        Layout.fillWidth: true
        text: Texts.Get("Hockey", "Goal")
        onClicked: set.run(set.goalCommand)
    }
    Button {
        objectName: "FoulButton"
        visible: set.isPlaying
        enabled: set.isButtonsEnabled
        Layout.fillWidth: true
        text: Texts.Get("Hockey", "Foul") + "  " + (set.fouls ?? "")
        onClicked: set.run(set.foulCommand)
    }
    Button {
        objectName: "PossessionButton"
        visible: set.isPlaying
        enabled: set.isButtonsEnabled && set.isNotOnPossession
        highlighted: set.isOnPossession
        Layout.fillWidth: true
        text: Texts.Get("Hockey", "Possession")
        onClicked: set.run(set.possessionCommand)
    }
    Button {
        objectName: "RemovePlayerButton"
        visible: set.isPlaying
        enabled: set.isButtonsEnabled
        Layout.fillWidth: true
        text: Texts.Get("Hockey", "RemovePlayer")
        onClicked: set.run(set.removePlayerCommand)
    }
    Button {
        objectName: "GoalBullitButton"
        visible: set.isBullits
        enabled: set.isButtonsEnabled
        Layout.fillWidth: true
        text: Texts.Get("Hockey", "Goal")
        onClicked: set.run(set.goalBullitCommand)
    }
    Button {
        objectName: "MissBullitButton"
        visible: set.isBullits
        enabled: set.isButtonsEnabled
        Layout.fillWidth: true
        text: Texts.Get("Hockey", "Miss")
        onClicked: set.run(set.missBullitCommand)
    }
}
