import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// The fields of the league dialog over the request's copy of the league; as the team dialog.
ColumnLayout {
    id: form
    property DialogRequest request: null
    spacing: Theme.spacing / 2

    function load(r) {
        rootText.text = r.League.Name
        additionalNameText.text = r.League.NameEN
    }

    function commit(r) {
        r.League.Name = rootText.text
        r.League.NameEN = additionalNameText.text
    }

    Label {
        text: Texts.Popup("LeagueDetails_Name")
        textFormat: Text.PlainText
    }
    TextField {
        id: rootText
        objectName: "RootText"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.controlHeight
        onTextEdited: if (form.request) form.request.League.Name = text
    }

    Label {
        text: Texts.Popup("LeagueDetails_AdditionalName")
        textFormat: Text.PlainText
    }
    TextField {
        id: additionalNameText
        objectName: "AdditionalNameText"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.controlHeight
        onTextEdited: if (form.request) form.request.League.NameEN = text
    }
}
