import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame"
import "../../InGame/Buttons"

// One side's event buttons of basketball and ice basketball, which the two sports' sets derive
// from. Every press executes the bound command with the side this set stands for; the set decides
// nothing about the game. What it offers follows the side's
// controls state: baskets, fouls and the rest while the game runs, the decision on a foul the side
// committed, the free throws awarded against the other side's foul, the throws' results while the
// side shoots, the way back into play after the throws.
Control {
    id: set
    // The controls state of this side; the two sports' state enums have the same values.
    // (Item already has a "state": the set's visual states are the item's own.)
    property int controlsState: BasketballGameControlsState.None
    property bool isRightOriented: false
    property QtObject oneFreeThrowCommand: null
    property QtObject twoFreeThrowCommand: null
    property QtObject threeFreeThrowCommand: null
    property QtObject foulCommand: null
    property QtObject addTeamFoulCommand: null
    property QtObject backInGameCommand: null
    property bool isAddFoulAvailable: true
    property QtObject fourPointCommand: null
    property QtObject threePointCommand: null
    property QtObject twoPointCommand: null
    property QtObject onePointCommand: null
    property QtObject timeoutCommand: null
    property QtObject possessionCommand: null
    property QtObject pointFreeThrowCommand: null
    property QtObject missFreeThrowCommand: null
    property bool isPossessionActive: false
    property string freeThrowsStat: ""
    property var commandParameter: 0
    property string fouls: "0"
    property bool isButtonsEnabled: true
    property QtObject removePlayerCommand: null
    property bool isRemovePlayersEnabled: false
    property bool isRemovePlayersAvailable: true
    property string removedPlayers: "0"
    property bool isOnePointButtonAvailable: true
    // The other side shoots free throws against this side's foul: this set shows their count.
    property bool isShowingThrows: false
    // Ice basketball: a four-point basket, and the side in possession cannot take it again.
    property bool hasFourPoint: false
    property bool isPossessionLockedWhileActive: false

    padding: 0

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        GridLayout {
            id: playButtons
            objectName: "PlayButtons"
            Layout.fillWidth: true
            // A side with nothing to record (before the start, in a break, while the other side's
            // throw-in is awaited) shows its buttons disabled.
            enabled: set.controlsState !== BasketballGameControlsState.None
            columns: set.hasFourPoint ? 4 : 3
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing
            layoutDirection: set.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

            TextInGameButton {
                objectName: "OnePointButton"
                visible: set.isOnePointButtonAvailable
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "OnePoint")
                command: set.onePointCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "TwoPointButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "TwoPoint")
                command: set.twoPointCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "ThreePointButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "ThreePoint")
                command: set.threePointCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "FourPointButton"
                visible: set.hasFourPoint
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "FourPoint")
                command: set.fourPointCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextWithCounterInGameButton {
                objectName: "FoulButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "Foul")
                counter: set.fouls ?? ""
                isRightOriented: set.isRightOriented
                command: set.foulCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "TimeoutButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "Timeout")
                command: set.timeoutCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "PossessionButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "Possession")
                isActive: set.isPossessionActive
                command: set.possessionCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled && !(set.isPossessionLockedWhileActive && set.isPossessionActive)
            }
            TextWithCounterInGameButton {
                objectName: "RemovePlayerButton"
                visible: set.isRemovePlayersEnabled
                Layout.columnSpan: playButtons.columns
                Layout.fillWidth: true
                text: Texts.Get("Basket", "RemovePlayer")
                counter: set.removedPlayers ?? ""
                isRightOriented: set.isRightOriented
                command: set.removePlayerCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled && set.isRemovePlayersAvailable
            }
        }

        // The side that committed the foul: counted as a team foul, or play goes on.
        RowLayout {
            id: decisionButtons
            objectName: "DecisionButtons"
            visible: false
            Layout.fillWidth: true
            spacing: Theme.spacing
            layoutDirection: set.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

            TextWithCounterInGameButton {
                id: addFoulButton
                objectName: "AddFoulButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: set.isAddFoulAvailable ? Texts.Get("Basket", "AddFoul") : Texts.Get("Basket", "FoulAdded")
                counter: set.fouls ?? ""
                isRightOriented: set.isRightOriented
                command: set.addTeamFoulCommand
                commandParameter: set.commandParameter
                enabled: set.isAddFoulAvailable && set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "BackInGameButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "BackInGame")
                command: set.backInGameCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
        }

        // The fouled side: how many free throws it is awarded.
        RowLayout {
            id: awardButtons
            objectName: "AwardButtons"
            visible: false
            Layout.fillWidth: true
            spacing: Theme.spacing
            layoutDirection: set.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

            TextInGameButton {
                objectName: "OneThrowButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "OneThrow")
                command: set.oneFreeThrowCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "TwoThrowButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "TwoThrow")
                command: set.twoFreeThrowCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "ThreeThrowButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "ThreeThrow")
                command: set.threeFreeThrowCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
        }

        // The shooting side: each throw's result.
        RowLayout {
            id: throwButtons
            objectName: "ThrowButtons"
            visible: false
            Layout.fillWidth: true
            spacing: Theme.spacing
            layoutDirection: set.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

            TextInGameButton {
                objectName: "PointButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "Point")
                command: set.pointFreeThrowCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "FreeThrowMissedButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Texts.Get("Basket", "FreeThrowMissed")
                command: set.missFreeThrowCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
        }

        InGameDetailsBlock {
            id: details
            objectName: "FreeThrowsStatBlock"
            visible: false
            Layout.fillWidth: true
            text: set.freeThrowsStat ?? ""
        }
    }

    states: [
        State {
            name: "FoulState"
            when: set.controlsState === BasketballGameControlsState.Foul
            PropertyChanges { target: playButtons; visible: false }
            PropertyChanges { target: decisionButtons; visible: true }
        },
        State {
            name: "OpponentFoulState"
            when: set.controlsState === BasketballGameControlsState.OpponentFoul
            PropertyChanges { target: playButtons; visible: false }
            PropertyChanges { target: awardButtons; visible: true }
        },
        State {
            name: "FreeThrowState"
            when: set.controlsState === BasketballGameControlsState.FreeThrow
            PropertyChanges { target: playButtons; visible: false }
            PropertyChanges { target: throwButtons; visible: true }
        },
        State {
            name: "WaitingThrowInState"
            when: set.controlsState === BasketballGameControlsState.WaitingThrowIn
            PropertyChanges { target: playButtons; visible: false }
            PropertyChanges { target: decisionButtons; visible: true }
            PropertyChanges { target: addFoulButton; visible: false }
        },
        State {
            name: "ThrowsCountState"
            when: set.isShowingThrows
            PropertyChanges { target: playButtons; visible: false }
            PropertyChanges { target: details; visible: true }
        }
    ]
}
