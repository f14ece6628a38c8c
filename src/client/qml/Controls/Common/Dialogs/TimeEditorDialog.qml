import QtQuick
import QtQuick.Controls
import Kelvane.Client

// The time editor's minutes and seconds boxes over its request, each two-way with the request's
// value. A box refuses an edit that its filter does not allow and keeps the last allowed text; a
// time outside the period is refused below the boxes.
Column {
    id: form
    property DialogRequest request: null
    spacing: Theme.spacing

    function load(r) {
        minutesBox.show(r.MinutesValue)
        secondsBox.show(r.SecondsValue)
    }

    function commit(r) {
        r.MinutesValue = minutesBox.text
        r.SecondsValue = secondsBox.text
    }

    // One box: `allows` is the request's filter, `accept` writes an allowed text back to it.
    component TimeBox: TextField {
        property string accepted
        property var allows: text => false
        property var accept: text => {}
        function show(value) {
            text = value
            accepted = value
        }
        width: 120
        height: Theme.controlHeight
        horizontalAlignment: Text.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        onTextEdited: {
            if (!form.request)
                return
            if (allows(text)) {
                accepted = text
                accept(text)
            } else {
                text = accepted
            }
        }
    }

    Row {
        spacing: Theme.spacing
        TimeBox {
            id: minutesBox
            objectName: "minutesBox"
            allows: text => form.request.IsMinutesTextAllowed(text)
            accept: text => form.request.MinutesValue = text
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: ":"
            font.pixelSize: Theme.titleFontSize
        }
        TimeBox {
            id: secondsBox
            objectName: "secondsBox"
            allows: text => form.request.IsSecondsTextAllowed(text)
            accept: text => form.request.SecondsValue = text
        }
    }

    Label {
        objectName: "timeError"
        visible: text.length > 0
        text: form.request ? form.request.TimeError : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.errorColor
    }
}
