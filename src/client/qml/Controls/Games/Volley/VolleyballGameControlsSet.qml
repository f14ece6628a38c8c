import QtQuick
import Kelvane.Client
import "../Rally"

// One side's volleyball buttons: the serve while this side serves (with its timeout), the timeout
// while the other side serves, the point during a rally.
RallyGameControlsSet {
    textFile: "Volley"
    serveStates: [VolleyballGameControlsState.Serve]
    timeoutStates: [VolleyballGameControlsState.Serve, VolleyballGameControlsState.WaitingForServe]
    pointStates: [VolleyballGameControlsState.Playing]
}
