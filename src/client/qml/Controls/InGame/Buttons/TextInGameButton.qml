import QtQuick

// An event button with a caption (the inherited text).
BaseInGameButton {
}
