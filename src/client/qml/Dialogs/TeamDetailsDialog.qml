import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// The fields of the team dialog over the request's copy of the team. Each keystroke and choice
// goes into the copy at once, so the confirm button follows; the host reads the boxes again when
// it closes the dialog.
ColumnLayout {
    id: form
    property DialogRequest request: null
    spacing: Theme.spacing / 2
    // Enter on the closed sport box: the dialog's primary button, as from the other fields.
    signal confirmRequested()

    function load(r) {
        nameBox.text = r.Team.Name
        shortNameBox.text = r.Team.ShortName
        // Model first: a new model would reset the choice.
        sportBox.model = r.AvailableSport
        sportBox.currentIndex = r.SelectedSportIndex
    }

    function commit(r) {
        r.Team.Name = nameBox.text
        r.Team.ShortName = shortNameBox.text
    }

    Label {
        text: Texts.Popup("TeamDetails_Name")
        textFormat: Text.PlainText
    }
    TextField {
        id: nameBox
        objectName: "NameBox"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.controlHeight
        placeholderText: Texts.Popup("TeamDetails_NamePlaceholder")
        onTextEdited: if (form.request) form.request.Team.Name = text
    }

    Label {
        text: Texts.Popup("TeamDetails_DisplayName")
        textFormat: Text.PlainText
    }
    TextField {
        id: shortNameBox
        objectName: "ShortNameBox"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.controlHeight
        onTextEdited: if (form.request) form.request.Team.ShortName = text

        // The hint repeats the typed name, so it is drawn here as plain text rather than by the
        // style's placeholder, which would read markup in it.
        Label {
            objectName: "ShortNamePlaceholder"
            anchors.fill: parent
            leftPadding: shortNameBox.leftPadding
            rightPadding: shortNameBox.rightPadding
            verticalAlignment: Text.AlignVCenter
            visible: shortNameBox.length === 0 && !shortNameBox.preeditText
            text: form.request ? form.request.ShortNamePlaceholder : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: shortNameBox.font
            color: shortNameBox.placeholderTextColor
        }
    }

    Label {
        text: Texts.Popup("TeamDetails_Sport")
        textFormat: Text.PlainText
    }
    ComboBox {
        id: sportBox
        objectName: "SportBox"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.controlHeight
        textRole: "Name"
        enabled: form.request !== null && form.request.CanSelectSport
        displayText: currentIndex < 0 ? Texts.Popup("TeamDetails_SportPlaceholder") : currentText
        onActivated: index => { if (form.request) form.request.SelectedSportIndex = index }
        // The box keeps Enter while its list is open, to take the highlighted sport.
        Keys.onReturnPressed: event => { if (popup.visible) event.accepted = false; else form.confirmRequested() }
        Keys.onEnterPressed: event => { if (popup.visible) event.accepted = false; else form.confirmRequested() }
    }
}
