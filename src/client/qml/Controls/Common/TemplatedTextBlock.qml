import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A text block drawn in the application's one look for such texts; it shows its text as it is.
Label {
    textFormat: Text.PlainText
    font.pixelSize: Theme.fontSize
    elide: Text.ElideRight
}
