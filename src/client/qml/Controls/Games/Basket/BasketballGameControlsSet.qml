import QtQuick

// One side's basketball event buttons: baskets, fouls and the rest while the game runs, the
// decision on a foul the side committed, the free throws awarded against the other side's foul,
// the throws' results while the side shoots, the way back into play after the throws; removals
// where the game allows them, the one-point basket where the rule set has it.
BasketballLikeControlsSet {
}
