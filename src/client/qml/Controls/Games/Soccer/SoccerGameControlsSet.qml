import QtQuick
import Kelvane.Client
import ".."

// One side's soccer buttons: the twelve events, or a penalty's result while one is awaited.
SoccerLikeControlsSet {
    // A SoccerGameControlsState.
    property int controlsState: SoccerGameControlsState.None
    // An in-game penalty is being taken: the side that does not take it records nothing.
    property bool isInGamePenalty: false
    texts: "Soccer"
    penaltyKey: "Penalty"
    isOfferingNothing: isInGamePenalty && controlsState === SoccerGameControlsState.None
    isPenaltyResult: controlsState === SoccerGameControlsState.WaitingInGamePenaltyResult
                     || controlsState === SoccerGameControlsState.WaitingAfterGamePenaltyResult
}
