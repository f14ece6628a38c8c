import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// A list of live game records, each row as plain texts: both sides and scores, the additional
// information, the status, the operator, the game's number, the sport and the championship, on a
// background that tells an active game. The host gives the records as the model and handles the
// selection as with any list; the row follows its record's changes, except the background, which
// keeps what it was when the row was made.
ListView {
    id: list
    objectName: "GamesListView"
    clip: true
    spacing: 4
    currentIndex: -1
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    BoolToBrushConverter {
        id: activeBrush
        Component.onCompleted: { activeBrush.ActiveBrush = "#2E7D32"; activeBrush.InactiveBrush = "#37474F" }
    }

    delegate: ItemDelegate {
        id: row
        required property var modelData
        required property int index
        readonly property QtObject game: modelData
        objectName: "GamesListViewRow"
        width: ListView.view.width
        highlighted: ListView.isCurrentItem
        onClicked: list.currentIndex = index
        padding: Theme.spacing

        // Read once: the row does not follow a later change of the active flag.
        Component.onCompleted: rowBackground.color = activeBrush.Convert(game ? game.IsActive : false)

        background: Rectangle {
            id: rowBackground
            objectName: "RowBackground"
            radius: 6
            // The ring only where the keyboard is; the chosen row has a white bar on its left edge.
            border.width: row.visualFocus ? 4 : 0
            border.color: "#FFC107"
            SelectionBar { visible: row.highlighted }
        }

        contentItem: GridLayout {
            columns: 5
            columnSpacing: Theme.spacing
            rowSpacing: 2
            component Cell: Label {
                textFormat: Text.PlainText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Cell { objectName: "HomeTeam"; text: row.game ? (row.game.OpponentHome || "") : ""; font.bold: true }
            Cell { objectName: "AwayTeam"; text: row.game ? (row.game.OpponentAway || "") : ""; font.bold: true }
            Cell { objectName: "HomeScore"; text: row.game ? (row.game.ScoreHome || "") : "" }
            Cell { objectName: "AwayScore"; text: row.game ? (row.game.ScoreAway || "") : "" }
            Cell { objectName: "AdditionalInfo"; text: row.game ? (row.game.AdditionalInfo || "") : "" }
            Cell { text: Texts.App("GamesListItem_Status"); color: Theme.mutedTextColor }
            Cell {
                objectName: "Status"
                // A value the list has no name for shows its number.
                text: row.game ? (row.game.Status >= 0 && row.game.Status <= 4 ? Texts.GameStatusName(row.game.Status)
                                                                               : String(row.game.Status)) : ""
            }
            Cell { text: Texts.App("GamesListItem_Operator"); color: Theme.mutedTextColor }
            Cell { objectName: "OperatorID"; text: row.game ? String(row.game.OperatorID) : "" }
            Cell { objectName: "OperatorName"; text: row.game ? (row.game.OperatorName || "") : "" }
            Cell { objectName: "GameID"; text: row.game ? String(row.game.ID) : "" }
            Cell { objectName: "Sport"; text: row.game && row.game.Sport ? (row.game.Sport.Name || "") : "" }
            Cell { objectName: "ChampionshipName"; text: row.game ? (row.game.ChampionshipName || "") : "" }
        }
    }
}
