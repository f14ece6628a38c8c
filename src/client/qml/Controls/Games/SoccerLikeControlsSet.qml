import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../InGame/Buttons"

// One side's event buttons of a soccer-like game (soccer, futsal, handball). Every press executes
// the bound command with the side this set stands for; the set decides nothing about the game.
// The sport's set says which text file its captions come from and which buttons the state offers.
Control {
    id: set
    // The captions' text file ("Soccer", "Futsal").
    property string texts: "Soccer"
    // The penalty button's caption key ("Penalty" in soccer, "Bullit" in futsal).
    property string penaltyKey: "Penalty"
    property bool hasRemovePlayer: false
    // What the side's state offers now: a penalty's result only, or nothing at all while the
    // other side takes its in-game penalty.
    property bool isPenaltyResult: false
    property bool isOfferingNothing: false
    property bool isOutOffered: true
    property bool isCornerKickOffered: true

    property string yellowCards: "0"
    property string redCards: "0"
    property string outs: "0"
    property string cornerKicks: "0"
    property string fouls: "0"
    property string shots: "0"
    property string shotsOnTarget: "0"
    property bool isOnPossession: false
    readonly property bool isNotOnPossession: !isOnPossession
    property bool isRightOriented: false
    property var commandParameter: 0
    property bool isButtonsEnabled: true

    property QtObject goalCommand: null
    property QtObject penaltyCommand: null
    property QtObject cornerKickCommand: null
    property QtObject foulCommand: null
    property QtObject possessionCommand: null
    property QtObject shotCommand: null
    property QtObject shotOnTargetCommand: null
    property QtObject outCommand: null
    property QtObject yellowCardCommand: null
    property QtObject redCardCommand: null
    property QtObject removePlayerCommand: null
    property QtObject goalPenaltyCommand: null
    property QtObject missPenaltyCommand: null

    padding: 0

    // In a narrow window a caption beside its count keeps more of the button's width.
    readonly property real eventPadding: width < 560 ? Theme.spacing / 2 : Theme.spacing

    component Event: TextWithCounterInGameButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        leftPadding: set.eventPadding
        rightPadding: set.eventPadding
        isRightOriented: set.isRightOriented
        commandParameter: set.commandParameter
        enabled: set.isButtonsEnabled
    }
    component Plain: TextInGameButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        commandParameter: set.commandParameter
        enabled: set.isButtonsEnabled
    }
    component Card: CardCounterInGameButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        isRightOriented: set.isRightOriented
        commandParameter: set.commandParameter
        enabled: set.isButtonsEnabled
    }

    contentItem: Item {
        implicitHeight: Math.max(eventButtons.implicitHeight, penaltyButtons.implicitHeight)

        GridLayout {
            id: eventButtons
            objectName: "EventButtons"
            anchors.fill: parent
            visible: !set.isPenaltyResult
            enabled: !set.isOfferingNothing
            columns: 3
            columnSpacing: Theme.spacing
            // Closer rows in a window of the usual heights: five rows and the removals fit at 1280x800.
            rowSpacing: Window.height > 0 && Window.height < Theme.compactBelowHeight ? 10 : Theme.spacing
            layoutDirection: set.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

            Plain {
                objectName: "GoalButton"
                Layout.preferredHeight: largeHeight
                font.pixelSize: Theme.titleFontSize
                text: Texts.Get(set.texts, "Goal")
                command: set.goalCommand
            }
            Plain {
                objectName: "PenaltyButton"
                Layout.preferredHeight: largeHeight
                text: Texts.Get(set.texts, set.penaltyKey)
                command: set.penaltyCommand
            }
            Plain {
                objectName: "PossessionButton"
                Layout.preferredHeight: largeHeight
                text: Texts.Get(set.texts, "Possession")
                isActive: set.isOnPossession
                command: set.possessionCommand
                // The side in possession cannot take it again.
                enabled: set.isButtonsEnabled && set.isNotOnPossession
            }
            Event {
                objectName: "ShotOnTargetButton"
                text: Texts.Get(set.texts, "ShotOnTarget")
                counter: set.shotsOnTarget ?? ""
                command: set.shotOnTargetCommand
            }
            Event {
                objectName: "ShotButton"
                text: Texts.Get(set.texts, "Shot")
                counter: set.shots ?? ""
                command: set.shotCommand
            }
            Event {
                objectName: "FoulButton"
                text: Texts.Get(set.texts, "Foul")
                counter: set.fouls ?? ""
                command: set.foulCommand
            }
            Event {
                objectName: "CornerKickButton"
                visible: set.isCornerKickOffered
                text: Texts.Get(set.texts, "CornerKick")
                counter: set.cornerKicks ?? ""
                command: set.cornerKickCommand
            }
            Event {
                objectName: "OutButton"
                visible: set.isOutOffered
                text: Texts.Get(set.texts, "Out")
                counter: set.outs ?? ""
                command: set.outCommand
            }
            Plain {
                objectName: "RemovePlayerButton"
                visible: set.hasRemovePlayer
                text: Texts.Get(set.texts, "RemovePlayer")
                command: set.removePlayerCommand
            }
            Card {
                objectName: "YellowCardButton"
                // A card and its count show no word: named for assistive tools.
                Accessible.name: Texts.Get(set.texts, "YellowCard")
                cardBrush: "#FBC02D"
                counter: set.yellowCards ?? ""
                command: set.yellowCardCommand
            }
            Card {
                objectName: "RedCardButton"
                Accessible.name: Texts.Get(set.texts, "RedCard")
                cardBrush: "#D32F2F"
                counter: set.redCards ?? ""
                command: set.redCardCommand
            }
        }

        // A penalty's result: scored or missed.
        RowLayout {
            id: penaltyButtons
            objectName: "PenaltyResultButtons"
            anchors.fill: parent
            visible: set.isPenaltyResult
            spacing: Theme.spacing
            layoutDirection: set.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

            Plain {
                objectName: "GoalPenaltyButton"
                Layout.fillHeight: true
                font.pixelSize: Theme.titleFontSize
                text: Texts.Get(set.texts, "Goal")
                command: set.goalPenaltyCommand
            }
            Plain {
                objectName: "MissPenaltyButton"
                Layout.fillHeight: true
                font.pixelSize: Theme.titleFontSize
                text: Texts.Get(set.texts, "Miss")
                command: set.missPenaltyCommand
            }
        }
    }
}
