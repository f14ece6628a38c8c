import QtQuick
import QtQuick.Controls
import Kelvane.Client
import "../../InGame/Buttons"

// One darts side's throw button: offered only while that side may take the turn.
Control {
    id: set
    property int teamState: DartsTeamControlsState.None
    property QtObject throwCommand: null
    property var commandParameter: 0
    property bool isButtonsEnabled: true

    padding: 0

    contentItem: TextInGameButton {
        objectName: "ThrowButton"
        visible: set.teamState === DartsTeamControlsState.Throw
        text: Texts.Get("Darts", "Throw")
        command: set.throwCommand
        commandParameter: set.commandParameter
        enabled: set.isButtonsEnabled
    }
}
