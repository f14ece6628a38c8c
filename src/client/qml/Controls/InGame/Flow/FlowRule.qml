import QtQml

// One situation of the game on a page: the first rule whose `when` holds is active; it shows the
// flow buttons it names and says whether the sides record now, whether the shoot-out shows and
// whether the sides' event buttons show at all.
QtObject {
    // The situation's name, as tests and logs read it.
    property string name
    property bool when: false
    property var show: []
    property bool sidesEnabled: true
    property bool shootout: false
    property bool eventsShown: true
}
