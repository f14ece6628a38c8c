import QtQuick
import QtQuick.Controls
import Kelvane.Client

// The leagues of a championship, one row per LeagueListItemData; each row carries its own mode
// and commands. A press on a row selects it (unless selection is off); a host that sets
// selectedLeague moves the selection.
Item {
    id: root
    property var leagues: null
    property int selectionMode: ClientEnums.ListViewSelectionMode.Single
    // The selected row (a LeagueListItemData), or null.
    property QtObject selectedLeague: null
    // For the host's use; the rows' buttons run the commands of their own rows.
    property QtObject editLeagueCommand: null
    property QtObject deleteLeagueCommand: null
    readonly property int count: list.count

    implicitHeight: list.contentHeight

    onSelectionModeChanged: if (selectionMode === ClientEnums.ListViewSelectionMode.None) selectedLeague = null

    ListView {
        id: list
        objectName: "leagueList"
        anchors.fill: parent
        clip: true
        spacing: 6
        model: root.leagues
        interactive: contentHeight > height

        delegate: LeagueListItem {
            id: row
            required property var model
            readonly property QtObject rowData: model.item
            objectName: "leagueRow"
            width: ListView.view.width
            league: rowData ? rowData.League : null
            editCommand: rowData ? rowData.EditCommand : null
            deleteCommand: rowData ? rowData.DeleteCommand : null
            isEdit: rowData ? rowData.IsEdit : false
            highlighted: rowData !== null && rowData === root.selectedLeague

            TapHandler {
                enabled: root.selectionMode !== ClientEnums.ListViewSelectionMode.None
                onTapped: root.selectedLeague = row.rowData
            }
        }
    }
}
