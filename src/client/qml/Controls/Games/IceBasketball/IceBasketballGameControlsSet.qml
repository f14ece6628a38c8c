import QtQuick
import "../Basket"

// One side's ice basketball event buttons: the basketball set with a four-point basket and without
// removals; the side in possession cannot take it again.
BasketballLikeControlsSet {
    readonly property bool isPossessionNotActive: !isPossessionActive
    hasFourPoint: true
    isPossessionLockedWhileActive: true
}
