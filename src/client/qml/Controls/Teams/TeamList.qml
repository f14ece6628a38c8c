import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A list of team rows (TeamListItemData). A press on a row asks for its selection through
// selectionRequested; the host keeps the selection and hands it back as selectedTeam.
Item {
    id: root
    property var teams: null
    property bool selectable: true
    property QtObject selectedTeam: null
    readonly property int count: list.count
    signal selectionRequested(QtObject row)

    implicitHeight: list.contentHeight

    ListView {
        id: list
        objectName: "teamList"
        anchors.fill: parent
        clip: true
        spacing: 6
        model: root.teams
        interactive: contentHeight > height
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: TeamListItem {
            id: row
            required property var model
            readonly property QtObject rowData: model.item
            objectName: "teamRow"
            width: ListView.view.width - 12
            team: rowData ? rowData.Team : null
            addTeamCommand: rowData ? rowData.AddTeamCommand : null
            removeTeamCommand: rowData ? rowData.RemoveTeamCommand : null
            itemState: rowData ? rowData.State : ClientEnums.TeamListItemState.Name
            highlighted: root.selectable && rowData !== null && rowData === root.selectedTeam

            TapHandler {
                enabled: root.selectable
                onTapped: root.selectionRequested(row.rowData)
            }
        }
    }
}
