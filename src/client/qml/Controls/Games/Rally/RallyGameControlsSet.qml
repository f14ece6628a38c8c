import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame/Buttons"

// One side's point, serve and timeout buttons, the shape the rally sports' sets share, with an ace
// and a fault button for the sports that have them. A sport's set says which of its states show
// which button and which text file holds the captions; a button shown in no state is not part of
// that sport's set. Every press executes the bound command with the side this set stands for.
Control {
    id: set
    // The sport's controls state of this side (Item already has a "state").
    property int controlsState: 0
    // The states in which each button shows.
    property var pointStates: []
    property var serveStates: []
    property var timeoutStates: []
    property var aceStates: []
    property var faultStates: []
    // The text file of the captions ("Volley", "Badminton", "Tennis").
    property string textFile: ""
    property QtObject pointCommand: null
    property QtObject serveCommand: null
    property QtObject timeoutCommand: null
    property QtObject aceCommand: null
    property QtObject faultCommand: null
    // The fault button's caption; a sport may name a second fault otherwise.
    property string faultText: Texts.Get(set.textFile, "Fault")
    // The side (OpponentSide: 1 home, 2 away); 0 until the page gives one.
    property var commandParameter: 0
    property bool isButtonsEnabled: true
    // A set that stands for no side has nobody to send for.
    readonly property bool hasSide: commandParameter === 1 || commandParameter === 2

    padding: 0

    component SideButton: TextInGameButton {
        required property var shownIn
        Layout.fillWidth: true
        // The set's size does not follow its captions: a caption that changes in play (the
        // double fault) would lay the whole page out again while it is being laid out.
        Layout.preferredWidth: 200
        Layout.preferredHeight: Theme.controlHeight + 24
        font.pixelSize: Theme.titleFontSize
        readonly property bool offered: shownIn.indexOf(set.controlsState) >= 0
        visible: shownIn.length > 0
        // A button not offered keeps its place, so the set does not jump between states.
        opacity: offered ? 1 : 0
        commandParameter: set.commandParameter
        enabled: offered && set.isButtonsEnabled && set.hasSide
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        SideButton {
            objectName: "PointButton"
            shownIn: set.pointStates
            text: Texts.Get(set.textFile, "Point")
            command: set.pointCommand
        }
        SideButton {
            objectName: "ServeButton"
            shownIn: set.serveStates
            text: Texts.Get(set.textFile, "Serve")
            command: set.serveCommand
        }
        SideButton {
            objectName: "TimeoutButton"
            shownIn: set.timeoutStates
            text: Texts.Get(set.textFile, "Timeout")
            command: set.timeoutCommand
        }
        SideButton {
            objectName: "AceButton"
            shownIn: set.aceStates
            text: Texts.Get(set.textFile, "Ace")
            command: set.aceCommand
        }
        SideButton {
            objectName: "FaultButton"
            shownIn: set.faultStates
            text: set.faultText
            command: set.faultCommand
        }
    }
}
