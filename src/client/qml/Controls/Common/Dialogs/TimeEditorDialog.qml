import QtQuick
import QtQuick.Controls
import Kelvane.Client

// The time editor's minutes and seconds boxes over its request, each two-way with the request's
// value. A box refuses an edit that its filter does not allow and keeps the last allowed text.
Row {
    id: form
    property DialogRequest request: null
    spacing: Theme.spacing

    function load(r) {
        minutesBox.text = r.MinutesValue
        minutesBox.accepted = r.MinutesValue
        secondsBox.text = r.SecondsValue
        secondsBox.accepted = r.SecondsValue
    }

    function commit(r) {
        r.MinutesValue = minutesBox.text
        r.SecondsValue = secondsBox.text
    }

    TextField {
        id: minutesBox
        objectName: "minutesBox"
        property string accepted
        width: 120
        height: Theme.controlHeight
        horizontalAlignment: Text.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        onTextEdited: {
            if (!form.request)
                return
            if (form.request.IsMinutesTextAllowed(text)) {
                accepted = text
                form.request.MinutesValue = text
            } else {
                text = accepted
            }
        }
    }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: ":"
        font.pixelSize: Theme.titleFontSize
    }
    TextField {
        id: secondsBox
        objectName: "secondsBox"
        property string accepted
        width: 120
        height: Theme.controlHeight
        horizontalAlignment: Text.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        onTextEdited: {
            if (!form.request)
                return
            if (form.request.IsSecondsTextAllowed(text)) {
                accepted = text
                form.request.SecondsValue = text
            } else {
                text = accepted
            }
        }
    }
}
