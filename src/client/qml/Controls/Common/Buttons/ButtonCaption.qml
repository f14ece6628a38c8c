import QtQuick
import QtQuick.Controls
import Kelvane.Client

// The caption of a button names an action and is read whole: it breaks between words only, on two
// lines at most, and is drawn smaller where a word or the two lines do not fit ("Possession" is
// never "Possessio / n", "Shot" and "Shot on target" stay apart). Every button with a caption uses it.
Label {
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    maximumLineCount: 2
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.fontSize - 8
}
