import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// Shows DialogService's current dialog. Only the primary button confirms; the other button,
// Escape and a click outside close it unconfirmed. Edited fields are read when a button is pressed.
// The team and league dialogs edit the request's copy of the record, never the record itself.
Item {
    id: host
    readonly property DialogRequest request: DialogService.Current

    onRequestChanged: follow()
    // Built on first use, the host may come after its first request.
    Component.onCompleted: if (request) follow()

    function follow() {
        if (request) {
            // Each dialog starts from its own values, whatever the previous one left in the boxes.
            textBox.text = request.TextValue
            minutesBox.text = request.MinutesValue
            minutesBox.accepted = request.MinutesValue
            secondsBox.text = request.SecondsValue
            secondsBox.accepted = request.SecondsValue
            colorBox.text = request.Color
            if (request.DialogKind === DialogRequest.TeamDetails)
                teamForm.load(request)
            else if (request.DialogKind === DialogRequest.LeagueDetails)
                leagueForm.load(request)
            if (!dialog.opened)
                dialog.open()
        } else {
            dialog.close()
        }
    }

    ColorAlphaFormatter {
        id: colorFormatter
    }

    function take(result) {
        const r = host.request
        if (!r)
            return
        if (r.DialogKind === DialogRequest.Text)
            r.TextValue = textBox.text
        else if (r.DialogKind === DialogRequest.TimeEditor) {
            r.MinutesValue = minutesBox.text
            r.SecondsValue = secondsBox.text
        } else if (r.DialogKind === DialogRequest.Color && colorFormatter.IsColorText(colorBox.text))
            r.Color = colorFormatter.ConvertBack(colorFormatter.Convert(colorBox.text))
        else if (r.DialogKind === DialogRequest.TeamDetails)
            teamForm.commit(r)
        else if (r.DialogKind === DialogRequest.LeagueDetails)
            leagueForm.commit(r)
        r.Close(result)
    }

    Dialog {
        id: dialog
        objectName: "dialog"
        modal: true
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        title: host.request ? host.request.Title : ""

        onClosed: if (host.request && host.request.IsOpen) host.take(DialogRequest.None)

        // One block per kind of dialog, only the request's own shown. Stacked by a positioner: a
        // block that a new request shows or hides never re-enters a layout that is being laid out
        // (nested layouts would give up on it, "Polish loop detected", and leave blocks on top of
        // each other). Each block lays out its own insides.
        contentItem: Column {
            spacing: Theme.spacing

            Label {
                objectName: "dialogContent"
                width: parent.width
                visible: text.length > 0
                text: host.request ? host.request.Content : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }

            Label {
                width: parent.width
                visible: host.request !== null && host.request.DialogKind !== DialogRequest.Message && text.length > 0
                text: host.request ? host.request.Header : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }

            TextField {
                id: textBox
                objectName: "dialogTextBox"
                width: parent.width
                height: Theme.controlHeight
                visible: host.request !== null && host.request.DialogKind === DialogRequest.Text
                onTextEdited: if (host.request) host.request.TextValue = text
            }

            RowLayout {
                visible: host.request !== null && host.request.DialogKind === DialogRequest.TimeEditor
                spacing: Theme.spacing
                TextField {
                    id: minutesBox
                    objectName: "minutesBox"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: Theme.controlHeight
                    horizontalAlignment: Text.AlignHCenter
                    inputMethodHints: Qt.ImhDigitsOnly
                    property string accepted
                    onTextEdited: {
                        if (host.request.IsMinutesTextAllowed(text)) accepted = text
                        else text = accepted
                    }
                }
                Label { text: ":"; font.pixelSize: Theme.titleFontSize }
                TextField {
                    id: secondsBox
                    objectName: "secondsBox"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: Theme.controlHeight
                    horizontalAlignment: Text.AlignHCenter
                    inputMethodHints: Qt.ImhDigitsOnly
                    property string accepted
                    onTextEdited: {
                        if (host.request.IsSecondsTextAllowed(text)) accepted = text
                        else text = accepted
                    }
                }
            }

            TeamDetailsDialog {
                id: teamForm
                width: parent.width
                visible: request !== null
                request: host.request !== null && host.request.DialogKind === DialogRequest.TeamDetails ? host.request : null
            }

            LeagueDetailsDialog {
                id: leagueForm
                width: parent.width
                visible: request !== null
                request: host.request !== null && host.request.DialogKind === DialogRequest.LeagueDetails ? host.request : null
            }

            ColumnLayout {
                width: parent.width
                visible: host.request !== null && host.request.DialogKind === DialogRequest.Color
                spacing: Theme.spacing
                GridLayout {
                    columns: 8
                    columnSpacing: 8
                    rowSpacing: 8
                    Repeater {
                        model: ["#FFFFFF", "#000000", "#FF0000", "#00A000", "#0050FF", "#FFF000", "#FF8000", "#800080",
                                "#00C0C0", "#FF69B4", "#8B4513", "#808080", "#002060", "#600000", "#006020", "#C0C0C0"]
                        delegate: Rectangle {
                            required property string modelData
                            width: Theme.controlHeight
                            height: Theme.controlHeight
                            radius: 6
                            color: modelData
                            border.width: colorBox.text.toUpperCase() === modelData ? 4 : 1
                            border.color: colorBox.text.toUpperCase() === modelData ? "#FFC107" : "#90A4AE"
                            TapHandler { onTapped: colorBox.text = parent.modelData }
                        }
                    }
                }
                RowLayout {
                    spacing: Theme.spacing
                    Rectangle {
                        width: Theme.controlHeight
                        height: Theme.controlHeight
                        radius: 6
                        color: colorFormatter.Convert(colorBox.text)
                        border.width: 1
                        border.color: "#90A4AE"
                    }
                    TextField {
                        id: colorBox
                        objectName: "colorBox"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.controlHeight
                        onTextChanged: if (host.request && colorFormatter.IsColorText(text)) host.request.Color = colorFormatter.ConvertBack(colorFormatter.Convert(text))
                    }
                }
            }
        }

        footer: RowLayout {
            spacing: Theme.spacing
            Item { Layout.fillWidth: true }
            Button {
                objectName: "primaryButton"
                visible: host.request !== null && host.request.PrimaryButtonText.length > 0
                text: host.request ? host.request.PrimaryButtonText : ""
                enabled: host.request !== null && (host.request.DialogKind === DialogRequest.Text
                         ? host.request.ValidateText(textBox.text, host.request.CanBeEmpty)
                         : host.request.IsPrimaryButtonEnabled)
                implicitHeight: Theme.controlHeight
                highlighted: true
                onClicked: host.take(DialogRequest.Primary)
            }
            Button {
                objectName: "secondaryButton"
                visible: host.request !== null && host.request.SecondaryButtonText.length > 0
                text: host.request ? host.request.SecondaryButtonText : ""
                implicitHeight: Theme.controlHeight
                onClicked: host.take(DialogRequest.Secondary)
            }
            Button {
                objectName: "closeButton"
                visible: host.request !== null && host.request.CloseButtonText.length > 0
                text: host.request ? host.request.CloseButtonText : ""
                implicitHeight: Theme.controlHeight
                onClicked: host.take(DialogRequest.None)
            }
            Item { implicitWidth: Theme.spacing }
        }
    }
}
