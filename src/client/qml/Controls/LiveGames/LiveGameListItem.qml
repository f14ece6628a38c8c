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
    // A finished match of a sport won in sets, legs or frames reads the sets (legs, frames) won;
    // a game under way, or of any other sport, its running score.
    readonly property bool showsSetsWon: game !== null && game.IsComplete && game.IsCountedInSets
    readonly property string homeScore: game ? (showsSetsWon ? game.MatchScoreHome : game.ScoreHome) : "0"
    readonly property string awayScore: game ? (showsSetsWon ? game.MatchScoreAway : game.ScoreAway) : "0"

    IDFormatter { id: idFormat }
    PointFormatter { id: pointFormat }
    // A row read out as its number, the sides and the score, so that assistive tools and keyboard
    // users can tell the games apart.
    Accessible.role: Accessible.Button
    Accessible.name: game ? [idFormat.Convert(game.ID), game.OpponentHome, (homeScore ?? "") + ":" + (awayScore ?? ""),
                             game.OpponentAway].join(" ") : ""
    implicitHeight: layout.implicitHeight + 2 * Theme.spacing
    // Reached by Tab and the arrows, never focused by a press (which takes the game over anyway):
    // so every focus the entry has is the keyboard's, and is ringed, however it came.
    focusPolicy: Qt.TabFocus
    padding: Theme.spacing

    background: Rectangle {
        radius: 10
        // Lighter while pressed; the ring only where the keyboard is.
        color: entry.down ? Qt.lighter(entry.game && entry.game.IsActive ? "#2E7D32" : Theme.cardColor, 1.3)
                          : entry.game && entry.game.IsActive ? "#2E7D32" : Theme.cardColor
        border.width: entry.activeFocus ? 3 : 0
        border.color: "#FFC107"
    }

    // The sides and the scores always show: the names give way to them, and every longer text is
    // cut short inside the card.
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
                Layout.preferredWidth: Math.max(110, implicitWidth)
                Layout.minimumWidth: implicitWidth
            }
            LiveGameListItemTeam {
                objectName: "homeTeam"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.minimumWidth: 120
                teamName: entry.game && entry.game.TeamHome ? entry.game.TeamHome.DisplayName : ""
                color: entry.homeColor
            }
            LiveGameListItemScore {
                objectName: "homeScore"
                Layout.minimumWidth: implicitWidth
                score: entry.homeScore
                scoreColor: entry.homeColor
            }
            Label {
                objectName: "scoreSeparator"
                text: ":"
                font.pixelSize: Theme.titleFontSize
                Layout.minimumWidth: implicitWidth
            }
            LiveGameListItemScore {
                objectName: "awayScore"
                Layout.minimumWidth: implicitWidth
                score: entry.awayScore
                scoreColor: entry.awayColor
            }
            LiveGameListItemTeam {
                objectName: "awayTeam"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.minimumWidth: 120
                teamName: entry.game && entry.game.TeamAway ? entry.game.TeamAway.DisplayName : ""
                color: entry.awayColor
            }
        }

        // The sport, then the championship and the league: each in full while they fit, else the
        // league keeps up to two fifths of the room and the championship is cut short first.
        Item {
            id: names
            Layout.fillWidth: true
            implicitHeight: sport.implicitHeight
            readonly property real room: width - sport.implicitWidth - 2 * Theme.spacing
            readonly property real leagueWidth: league.text.length === 0 ? 0
                : Math.max(0, Math.min(league.implicitWidth, Math.max(room - championship.implicitWidth, room * 0.4)))

            Row {
                spacing: Theme.spacing
                Label {
                    id: sport
                    objectName: "gameSport"
                    text: entry.game && entry.game.Sport ? pointFormat.Convert(entry.game.Sport.Name) : ""
                    textFormat: Text.PlainText
                    font.bold: true
                }
                Label {
                    id: championship
                    objectName: "gameChampionship"
                    readonly property bool isDataText: true
                    width: Math.max(0, Math.min(implicitWidth, names.room - names.leagueWidth))
                    text: entry.game && entry.game.Championship ? pointFormat.Convert(entry.game.Championship.LocalizedName) : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    id: league
                    objectName: "gameLeague"
                    readonly property bool isDataText: true
                    visible: text.length > 0
                    width: names.leagueWidth
                    text: entry.game && entry.game.League ? entry.game.League.LocalizedName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        RowLayout {
            spacing: Theme.spacing
            Label {
                text: Texts.App("GamesListItem_Status")
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
                Layout.minimumWidth: implicitWidth
            }
            Label {
                objectName: "gameStatus"
                text: entry.game ? Texts.GameStatusName(entry.game.Status) : ""
                textFormat: Text.PlainText
                Layout.minimumWidth: implicitWidth
            }
            Label {
                text: Texts.App("GamesListItem_Operator")
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
                Layout.leftMargin: Theme.spacing
                Layout.minimumWidth: implicitWidth
            }
            Label {
                text: entry.game && entry.game.OperatorID > 0 ? pointFormat.Convert(entry.game.OperatorID) : ""
                textFormat: Text.PlainText
                Layout.minimumWidth: implicitWidth
            }
            Label {
                objectName: "gameOperator"
                readonly property bool isDataText: true
                text: entry.game ? entry.game.OperatorName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.maximumWidth: Math.max(160, entry.width / 3)
            }
            Label {
                objectName: "gameInfo"
                readonly property bool isDataText: true
                text: entry.game ? entry.game.AdditionalInfo : ""
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
