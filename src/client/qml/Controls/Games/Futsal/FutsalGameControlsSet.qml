import QtQuick
import Kelvane.Client
import ".."

// One side's futsal (and handball) buttons: soccer's events and the removal, or a penalty's result
// while one is awaited; balls out and corner kicks only where the game's configuration allows them.
SoccerLikeControlsSet {
    // A FutsalGameControlsState.
    property int controlsState: FutsalGameControlsState.None
    texts: "Futsal"
    penaltyKey: "Bullit"
    hasRemovePlayer: true
    isPenaltyResult: controlsState === FutsalGameControlsState.WaitingInGamePenaltyResult
                     || controlsState === FutsalGameControlsState.WaitingAfterGamePenaltyResult
    isOutOffered: controlsState !== FutsalGameControlsState.PlayingWithoutOut
                  && controlsState !== FutsalGameControlsState.PlayingWithoutOutAndCornerKick
    isCornerKickOffered: controlsState !== FutsalGameControlsState.PlayingWithoutCornerKick
                         && controlsState !== FutsalGameControlsState.PlayingWithoutOutAndCornerKick
}
