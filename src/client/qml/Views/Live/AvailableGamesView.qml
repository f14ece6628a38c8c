import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Common/Buttons"
import "../../Controls/LiveGames"

// The live games page: one entry per live game, ordered by number; pressing one takes it over.
// A new view model on every arrival, destroyed when the page is left.
Page {
    id: page
    objectName: "AvailableGamesView"
    property var navigationParameter
    readonly property AvailableGamesViewModel viewModel: AvailableGamesViewModel {}

    StackView.onRemoved: viewModel.Destroy()

    background: Rectangle { color: Theme.panelColor }

    header: NavigationTopPanel {
        title: Texts.App("View_Live_Title")
        goSettingsCommand: page.viewModel.GoSettingsCommand
        isGoSettingsAvailable: NavigationService.IsPageAvailable("AppSettingsView")

        IconButton {
            objectName: "scheduleButton"
            visible: NavigationService.IsPageAvailable("Schedule.ScheduleEditorView")
            text: Texts.App("View_Shedule_Title")
            command: page.viewModel.GoSheduleViewCommand
        }
        IconButton {
            objectName: "champsButton"
            visible: NavigationService.IsPageAvailable("Champs.ChampsListView")
            text: Texts.App("View_ChampinshipList_Title")
            command: page.viewModel.GoChampsCommand
        }
        IconButton {
            objectName: "teamsButton"
            visible: NavigationService.IsPageAvailable("Teams.TeamsListView")
            text: Texts.App("View_TeamsList_Title")
            command: page.viewModel.GoTeamsCommand
        }
        IconButton {
            objectName: "refreshButton"
            glyph: "\u21BB"
            text: Texts.App("ListView_Refresh")
            command: page.viewModel.RefreshGamesListCommand
        }
        IconButton {
            objectName: "createButton"
            visible: NavigationService.IsPageAvailable("Live.GameCreateView")
            glyph: "+"
            text: Texts.App("ListView_Create")
            command: page.viewModel.CreateGameCommand
        }
    }

    ListView {
        id: games
        objectName: "gamesList"
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing
        clip: true
        model: page.viewModel.Games
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded; width: 16 }

        // As in any list: Home and End to the first and the last entry, Page Down and Page Up a
        // page of entries (as many as the view shows at once) on and back. The entry made current
        // takes the keyboard, as with the arrows.
        function moveTo(index) {
            if (count === 0)
                return
            currentIndex = Math.max(0, Math.min(count - 1, index))
            positionViewAtIndex(currentIndex, ListView.Contain)
        }
        readonly property int pageEntries: currentItem ? Math.max(1, Math.floor((height + spacing) / (currentItem.height + spacing))) : 1
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Home)
                moveTo(0)
            else if (event.key === Qt.Key_End)
                moveTo(count - 1)
            else if (event.key === Qt.Key_PageDown)
                moveTo(currentIndex + pageEntries)
            else if (event.key === Qt.Key_PageUp)
                moveTo(currentIndex - pageEntries)
            else
                return
            event.accepted = true
        }

        delegate: LiveGameListItem {
            required property var model
            required property int index
            objectName: "liveGame"
            // The entry the keyboard is on (by Tab or by the arrows) is the list's current one, so
            // that the arrows move on from it, and is brought into view.
            onActiveFocusChanged: {
                if (!activeFocus)
                    return
                games.currentIndex = index
                games.positionViewAtIndex(index, ListView.Contain)
            }
            width: games.width - 20
            game: model.Game
            onClicked: model.ManageGameCommand.Execute(model.Game)
        }
    }

    // A take-over waits for the league's answer.
    BusyIndicator {
        objectName: "takeOverBusy"
        anchors.centerIn: parent
        running: page.viewModel.IsTakingOver
        visible: running
    }

    Label {
        objectName: "emptyListText"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        visible: !page.viewModel.HasGames
        text: Texts.Format(Texts.App("GamesList_NoGames"), Texts.App("CommonButton_Create"))
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.mutedTextColor
    }
}
