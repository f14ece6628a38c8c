import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A side's players on the court as seven lamps: lamp N is lit while N or more players are on the
// court, unless the panel is told to leave the lamps alone. Its look is the row of lamps; a panel
// built on it may lay the lamps out with more around them (lamp is one lamp, for the lamps' row).
Control {
    id: panel
    property int playersInGame: 0
    property bool useCustomCalculation: false
    property bool isFirstPlayerInGame: false
    property bool isSecondPlayerInGame: false
    property bool isThirdPlayerInGame: false
    property bool isFourthPlayerInGame: false
    property bool isFifthPlayerInGame: false
    property bool isSixthPlayerInGame: false
    property bool isSeventhPlayerInGame: false

    // The flag of lamp n (0 to 6). A binding that calls it depends on that one flag alone.
    function flagOf(n) {
        switch (n) {
        case 0: return isFirstPlayerInGame
        case 1: return isSecondPlayerInGame
        case 2: return isThirdPlayerInGame
        case 3: return isFourthPlayerInGame
        case 4: return isFifthPlayerInGame
        case 5: return isSixthPlayerInGame
        case 6: return isSeventhPlayerInGame
        }
        return false
    }
    // One lamp of the row of seven (a Repeater over 7): only its own flag is followed, so that a
    // change of the count relights the lamps without making them again, and a flag that changes
    // wakes its own lamp only.
    readonly property Component lamp: InGamePlayersPanelItem {
        required property int index
        objectName: "Lamp" + (index + 1)
        isActive: panel.flagOf(index)
        text: String(index + 1)
    }

    function updateState() {
        if (useCustomCalculation)
            return
        isFirstPlayerInGame = playersInGame >= 1
        isSecondPlayerInGame = playersInGame >= 2
        isThirdPlayerInGame = playersInGame >= 3
        isFourthPlayerInGame = playersInGame >= 4
        isFifthPlayerInGame = playersInGame >= 5
        isSixthPlayerInGame = playersInGame >= 6
        isSeventhPlayerInGame = playersInGame >= 7
    }
    onPlayersInGameChanged: updateState()
    Component.onCompleted: updateState()

    padding: 0

    contentItem: Row {
        spacing: 6
        Repeater {
            model: 7
            delegate: panel.lamp
        }
    }
}
