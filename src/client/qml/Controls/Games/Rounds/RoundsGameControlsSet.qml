import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame/Buttons"

// The buttons of a game in rounds for both sides: each side's timeout and point, and a draw
// between them. The commands already know their side, so no button passes one.
Control {
    id: set
    // RoundsGameControlsState of the game.
    property int controlsState: RoundsGameControlsState.None
    property QtObject leftPlayerPointCommand: null
    property QtObject rightPlayerPointCommand: null
    property QtObject leftPlayerTimeoutCommand: null
    property QtObject rightPlayerTimeoutCommand: null
    property QtObject drawCommand: null
    property bool isButtonsEnabled: true

    readonly property bool isPlaying: controlsState === RoundsGameControlsState.Playing

    padding: 0

    contentItem: RowLayout {
        objectName: "GameControlsLayoutRoot"
        // Outside play the buttons keep their places, so that nothing jumps under a finger.
        opacity: set.isPlaying ? 1 : 0.4
        spacing: Theme.spacing

        TextInGameButton {
            objectName: "LeftTimeoutButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: Texts.Get("Rounds", "Timeout")
            command: set.leftPlayerTimeoutCommand
            enabled: set.isButtonsEnabled && set.isPlaying
        }
        TextInGameButton {
            objectName: "LeftPointButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Layout.preferredHeight: largeHeight
            font.pixelSize: Theme.titleFontSize
            text: Texts.Get("Rounds", "Point")
            command: set.leftPlayerPointCommand
            enabled: set.isButtonsEnabled && set.isPlaying
        }
        TextInGameButton {
            objectName: "DrawButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: Texts.Get("Rounds", "Draw")
            command: set.drawCommand
            enabled: set.isButtonsEnabled && set.isPlaying
        }
        TextInGameButton {
            objectName: "RightPointButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Layout.preferredHeight: largeHeight
            font.pixelSize: Theme.titleFontSize
            text: Texts.Get("Rounds", "Point")
            command: set.rightPlayerPointCommand
            enabled: set.isButtonsEnabled && set.isPlaying
        }
        TextInGameButton {
            objectName: "RightTimeoutButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: Texts.Get("Rounds", "Timeout")
            command: set.rightPlayerTimeoutCommand
            enabled: set.isButtonsEnabled && set.isPlaying
        }
    }
}
