import QtQuick
import Kelvane.Client
import "../Rally"

// One side's badminton buttons: the first serve of the game from either side, then the serve while
// this side serves (with its timeout), the timeout while the other side serves, the point during a
// rally.
RallyGameControlsSet {
    textFile: "Badminton"
    serveStates: [BadmintonGameControlsState.Serve, BadmintonGameControlsState.WaitingForFirstServe]
    timeoutStates: [BadmintonGameControlsState.Serve, BadmintonGameControlsState.WaitingForServe]
    pointStates: [BadmintonGameControlsState.Playing]
}
