import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame/Buttons"

// The darts buttons for both sides: each side's throw button, which gives it the turn, and the
// score pad (twenty segments, the bulls and the miss), which always scores for the side at the
// board. The pad is offered only while a side throws.
Control {
    id: set
    property int controlsState: DartsGameControlsState.None
    property int leftTeamState: DartsTeamControlsState.None
    property int rightTeamState: DartsTeamControlsState.None
    property var leftTeam: 0
    property var rightTeam: 0
    property QtObject pointCommand: null
    property QtObject missCommand: null
    property QtObject throwCommand: null
    property bool isButtonsEnabled: true

    readonly property bool isThrowing: controlsState === DartsGameControlsState.Throwing

    padding: 0

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            DartsTeamControlsSet {
                objectName: "LeftTeamControlsSet"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                teamState: set.leftTeamState
                commandParameter: set.leftTeam
                throwCommand: set.throwCommand
                isButtonsEnabled: set.isButtonsEnabled
            }
            DartsTeamControlsSet {
                objectName: "RightTeamControlsSet"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                teamState: set.rightTeamState
                commandParameter: set.rightTeam
                throwCommand: set.throwCommand
                isButtonsEnabled: set.isButtonsEnabled
            }
        }

        ColumnLayout {
            objectName: "PointsWithMultiplierGroup"
            Layout.fillWidth: true
            visible: set.isThrowing
            spacing: Theme.spacing

            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: 20
                    delegate: DartsPointsButtonSet {
                        required property int index
                        objectName: "Point" + (index + 1) + "Set"
                        Layout.fillWidth: true
                        value: index + 1
                        pointCommand: set.pointCommand
                        isButtonsEnabled: set.isButtonsEnabled
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                // The outer bull scores 25, the bull's eye a double 25.
                TextInGameButton {
                    objectName: "OutterBullseyeButton"
                    Layout.fillWidth: true
                    text: "25"
                    command: set.pointCommand
                    commandParameter: "25"
                    enabled: set.isButtonsEnabled
                }
                TextInGameButton {
                    objectName: "InnerBullseyeButton"
                    Layout.fillWidth: true
                    text: "D25"
                    command: set.pointCommand
                    commandParameter: "D25"
                    enabled: set.isButtonsEnabled
                }
                TextInGameButton {
                    objectName: "MissButton"
                    Layout.fillWidth: true
                    text: Texts.Get("Darts", "Miss")
                    command: set.missCommand
                    enabled: set.isButtonsEnabled
                }
            }
        }
    }
}
