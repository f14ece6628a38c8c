import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../Controls"
import "../Controls/Common/Dialogs"

// Shows DialogService's current dialog. Only the primary button confirms; the other button,
// Escape and a click outside close it unconfirmed. Edited fields are read when a button is pressed.
// The team and league dialogs edit the request's copy of the record, never the record itself.
// From the keyboard: the dialog opens with its first field in focus (or its primary button, or the
// only one it has), Enter anywhere in it does what that button does, Enter on a button presses
// that button, and Escape closes it unconfirmed.
Item {
    id: host
    readonly property DialogRequest request: DialogService.Current

    // A dialog's button; Enter presses it as Space does (the style's buttons all take both).
    component DialogButton: Button {
        property int result: DialogRequest.None
        implicitHeight: Theme.controlHeight
        onClicked: host.take(result)
    }

    onRequestChanged: follow()
    // Built on first use, the host may come after its first request.
    Component.onCompleted: if (request) follow()

    function follow() {
        if (request) {
            // Each dialog starts from its own values, whatever the previous one left in the boxes.
            const form = formFor(request.DialogKind)
            if (form)
                form.load(request)
            if (!dialog.opened)
                dialog.open()
            else
                focusFirst()
        } else {
            dialog.close()
        }
    }

    // The block that edits a kind of dialog's fields; none for the message and confirmations.
    function formFor(kind) {
        switch (kind) {
        case DialogRequest.Text: return textForm
        case DialogRequest.TimeEditor: return timeForm
        case DialogRequest.Color: return colorForm
        case DialogRequest.TeamDetails: return teamForm
        case DialogRequest.LeagueDetails: return leagueForm
        }
        return null
    }

    // The button Enter presses: the primary one, or the only one a message has.
    function defaultButton() {
        if (primaryButton.visible)
            return primaryButton
        return closeButton.visible ? closeButton : secondaryButton.visible ? secondaryButton : null
    }

    // Enter, from anywhere in the dialog but a button: nothing while the primary button is disabled.
    function confirm() {
        const button = defaultButton()
        if (button && button.enabled)
            host.take(button.result)
    }

    function focusFirst() {
        const form = host.request ? formFor(host.request.DialogKind) : null
        if (form) {
            // The form's first control that the keyboard reaches.
            const first = form.nextItemInFocusChain(true)
            let inside = first
            while (inside && inside !== form)
                inside = inside.parent
            if (first && inside === form) {
                first.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
        const button = defaultButton()
        if (button && button.enabled)
            button.forceActiveFocus(Qt.TabFocusReason)
    }

    function take(result) {
        const r = host.request
        if (!r)
            return
        const form = formFor(r.DialogKind)
        if (form)
            form.commit(r)
        r.Close(result)
    }

    // A dialog the keyboard opened gives the focus back, ringed, to the control that opened it.
    FocusReturn {
        popup: dialog
    }

    Dialog {
        id: dialog
        objectName: "dialog"
        modal: true
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // The dialog takes the keyboard from the page while it is open.
        focus: true
        title: host.request ? host.request.Title : ""

        onOpened: host.focusFirst()
        onClosed: if (host.request && host.request.IsOpen) host.take(DialogRequest.None)

        // One block per kind of dialog, only the request's own shown. Stacked by a positioner: a
        // block that a new request shows or hides never re-enters a layout that is being laid out
        // (nested layouts would give up on it, "Polish loop detected", and leave blocks on top of
        // each other). Each block lays out its own insides.
        contentItem: Column {
            spacing: Theme.spacing
            // A field passes Enter on (a text box takes no line breaks): it confirms the dialog.
            Keys.onReturnPressed: host.confirm()
            Keys.onEnterPressed: host.confirm()

            Label {
                objectName: "dialogContent"
                width: parent.width
                visible: text.length > 0
                text: host.request ? host.request.Content : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }

            // The time editor's header is its title, shown by the dialog itself.
            Label {
                width: parent.width
                visible: host.request !== null && host.request.DialogKind !== DialogRequest.Message
                         && host.request.DialogKind !== DialogRequest.TimeEditor && text.length > 0
                text: host.request ? host.request.Header : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }

            TextDialog {
                id: textForm
                width: parent.width
                visible: request !== null
                request: host.request !== null && host.request.DialogKind === DialogRequest.Text ? host.request : null
            }

            TimeEditorDialog {
                id: timeForm
                visible: request !== null
                request: host.request !== null && host.request.DialogKind === DialogRequest.TimeEditor ? host.request : null
            }

            TeamDetailsDialog {
                id: teamForm
                width: parent.width
                visible: request !== null
                request: host.request !== null && host.request.DialogKind === DialogRequest.TeamDetails ? host.request : null
                onConfirmRequested: host.confirm()
            }

            LeagueDetailsDialog {
                id: leagueForm
                width: parent.width
                visible: request !== null
                request: host.request !== null && host.request.DialogKind === DialogRequest.LeagueDetails ? host.request : null
            }

            ColorDialog {
                id: colorForm
                width: parent.width
                visible: request !== null
                request: host.request !== null && host.request.DialogKind === DialogRequest.Color ? host.request : null
            }
        }

        footer: RowLayout {
            spacing: Theme.spacing
            Item { Layout.fillWidth: true }
            DialogButton {
                id: primaryButton
                objectName: "primaryButton"
                result: DialogRequest.Primary
                visible: host.request !== null && host.request.PrimaryButtonText.length > 0
                text: host.request ? host.request.PrimaryButtonText : ""
                enabled: host.request !== null && (host.request.DialogKind === DialogRequest.Text
                         ? textForm.isPrimaryButtonEnabled
                         : host.request.DialogKind === DialogRequest.Color
                         ? colorForm.isPrimaryButtonEnabled : host.request.IsPrimaryButtonEnabled)
                highlighted: true
            }
            DialogButton {
                id: secondaryButton
                objectName: "secondaryButton"
                result: DialogRequest.Secondary
                visible: host.request !== null && host.request.SecondaryButtonText.length > 0
                text: host.request ? host.request.SecondaryButtonText : ""
            }
            DialogButton {
                id: closeButton
                objectName: "closeButton"
                result: DialogRequest.None
                visible: host.request !== null && host.request.CloseButtonText.length > 0
                text: host.request ? host.request.CloseButtonText : ""
            }
            Item { implicitWidth: Theme.spacing }
        }
    }
}
