import QtQuick

// A rounded box of a board (a card, a bar, the clock's panel), drawn at the window's own pixels.
// A board is laid out in its design units and scaled to its window as a whole; a rounded
// rectangle scaled that way is drawn by the software renderer in pieces, its corners apart from
// the rest, and at most scales a line of what lies behind shows where the pieces meet. So the
// rectangle is drawn at the scale it is shown at, in whole pixels, as one piece; the box's
// content stands above it in the box's own units.
//   BoardBox { drawnScale: board.zoom; radius: 8; color: ...; Text { ... } }
Item {
    id: box
    // From the box's units to the window's pixels: the board's zoom, times the scale of any block
    // between the board and the box.
    property real drawnScale: 1
    property real radius: 0
    property color color: "transparent"
    property real borderWidth: 0
    property color borderColor: "transparent"

    Rectangle {
        id: surface
        readonly property real pixels: Math.max(0.01, box.drawnScale)
        objectName: box.objectName.length > 0 ? box.objectName + "Surface" : ""
        scale: 1 / pixels
        transformOrigin: Item.TopLeft
        width: Math.round(box.width * pixels)
        height: Math.round(box.height * pixels)
        radius: box.radius * pixels
        color: box.color
        border.width: box.borderWidth > 0 ? Math.max(1, Math.round(box.borderWidth * pixels)) : 0
        border.color: box.borderColor
    }
}
