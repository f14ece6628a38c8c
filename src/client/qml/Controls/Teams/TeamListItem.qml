import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import KelvaneStyle as KelvaneStyle
import "../Common/Buttons"

// One team in a list, in one of four looks: every detail, the name only, offered for adding, or
// removable. The add and remove buttons pass the team itself to their commands.
Item {
    id: root
    property QtObject team: null
    property QtObject addTeamCommand: null
    property QtObject removeTeamCommand: null
    // The row's look (a TeamListItemState); it drives Item's own `state`, hence the name.
    property int itemState: ClientEnums.TeamListItemState.Name
    property bool highlighted: false
    // The row the keyboard is on, in a list that has the focus.
    property bool keyboardCurrent: false

    implicitHeight: Math.max(Theme.controlHeight, layout.implicitHeight) + 12
    state: itemState === ClientEnums.TeamListItemState.Add ? "StateAdd"
         : itemState === ClientEnums.TeamListItemState.Remove ? "StateRemove"
         : itemState === ClientEnums.TeamListItemState.Name ? "StateName" : "StateFull"

    states: [
        State { name: "StateFull" },
        State { name: "StateName"; PropertyChanges { target: details; visible: false } },
        State { name: "StateAdd"; PropertyChanges { target: details; visible: false } PropertyChanges { target: addButton; visible: true } },
        State { name: "StateRemove"; PropertyChanges { target: details; visible: false } PropertyChanges { target: removeButton; visible: true } }
    ]

    IDFormatter { id: idFormat }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.highlighted ? "#546E7A" : Theme.cardColor
        KelvaneStyle.FocusRing {
            anchors.fill: parent
            radius: parent.radius
            shown: root.keyboardCurrent
        }
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 6
        spacing: Theme.spacing

        RowLayout {
            id: details
            spacing: Theme.spacing
            Label {
                objectName: "teamId"
                text: root.team ? idFormat.Convert(root.team.ID) : ""
                textFormat: Text.PlainText
                Layout.preferredWidth: 80
            }
            Label {
                objectName: "teamSport"
                text: root.team && root.team.Sport ? root.team.Sport.Name : ""
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
                Layout.preferredWidth: 200
                elide: Text.ElideRight
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Label {
                objectName: "teamDisplayName"
                text: root.team ? root.team.DisplayName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                objectName: "teamAdditionalName"
                visible: text.length > 0
                text: root.team ? root.team.AdditionalName : ""
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
                font.pixelSize: Theme.smallFontSize
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        IconButton {
            id: addButton
            objectName: "AddButton"
            visible: false
            glyph: "+"
            tooltip: Texts.App("Teams_AddToChampionship")
            flat: true
            command: root.addTeamCommand
            commandParameter: root.team
        }
        IconButton {
            id: removeButton
            objectName: "RemoveButton"
            visible: false
            glyph: "\u2212"
            tooltip: Texts.App("Teams_RemoveFromChampionship")
            flat: true
            command: root.removeTeamCommand
            commandParameter: root.team
        }
    }
}
