import QtQuick
import Kelvane.Client
import ".."

// One side's futsal (and handball) buttons: soccer's events and the removal, or a penalty's result
// while one is awaited; balls out and corner kicks only where the game's configuration allows them.
SoccerLikeControlsSet {
    // A FutsalGameControlsState.
    property int controlsState: FutsalGameControlsState.None
    // The game's configuration, which also holds outside play, where the state says nothing of it.
    property bool isOutAllowed: true
    property bool isCornerKickAllowed: true
    texts: "Futsal"
    penaltyKey: "Bullit"
    hasRemovePlayer: true
    isPenaltyResult: controlsState === FutsalGameControlsState.WaitingInGamePenaltyResult
                     || controlsState === FutsalGameControlsState.WaitingAfterGamePenaltyResult
    isOutOffered: isOutAllowed && controlsState !== FutsalGameControlsState.PlayingWithoutOut
                  && controlsState !== FutsalGameControlsState.PlayingWithoutOutAndCornerKick
    isCornerKickOffered: isCornerKickAllowed && controlsState !== FutsalGameControlsState.PlayingWithoutCornerKick
                         && controlsState !== FutsalGameControlsState.PlayingWithoutOutAndCornerKick
}
