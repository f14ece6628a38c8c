import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame/Buttons"

// The cricket buttons for both teams: the runs 0 to 9, wicket or out (by the game's rule set) and
// re-bowl for the batting team, the end of the ball, and each team's ball and timeout. The run,
// wicket, out and re-bowl buttons pass the batting side; while nobody bowls they are off.
Control {
    id: set
    property int controlsState: CricketGameControlsState.None
    property int leftTeamState: CricketTeamControlsState.None
    property int rightTeamState: CricketTeamControlsState.None
    property var leftTeam: 0
    property var rightTeam: 0
    property var pointsTeam: 0
    property bool useWicket: false
    property int ruleSet: CricketRuleSet.Out
    property bool isButtonsEnabled: true
    property QtObject serveCommand: null
    property QtObject rethrowCommand: null
    property QtObject timeoutCommand: null
    property QtObject completeBallCommand: null
    property QtObject wicketCommand: null
    property QtObject outCommand: null
    property var pointCommands: []

    readonly property bool isPlaying: controlsState === CricketGameControlsState.Playing
    readonly property bool hasBatter: pointsTeam === 1 || pointsTeam === 2
    readonly property bool sideButtonsEnabled: isButtonsEnabled && hasBatter

    padding: 0

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            CricketTeamControlsSet {
                objectName: "LeftPlayerTeamControlsSet"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                teamState: set.leftTeamState
                commandParameter: set.leftTeam
                serveCommand: set.serveCommand
                timeoutCommand: set.timeoutCommand
                isButtonsEnabled: set.isButtonsEnabled
            }
            CricketTeamControlsSet {
                objectName: "RightPlayerTeamControlsSet"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                teamState: set.rightTeamState
                commandParameter: set.rightTeam
                serveCommand: set.serveCommand
                timeoutCommand: set.timeoutCommand
                isButtonsEnabled: set.isButtonsEnabled
            }
        }

        ColumnLayout {
            objectName: "PlayingButtons"
            Layout.fillWidth: true
            visible: set.isPlaying
            spacing: Theme.spacing

            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: 10
                    delegate: TextInGameButton {
                        required property int index
                        objectName: ["Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"][index] + "PointButton"
                        Layout.fillWidth: true
                        implicitWidth: 72
                        text: String(index)
                        font.pixelSize: Theme.titleFontSize
                        command: index < set.pointCommands.length ? set.pointCommands[index] : null
                        commandParameter: set.pointsTeam
                        enabled: set.sideButtonsEnabled
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                TextInGameButton {
                    objectName: "WicketButton"
                    Layout.fillWidth: true
                    visible: set.ruleSet === CricketRuleSet.Wicket
                    text: Texts.Get("Cricket", "Wicket")
                    command: set.wicketCommand
                    commandParameter: set.pointsTeam
                    enabled: set.sideButtonsEnabled
                }
                TextInGameButton {
                    objectName: "OutButton"
                    Layout.fillWidth: true
                    visible: set.ruleSet === CricketRuleSet.Out
                    text: Texts.Get("Cricket", "Out")
                    command: set.outCommand
                    commandParameter: set.pointsTeam
                    enabled: set.sideButtonsEnabled
                }
                TextInGameButton {
                    objectName: "RethrowBallButton"
                    Layout.fillWidth: true
                    text: Texts.Get("Cricket", "Rethrow")
                    command: set.rethrowCommand
                    commandParameter: set.pointsTeam
                    enabled: set.sideButtonsEnabled
                }
                TextInGameButton {
                    objectName: "CompleteBallButton"
                    Layout.fillWidth: true
                    text: Texts.Get("Cricket", "CompleteBall")
                    command: set.completeBallCommand
                    enabled: set.isButtonsEnabled
                }
            }
        }
    }
}
