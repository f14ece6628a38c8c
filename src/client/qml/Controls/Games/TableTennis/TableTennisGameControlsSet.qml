import QtQuick
import Kelvane.Client
import "../Rally"

// One side's table tennis buttons, with the tennis captions: the serve while this side serves
// (with its timeout), the timeout while the other side serves, the point during a rally.
RallyGameControlsSet {
    textFile: "Tennis"
    serveStates: [TableTennisGameControlsState.Serve]
    timeoutStates: [TableTennisGameControlsState.Serve, TableTennisGameControlsState.Timeout]
    pointStates: [TableTennisGameControlsState.Playing]
}
