import QtQuick
import Kelvane.Client
import ".."

// One side's soccer buttons: the twelve events, or a penalty's result while one is awaited.
SoccerLikeControlsSet {
    // A SoccerGameControlsState.
    property int controlsState: SoccerGameControlsState.None
    texts: "Soccer"
    penaltyKey: "Penalty"
    isPenaltyResult: controlsState === SoccerGameControlsState.WaitingInGamePenaltyResult
                     || controlsState === SoccerGameControlsState.WaitingAfterGamePenaltyResult
}
