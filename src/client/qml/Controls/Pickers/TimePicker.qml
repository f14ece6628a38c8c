import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// A time of day as hour and minute boxes (24 hours). `seconds` (after midnight) is what is shown;
// every change the operator makes is reported through timeEdited, keeping the seconds it had.
RowLayout {
    id: picker
    property int seconds: 0
    signal timeEdited(int seconds)

    spacing: Theme.spacing / 2

    function show() {
        hourBox.value = Math.floor(seconds / 3600) % 24
        minuteBox.value = Math.floor(seconds / 60) % 60
    }

    function edited() {
        timeEdited(hourBox.value * 3600 + minuteBox.value * 60 + seconds % 60)
    }

    onSecondsChanged: show()
    Component.onCompleted: show()

    TwoDigitSpinBox {
        id: hourBox
        objectName: "HourBox"
        from: 0
        to: 23
        onValueModified: picker.edited()
    }
    Label { text: ":"; textFormat: Text.PlainText }
    TwoDigitSpinBox {
        id: minuteBox
        objectName: "MinuteBox"
        from: 0
        to: 59
        onValueModified: picker.edited()
    }
}
