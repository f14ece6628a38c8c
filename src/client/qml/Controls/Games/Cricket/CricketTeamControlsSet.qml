import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame/Buttons"

// One cricket team's buttons: the ball (offered to the bowling team while a ball is awaited) and
// the team's timeout. Both pass this team's side.
Control {
    id: set
    property int teamState: CricketTeamControlsState.None
    property QtObject serveCommand: null
    property QtObject timeoutCommand: null
    property var commandParameter: 0
    property bool isButtonsEnabled: true

    padding: 0

    contentItem: RowLayout {
        spacing: Theme.spacing
        TextInGameButton {
            objectName: "ServeButton"
            Layout.fillWidth: true
            visible: set.teamState === CricketTeamControlsState.Serve
            text: Texts.Get("Cricket", "Throw")
            command: set.serveCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
        TextInGameButton {
            objectName: "TimeoutButton"
            Layout.fillWidth: true
            visible: set.teamState !== CricketTeamControlsState.None
            text: Texts.Get("Cricket", "Timeout")
            command: set.timeoutCommand
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled
        }
    }
}
