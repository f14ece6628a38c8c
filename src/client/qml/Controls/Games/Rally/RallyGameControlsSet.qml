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

    // Whether this state offers any of the set's buttons: a set that offers none (before the
    // start, in a warm-up, between games) takes no room, so that its empty half never scrolls.
    readonly property bool isOffering: [pointStates, serveStates, timeoutStates, aceStates, faultStates]
        .some(states => states.indexOf(set.controlsState) >= 0)

    // A button's place in the set, and the button in it while the state offers it. A button not
    // offered is hidden, to the eye, the pointer, the keyboard and assistive technology alike; its
    // place stays, so that the set does not jump between states.
    component SideButton: Item {
        id: place
        required property var shownIn
        property alias buttonName: button.objectName
        property alias text: button.text
        property alias command: button.command
        readonly property bool offered: shownIn.indexOf(set.controlsState) >= 0
        Layout.fillWidth: true
        // The set's size does not follow its captions: a caption that changes in play (the
        // double fault) would lay the whole page out again while it is being laid out.
        Layout.preferredWidth: 200
        Layout.preferredHeight: Theme.controlHeight + 24
        visible: shownIn.length > 0 && set.isOffering

        TextInGameButton {
            id: button
            anchors.fill: parent
            font.pixelSize: Theme.titleFontSize
            visible: place.offered
            commandParameter: set.commandParameter
            enabled: set.isButtonsEnabled && set.hasSide
        }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        SideButton {
            buttonName: "PointButton"
            shownIn: set.pointStates
            text: Texts.Get(set.textFile, "Point")
            command: set.pointCommand
        }
        SideButton {
            buttonName: "ServeButton"
            shownIn: set.serveStates
            text: Texts.Get(set.textFile, "Serve")
            command: set.serveCommand
        }
        SideButton {
            buttonName: "TimeoutButton"
            shownIn: set.timeoutStates
            text: Texts.Get(set.textFile, "Timeout")
            command: set.timeoutCommand
        }
        SideButton {
            buttonName: "AceButton"
            shownIn: set.aceStates
            text: Texts.Get(set.textFile, "Ace")
            command: set.aceCommand
        }
        SideButton {
            buttonName: "FaultButton"
            shownIn: set.faultStates
            text: set.faultText
            command: set.faultCommand
        }
    }
}
