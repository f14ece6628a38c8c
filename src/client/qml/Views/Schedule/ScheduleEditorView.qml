import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Common"
import "../../Controls/Common/Buttons"

// The schedule: the scheduled games of the championship chosen above (remembered between visits),
// ordered by number, with creating, editing and deleting one. A new view model on every arrival,
// destroyed when the page is left.
Page {
    id: page
    objectName: "ScheduleEditorView"
    property var navigationParameter
    readonly property AvailableScheduleGamesViewModel viewModel: AvailableScheduleGamesViewModel {}

    StackView.onRemoved: viewModel.Destroy()

    background: Rectangle { color: Theme.panelColor }

    IDFormatter { id: idFormat }

    function indexOfChampionship() {
        const list = viewModel.Championships
        for (let row = 0; row < list.Count; ++row) {
            if (list.Get(row) === viewModel.SelectedChampionship)
                return row
        }
        return -1
    }

    header: NavigationTopPanel {
        title: Texts.App("View_Shedule_Title")
        goSettingsCommand: page.viewModel.GoSettingsCommand
        isGoSettingsAvailable: NavigationService.IsPageAvailable("AppSettingsView")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing

            ColumnLayout {
                spacing: 4
                Label {
                    text: Texts.App("Schedule_Championship_Header")
                    textFormat: Text.PlainText
                    color: Theme.mutedTextColor
                }
                ChoiceBox {
                    id: championships
                    objectName: "ChampionshipBox"
                    Layout.preferredWidth: 420
                    model: page.viewModel.Championships
                    currentIndex: (page.viewModel.SelectedChampionship, championships.count, page.indexOfChampionship())
                    displayText: page.viewModel.SelectedChampionship ? page.viewModel.SelectedChampionship.LocalizedName
                                                                     : Texts.App("Schedule_Championship_Placeholder")
                    function optionText(index) {
                        const champ = page.viewModel.Championships.Get(index)
                        return champ ? champ.LocalizedName : ""
                    }
                    onActivated: (row) => page.viewModel.SelectedChampionship = page.viewModel.Championships.Get(row)
                }
            }

            Item { Layout.fillWidth: true }

            IconButton {
                objectName: "liveGamesButton"
                visible: NavigationService.IsPageAvailable("Live.AvailableGamesView")
                text: Texts.App("View_Live_Title")
                command: page.viewModel.GoLiveGamesCommand
            }
            IconButton {
                objectName: "champsButton"
                visible: NavigationService.IsPageAvailable("Champs.ChampsListView")
                text: Texts.App("View_ChampinshipList_Title")
                command: page.viewModel.GoChampionshipsCommand
            }
            IconButton {
                objectName: "teamsButton"
                visible: NavigationService.IsPageAvailable("Teams.TeamsListView")
                text: Texts.App("View_TeamsList_Title")
                command: page.viewModel.GoTeamsCommand
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            IconButton {
                objectName: "refreshButton"
                glyph: "\u21BB"
                text: Texts.App("ListView_Refresh")
                command: page.viewModel.RefreshGamesListCommand
            }
            IconButton {
                objectName: "createButton"
                glyph: "+"
                text: Texts.App("ListView_Create")
                command: page.viewModel.CreateGameCommand
            }
            IconButton {
                objectName: "editButton"
                glyph: "\u270E"
                text: Texts.App("ListView_Edit")
                command: page.viewModel.EditGameCommand
                enabled: page.viewModel.HasSelectedGame
            }
            IconButton {
                objectName: "deleteButton"
                glyph: "\u2715"
                text: Texts.App("ListView_Delete")
                command: page.viewModel.DeleteGameCommand
                enabled: page.viewModel.HasSelectedGame && !page.viewModel.IsDeleting
            }
        }

        // From the keyboard the arrows choose a game and Enter or Space opens it.
        KeyboardListView {
            id: games
            objectName: "gamesList"
            selected: page.viewModel.SelectedGame
            onSelectRequested: record => page.viewModel.SelectedGame = record
            onOpenRequested: {
                const open = page.viewModel.EditGameCommand
                if (open && open.CanExecute(undefined))
                    open.Execute(undefined)
            }
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.viewModel.HasGames
            clip: true
            spacing: 4
            model: page.viewModel.Games
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded; width: 16 }

            // The four name columns (home, away, championship, league) line up over all rows and
            // share what the fixed ones leave: with room for every name each column takes its
            // widest name and the rest is spread evenly; without, the columns whose names fit an
            // even share keep what they need and the others split the remainder. A name is thus
            // cut only in a column that is full.
            // The date, time and number take what their widest row needs, never cut.
            readonly property real rowPadding: Theme.spacing
            readonly property var fixedWidths: {
                const widths = [0, 0, 0]
                const list = page.viewModel.Games
                const extra = cellProbe.leftPadding + cellProbe.rightPadding + 2
                for (let row = 0; list && row < list.Count; ++row) {
                    const game = list.Get(row)
                    if (!game)
                        continue
                    widths[0] = Math.max(widths[0], Math.ceil(cellMetrics.advanceWidth(Qt.formatDateTime(game.StartAt, "dd.MM.yyyy")) + extra))
                    widths[1] = Math.max(widths[1], Math.ceil(cellMetrics.advanceWidth(Qt.formatDateTime(game.StartAt, "HH:mm")) + extra))
                    widths[2] = Math.max(widths[2], Math.ceil(boldMetrics.advanceWidth(idFormat.Convert(game.ID) || "") + extra))
                }
                return widths
            }
            readonly property real nameRoom: Math.max(0, width - 20 - 2 * rowPadding - fixedWidths[0] - fixedWidths[1] - fixedWidths[2]
                                                      - 6 * Theme.spacing)
            readonly property var nameNeeds: {
                const needs = [0, 0, 0, 0]
                const list = page.viewModel.Games
                const extra = cellProbe.leftPadding + cellProbe.rightPadding + 2
                for (let row = 0; list && row < list.Count; ++row) {
                    const game = list.Get(row)
                    if (!game)
                        continue
                    const texts = [game.OpponentHome ? game.OpponentHome.DisplayName : "",
                                   game.OpponentAway ? game.OpponentAway.DisplayName : "",
                                   game.LocalizedChampionshipName, game.LocallizedLeagueName]
                    for (let column = 0; column < 4; ++column)
                        needs[column] = Math.max(needs[column], Math.ceil(cellMetrics.advanceWidth(texts[column] || "") + extra))
                }
                return needs
            }
            readonly property var nameWidths: {
                const needs = nameNeeds
                const total = needs.reduce((sum, need) => sum + need, 0)
                if (total <= nameRoom)
                    return needs.map(need => need + (nameRoom - total) / needs.length)
                // Even shares, given up by the columns that need less than theirs.
                const widths = [0, 0, 0, 0]
                let open = [0, 1, 2, 3]
                let left = nameRoom
                for (;;) {
                    const share = left / open.length
                    const fitting = open.filter(column => needs[column] <= share)
                    if (fitting.length === 0 || fitting.length === open.length) {
                        for (const column of open)
                            widths[column] = fitting.length === open.length ? needs[column] : share
                        return widths
                    }
                    for (const column of fitting) {
                        widths[column] = needs[column]
                        left -= needs[column]
                    }
                    open = open.filter(column => needs[column] > share)
                }
            }

            // The cells' font, measured for the columns.
            Label { id: cellProbe; visible: false }
            FontMetrics { id: cellMetrics; font: cellProbe.font }
            Label { id: boldProbe; visible: false; font.bold: true }
            FontMetrics { id: boldMetrics; font: boldProbe.font }

            delegate: ItemDelegate {
                id: row
                required property var model
                readonly property QtObject game: model.item
                objectName: "scheduledGame"
                width: games.width - 20
                highlighted: page.viewModel.SelectedGame === game
                onClicked: page.viewModel.SelectedGame = game
                padding: games.rowPadding
                background: Rectangle {
                    radius: 6
                    color: row.highlighted ? "#455A64" : Theme.cardColor
                    // The ring only where the keyboard is; the chosen row has a lighter card and a
                    // white bar on its left edge, so that it never looks like the focus.
                    border.width: row.ListView.isCurrentItem && games.activeFocus ? 4 : 0
                    border.color: "#FFC107"
                    SelectionBar { visible: row.highlighted }
                }
                contentItem: RowLayout {
                    spacing: Theme.spacing
                    component Cell: Label {
                        // The row's data: cut short where a small window leaves no room.
                        readonly property bool isDataText: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Cell { objectName: "startDate"; text: row.game ? Qt.formatDateTime(row.game.StartAt, "dd.MM.yyyy") : ""; Layout.preferredWidth: games.fixedWidths[0] }
                    Cell { objectName: "startTime"; text: row.game ? Qt.formatDateTime(row.game.StartAt, "HH:mm") : ""; Layout.preferredWidth: games.fixedWidths[1] }
                    Cell { objectName: "gameId"; text: row.game ? (idFormat.Convert(row.game.ID) || "") : ""; Layout.preferredWidth: games.fixedWidths[2]; font.bold: true }
                    Cell { objectName: "homeTeam"; text: row.game && row.game.OpponentHome ? row.game.OpponentHome.DisplayName : ""; Layout.preferredWidth: games.nameWidths[0] }
                    Cell { objectName: "awayTeam"; text: row.game && row.game.OpponentAway ? row.game.OpponentAway.DisplayName : ""; Layout.preferredWidth: games.nameWidths[1] }
                    Cell { objectName: "championship"; text: row.game ? row.game.LocalizedChampionshipName : ""; Layout.preferredWidth: games.nameWidths[2]; color: Theme.mutedTextColor }
                    Cell { objectName: "league"; text: row.game ? row.game.LocallizedLeagueName : ""; Layout.preferredWidth: games.nameWidths[3]; color: Theme.mutedTextColor }
                }
            }
        }

        Label {
            objectName: "emptyListText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !page.viewModel.HasGames
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Texts.Format(Texts.App("Schedule_NoScheduledGames"), Texts.App("CommonButton_Create"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.mutedTextColor
        }
    }
}
