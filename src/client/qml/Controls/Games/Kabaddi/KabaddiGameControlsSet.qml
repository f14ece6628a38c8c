import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame/Buttons"

// One side's kabaddi buttons: raid, end of the raid, one or two points, a removal. Every press
// executes the bound command with the side this set stands for; the set decides nothing.
Control {
    id: set
    property int controlsState: KabaddiGameControlsState.None
    property var commandParameter: 0
    property QtObject attackCommand: null
    property QtObject stopAttackCommand: null
    property QtObject onePointCommand: null
    property QtObject twoPointCommand: null
    property QtObject removePlayerCommand: null
    property bool isRightOriented: false
    property bool isButtonsEnabled: true
    // Whether a player may leave or come back now (not before the start, not after the end).
    property bool isRemovePlayerOffered: true

    readonly property bool isWaitingOpponentAttackResults: controlsState === KabaddiGameControlsState.WaitingOpponentAttackResults
    readonly property bool isWaitingAttackResults: controlsState === KabaddiGameControlsState.WaitingAttackResults
    readonly property bool isInAttack: controlsState === KabaddiGameControlsState.InAttack
    readonly property bool isWaitingAttack: controlsState === KabaddiGameControlsState.WaitingAttack
    // A side raids when it is its turn; the points of a raid are given during it or once it ended.
    readonly property bool canAttack: isWaitingAttack || isWaitingAttackResults
    readonly property bool canScore: isInAttack || isWaitingAttackResults || isWaitingOpponentAttackResults

    padding: 0

    contentItem: GridLayout {
        columns: 2
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacing
        layoutDirection: set.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

        TextInGameButton {
            objectName: "AttackButton"
            visible: set.canAttack
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredHeight: largeHeight
            font.pixelSize: Theme.titleFontSize
            text: Texts.Get("Kabaddi", "Attack")
            command: set.attackCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
        TextInGameButton {
            objectName: "StopAttackButton"
            visible: set.isInAttack
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredHeight: largeHeight
            font.pixelSize: Theme.titleFontSize
            text: Texts.Get("Kabaddi", "StopAttack")
            command: set.stopAttackCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
        TextInGameButton {
            objectName: "OnePointButton"
            visible: set.canScore
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: Texts.Get("Kabaddi", "OnePoint")
            command: set.onePointCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
        TextInGameButton {
            objectName: "TwoPointButton"
            visible: set.canScore
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: Texts.Get("Kabaddi", "TwoPoint")
            command: set.twoPointCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
        TextInGameButton {
            objectName: "RemovePlayerButton"
            visible: set.isRemovePlayerOffered
            Layout.columnSpan: 2
            Layout.fillWidth: true
            text: Texts.Get("Kabaddi", "RemovePlayer")
            command: set.removePlayerCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
    }
}
