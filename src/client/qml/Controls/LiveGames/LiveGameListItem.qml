import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// One live game at a glance: number, both sides with colours and scores, sport, championship,
// league, status and operator. Pressed to take the game over.
Button {
    id: entry
    property QtObject game: null

    readonly property QtObject config: game ? game.Config : null
    readonly property string homeColor: config ? config.TeamColorHome : "#FFF"
    readonly property string awayColor: config ? config.TeamColorAway : "#FFF"

    IDFormatter { id: idFormat }
    PointFormatter { id: pointFormat }
    // A row read out as its number, the sides and the score, so that assistive tools and keyboard
    // users can tell the games apart.
    Accessible.role: Accessible.Button
    Accessible.name: game ? [idFormat.Convert(game.ID), game.OpponentHome, (game.ScoreHome ?? "") + ":" + (game.ScoreAway ?? ""),
                             game.OpponentAway].join(" ") : ""
    implicitHeight: layout.implicitHeight + 2 * Theme.spacing
    padding: Theme.spacing

    background: Rectangle {
        radius: 10
        color: entry.game && entry.game.IsActive ? "#2E7D32" : Theme.cardColor
        // Pressed, or where the keyboard is.
        border.width: entry.down || entry.visualFocus ? 3 : 0
        border.color: "#FFC107"
    }

    contentItem: ColumnLayout {
        id: layout
        spacing: 8

        RowLayout {
            spacing: Theme.spacing
            Label {
                objectName: "gameNumber"
                text: entry.game ? idFormat.Convert(entry.game.ID) : ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.titleFontSize
                font.bold: true
                Layout.preferredWidth: 110
            }
            LiveGameListItemTeam {
                Layout.fillWidth: true
                teamName: entry.game && entry.game.TeamHome ? entry.game.TeamHome.DisplayName : ""
                color: entry.homeColor
            }
            LiveGameListItemScore {
                score: entry.game ? entry.game.ScoreHome : "0"
                scoreColor: entry.homeColor
            }
            Label { text: ":"; font.pixelSize: Theme.titleFontSize }
            LiveGameListItemScore {
                score: entry.game ? entry.game.ScoreAway : "0"
                scoreColor: entry.awayColor
            }
            LiveGameListItemTeam {
                Layout.fillWidth: true
                teamName: entry.game && entry.game.TeamAway ? entry.game.TeamAway.DisplayName : ""
                color: entry.awayColor
            }
        }

        RowLayout {
            spacing: Theme.spacing
            Label {
                text: entry.game && entry.game.Sport ? pointFormat.Convert(entry.game.Sport.Name) : ""
                textFormat: Text.PlainText
                font.bold: true
            }
            Label {
                text: entry.game && entry.game.Championship ? pointFormat.Convert(entry.game.Championship.LocalizedName) : ""
                textFormat: Text.PlainText
            }
            Label {
                text: entry.game && entry.game.League ? entry.game.League.LocalizedName : ""
                textFormat: Text.PlainText
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
        }

        RowLayout {
            spacing: Theme.spacing
            Label {
                text: Texts.App("GamesListItem_Status")
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
            }
            Label {
                objectName: "gameStatus"
                text: entry.game ? Texts.GameStatusName(entry.game.Status) : ""
                textFormat: Text.PlainText
            }
            Label {
                text: Texts.App("GamesListItem_Operator")
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
                Layout.leftMargin: Theme.spacing
            }
            Label {
                text: entry.game && entry.game.OperatorID > 0 ? pointFormat.Convert(entry.game.OperatorID) : ""
                textFormat: Text.PlainText
            }
            Label {
                text: entry.game ? entry.game.OperatorName : ""
                textFormat: Text.PlainText
            }
            Label {
                text: entry.game ? entry.game.AdditionalInfo : ""
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
            }
        }
    }
}
