import QtQuick
import Kelvane.Client
import "../Rally"

// One side's tennis buttons: the serve while this side is to serve, then for the server the point,
// the ace and the fault of that serve, and for the receiver the point. After a first fault the
// fault button reads as a double fault; it still records a fault.
RallyGameControlsSet {
    id: set
    // The game has a fault on the current serve.
    property bool isDoubleFault: false

    textFile: "Tennis"
    serveStates: [TennisGameControlsState.Serve]
    pointStates: [TennisGameControlsState.ServeResult, TennisGameControlsState.OpponentResult]
    aceStates: [TennisGameControlsState.ServeResult]
    faultStates: [TennisGameControlsState.ServeResult]
    faultText: Texts.Get("Tennis", set.isDoubleFault ? "DoubleFault" : "Fault")
}
