import QtQuick
import QtQuick.Controls
import Kelvane.Client

// The text dialog's editor over its request: one box, two-way with the request's TextValue. The
// host's primary button is enabled only while the text is acceptable (ValidateText).
Item {
    id: form
    property DialogRequest request: null
    readonly property bool isPrimaryButtonEnabled: request !== null && request.ValidateText(textBox.text, request.CanBeEmpty)
    implicitHeight: textBox.height

    function load(r) {
        textBox.text = r.TextValue
    }

    function commit(r) {
        r.TextValue = textBox.text
    }

    TextField {
        id: textBox
        objectName: "dialogTextBox"
        width: parent.width
        height: Theme.controlHeight
        onTextEdited: if (form.request) form.request.TextValue = text
    }
}
