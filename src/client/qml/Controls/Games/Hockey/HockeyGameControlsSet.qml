import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame/Buttons"

// One side's hockey event buttons. Every press executes the bound command with the side this
// set stands for; the set decides nothing about the game.
Control {
    id: set
    // A HockeyGameControlsState. (Item already has a "state": the set's visual states are the
    // item's own.)
    property int controlsState: HockeyGameControlsState.None
    property string fouls: "0"
    property bool isOnPossession: false
    readonly property bool isNotOnPossession: !isOnPossession
    property bool isRightOriented: false
    property QtObject goalCommand: null
    property QtObject goalBullitCommand: null
    property QtObject missBullitCommand: null
    property QtObject foulCommand: null
    property QtObject possessionCommand: null
    property QtObject removePlayerCommand: null
    property var commandParameter: 0
    property bool isButtonsEnabled: true

    readonly property bool isBullitsState: controlsState === HockeyGameControlsState.WaitingAfterGameBullitResult
    readonly property bool isPlayingState: controlsState === HockeyGameControlsState.Playing

    padding: 0

    contentItem: Item {
        implicitHeight: Math.max(eventButtons.implicitHeight, bullitButtons.implicitHeight)

        GridLayout {
            id: eventButtons
            objectName: "EventButtons"
            anchors.fill: parent
            columns: 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing
            layoutDirection: set.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

            TextInGameButton {
                objectName: "GoalButton"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredHeight: largeHeight
                font.pixelSize: Theme.titleFontSize
                text: Texts.Get("Hockey", "Goal")
                command: set.goalCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextWithCounterInGameButton {
                objectName: "FoulButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Hockey", "Foul")
                counter: set.fouls ?? ""
                isRightOriented: set.isRightOriented
                command: set.foulCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "PossessionButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Hockey", "Possession")
                isActive: set.isOnPossession
                command: set.possessionCommand
                commandParameter: set.commandParameter
                // The side in possession cannot take it again.
                enabled: set.isButtonsEnabled && set.isNotOnPossession
            }
            TextInGameButton {
                objectName: "RemovePlayerButton"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: Texts.Get("Hockey", "RemovePlayer")
                command: set.removePlayerCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
        }

        RowLayout {
            id: bullitButtons
            objectName: "BullitButtons"
            anchors.fill: parent
            visible: false
            spacing: Theme.spacing
            layoutDirection: set.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

            TextInGameButton {
                objectName: "GoalBullitButton"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                font.pixelSize: Theme.titleFontSize
                text: Texts.Get("Hockey", "Goal")
                command: set.goalBullitCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "MissBullitButton"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                font.pixelSize: Theme.titleFontSize
                text: Texts.Get("Hockey", "Miss")
                command: set.missBullitCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
        }
    }

    // The shoot-out offers only its two buttons. Outside play the event buttons stay: a penalty
    // is given at a stoppage, and the service says what it takes when.
    states: [
        State {
            name: "BullitsState"
            when: set.isBullitsState
            PropertyChanges { target: eventButtons; visible: false }
            PropertyChanges { target: bullitButtons; visible: true }
        },
        State {
            name: "PlayingState"
            when: set.isPlayingState
        }
    ]
}
