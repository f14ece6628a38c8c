import QtQuick
import QtQuick.Controls
import Kelvane.Client

// The caption of a button names an action and is read whole: it breaks between words only, and is
// drawn smaller where a word or the lines do not fit the button ("Possession" is never
// "Possessio / n", "Shot" and "Shot on target" stay apart). Every button with a caption uses it.
// The button's height bounds the lines: a line limit on top of fitting leaves Qt reporting every
// caption cut and shrinking none.
Label {
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.fontSize - 8
}
