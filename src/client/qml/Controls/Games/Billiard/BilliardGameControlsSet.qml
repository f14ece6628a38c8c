import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame/Buttons"

// One billiard player's buttons: the hit (break) while a hit is awaited, the point and the miss
// while the player's shot is in play. Every press executes its command with this set's side.
Control {
    id: set
    // BilliardGameControlsState of this side.
    property int controlsState: BilliardGameControlsState.None
    property QtObject hitCommand: null
    property QtObject pointCommand: null
    property QtObject missCommand: null
    property var commandParameter: 0
    property bool isButtonsEnabled: true
    property bool isRightOriented: false

    readonly property bool isWaitingHit: controlsState === BilliardGameControlsState.WaitingForHit
    readonly property bool isWaitingResult: controlsState === BilliardGameControlsState.WaitingForResult

    padding: 0

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        TextInGameButton {
            id: hitButton
            objectName: "HitButton"
            Layout.fillWidth: true
            Layout.preferredHeight: largeHeight
            visible: set.isWaitingHit
            font.pixelSize: Theme.titleFontSize
            text: Texts.Get("Billiard", "Serve")
            command: set.hitCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
        RowLayout {
            Layout.fillWidth: true
            visible: set.isWaitingResult
            spacing: Theme.spacing
            layoutDirection: set.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

            TextInGameButton {
                objectName: "PointButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: largeHeight
                font.pixelSize: Theme.titleFontSize
                text: Texts.Get("Billiard", "Point")
                command: set.pointCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "MissButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: largeHeight
                font.pixelSize: Theme.titleFontSize
                text: Texts.Get("Billiard", "Miss")
                command: set.missCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
        }
        // Keeps the set's height while the player has nothing to record.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: hitButton.largeHeight
            visible: !set.isWaitingHit && !set.isWaitingResult
        }
    }
}
