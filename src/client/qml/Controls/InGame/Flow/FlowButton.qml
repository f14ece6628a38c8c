import QtQml

// One game-flow button of a page, as data: the page shows it while the active rule names its key.
// A locked button is disabled while the one-second lock after a press holds.
QtObject {
    // "StartGame": the button's object name is key + "ActionButton".
    property string key
    property string text
    property QtObject command: null
    property bool locked: false
}
