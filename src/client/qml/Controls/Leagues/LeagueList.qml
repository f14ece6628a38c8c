import QtQuick
import QtQuick.Controls
import Kelvane.Client

// The leagues of a championship, one row per LeagueListItemData; each row carries its own mode
// and commands.
Item {
    id: root
    property var leagues: null
    readonly property int count: list.count

    implicitHeight: list.contentHeight

    ListView {
        id: list
        objectName: "leagueList"
        anchors.fill: parent
        clip: true
        spacing: 6
        model: root.leagues
        interactive: contentHeight > height

        delegate: LeagueListItem {
            required property var model
            readonly property QtObject rowData: model.item
            objectName: "leagueRow"
            width: ListView.view.width
            league: rowData ? rowData.League : null
            editCommand: rowData ? rowData.EditCommand : null
            deleteCommand: rowData ? rowData.DeleteCommand : null
            isEdit: rowData ? rowData.IsEdit : false
        }
    }
}
