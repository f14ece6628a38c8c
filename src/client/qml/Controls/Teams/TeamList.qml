import QtQuick
import QtQuick.Controls
import Kelvane.Client
import ".."

// A list of team rows (TeamListItemData), each shown in its own look with its own commands.
// selectedTeam goes both ways: a press on a row sets it, and a host that sets it moves the
// selection; a host keeps it two-way with a Binding on selectedTeam and a write-back in
// onSelectedTeamChanged. A selected row that leaves the list leaves no selection behind.
Item {
    id: root
    property var teams: null
    property int selectionMode: ClientEnums.ListViewSelectionMode.Single
    property QtObject selectedTeam: null
    // Offered to hosts; the list reads none of them, since every row carries its own look and commands.
    property int itemsState: ClientEnums.TeamListItemState.Name
    property QtObject addTeamCommand: null
    property QtObject removeTeamCommand: null
    readonly property int count: list.count

    // Enter or Space on the selected row, from the keyboard (a list that selects only).
    signal openRequested(QtObject row)

    implicitHeight: list.contentHeight

    function holds(row) {
        if (!row || !teams || teams.Get === undefined)
            return false
        for (let i = 0; i < teams.Count; ++i) {
            if (teams.Get(i) === row)
                return true
        }
        return false
    }

    function dropLostSelection() {
        if (selectedTeam && !holds(selectedTeam))
            selectedTeam = null
    }

    onTeamsChanged: dropLostSelection()
    // The rows of this list only report one selected row: the modes for several rows select the
    // pressed row alone, as Single does.
    onSelectionModeChanged: {
        if (selectionMode === ClientEnums.ListViewSelectionMode.None)
            selectedTeam = null
    }

    Connections {
        target: root.teams
        ignoreUnknownSignals: true
        function onModelReset() { root.dropLostSelection() }
        function onRowsRemoved() { root.dropLostSelection() }
    }

    // From the keyboard the arrows choose a row and Enter or Space opens it.
    KeyboardListView {
        id: list
        objectName: "teamList"
        keyboardEnabled: root.selectionMode !== ClientEnums.ListViewSelectionMode.None
        selected: root.selectedTeam
        onSelectRequested: record => root.selectedTeam = record
        onOpenRequested: record => root.openRequested(record)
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
            highlighted: rowData !== null && rowData === root.selectedTeam
            // The list itself holds the focus: a row's "+" or "−" with the focus rings itself alone.
            keyboardCurrent: ListView.isCurrentItem && list.activeFocus && Window.activeFocusItem === list

            TapHandler {
                enabled: root.selectionMode !== ClientEnums.ListViewSelectionMode.None
                onTapped: root.selectedTeam = row.rowData
            }
        }
    }
}
