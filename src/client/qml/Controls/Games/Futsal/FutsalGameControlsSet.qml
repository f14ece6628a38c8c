import QtQuick
import Kelvane.Client
import ".."

// One side's futsal (and handball) buttons: soccer's events and the removal, or a penalty's result
// while one is awaited; balls out and corner kicks only where the game's configuration allows them.
SoccerLikeControlsSet {
    // A FutsalGameControlsState.
    property int controlsState: FutsalGameControlsState.None
    // An in-game penalty is being taken: the side that does not take it records nothing.
    property bool isInGamePenalty: false
    // The configuration's switches. They hold in every state, not only in play, so that a button
    // the game does not count never shows and the grid keeps its rows.
    property bool isOutAllowed: true
    property bool isCornerKickAllowed: true
    texts: "Futsal"
    penaltyKey: "Bullit"
    hasRemovePlayer: true
    isOfferingNothing: isInGamePenalty && controlsState === FutsalGameControlsState.None
    isPenaltyResult: controlsState === FutsalGameControlsState.WaitingInGamePenaltyResult
                     || controlsState === FutsalGameControlsState.WaitingAfterGamePenaltyResult
    isOutOffered: isOutAllowed
    isCornerKickOffered: isCornerKickAllowed
}
