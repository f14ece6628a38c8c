import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame/Buttons"

// One corner's scoring buttons: one, two and five points, and the knock-out. Every press executes
// the bound command with the corner this set stands for; the set keeps no score.
Control {
    id: set
    property int controlsState: BoxingGameControlsState.None
    property QtObject onePointCommand: null
    property QtObject twoPointCommand: null
    property QtObject fivePointCommand: null
    property QtObject knockOutCommand: null
    property var commandParameter: 0
    property bool isButtonsEnabled: true

    readonly property bool isPlaying: controlsState === BoxingGameControlsState.Playing

    padding: 0

    // Points are given only while the round runs and the bout is undecided.
    contentItem: GridLayout {
        columns: 3
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacing
        visible: set.isPlaying

        TextInGameButton {
            objectName: "OnePointButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: largeHeight
            text: Texts.Get("Boxing", "OnePoint")
            command: set.onePointCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
        TextInGameButton {
            objectName: "TwoPointButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: largeHeight
            text: Texts.Get("Boxing", "TwoPoints")
            command: set.twoPointCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
        TextInGameButton {
            objectName: "FivePointButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: largeHeight
            text: Texts.Get("Boxing", "FivePoints")
            command: set.fivePointCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
        TextInGameButton {
            objectName: "KnockOutButton"
            Layout.columnSpan: 3
            Layout.fillWidth: true
            text: Texts.Get("Boxing", "Knockout")
            command: set.knockOutCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
    }
}
