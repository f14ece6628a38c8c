import QtQuick
import QtQuick.Controls
import Kelvane.Client
import "../../InGame/Buttons"

// One side's buttons of a penalty series: shoot first, then a scored or a missed attempt. Every
// press executes the bound command with the side this set stands for.
Control {
    id: set
    property int controlsState: PenaltySeriesGameControlsState.None
    property QtObject startSeriesCommand: null
    property QtObject pointCommand: null
    property QtObject missCommand: null
    property var commandParameter: 0
    property bool isButtonsEnabled: true

    readonly property bool isWaitingResult: controlsState === PenaltySeriesGameControlsState.WaitingResult
    readonly property bool isWaitingFirstTry: controlsState === PenaltySeriesGameControlsState.WaitingFirstTry

    padding: 0

    // Plain rows: the first-shot button and the result buttons take turns.
    contentItem: Column {
        spacing: Theme.spacing

        TextInGameButton {
            objectName: "StartSeriesButton"
            visible: set.isWaitingFirstTry
            width: parent.width
            height: Theme.controlHeight + 16
            font.pixelSize: Theme.titleFontSize
            text: Texts.Get("PenaltySeries", "FirstShoot")
            command: set.startSeriesCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
        Row {
            id: results
            visible: set.isWaitingResult
            width: parent.width
            spacing: Theme.spacing

            TextInGameButton {
                objectName: "GoalButton"
                width: (results.width - results.spacing) / 2
                height: Theme.controlHeight + 16
                font.pixelSize: Theme.titleFontSize
                text: Texts.Get("PenaltySeries", "Goal")
                command: set.pointCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
            TextInGameButton {
                objectName: "MissButton"
                width: (results.width - results.spacing) / 2
                height: Theme.controlHeight + 16
                font.pixelSize: Theme.titleFontSize
                text: Texts.Get("PenaltySeries", "Miss")
                command: set.missCommand
                commandParameter: set.commandParameter
                enabled: set.isButtonsEnabled
            }
        }
    }
}
