import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Common/Buttons"
import "../../Controls/Teams"

// Every team of the service by number: create, edit (both in the team dialog), delete, reload;
// and the ways to the other lists. A new view model on every arrival.
Page {
    id: page
    objectName: "TeamsListView"
    property var navigationParameter
    readonly property TeamsListViewModel viewModel: TeamsListViewModel {}

    StackView.onRemoved: viewModel.Destroy()

    background: Rectangle { color: Theme.panelColor }

    header: NavigationTopPanel {
        title: Texts.App("View_TeamsList_Title")
        goSettingsCommand: page.viewModel.GoSettingsCommand
        isGoSettingsAvailable: NavigationService.IsPageAvailable("AppSettingsView")

        IconButton {
            objectName: "liveGamesButton"
            text: Texts.App("View_Live_Title")
            command: page.viewModel.GoLiveGamesCommand
        }
        IconButton {
            objectName: "scheduleButton"
            visible: NavigationService.IsPageAvailable("Schedule.ScheduleEditorView")
            text: Texts.App("View_Shedule_Title")
            command: page.viewModel.GoScheduleGamesCommand
        }
        IconButton {
            objectName: "champsButton"
            visible: NavigationService.IsPageAvailable("Champs.ChampsListView")
            text: Texts.App("View_ChampinshipList_Title")
            command: page.viewModel.GoChampionshipsCommand
        }
    }

    footer: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            spacing: Theme.spacing
            IconButton {
                objectName: "refreshButton"
                glyph: "\u21BB"
                text: Texts.App("ListView_Refresh")
                command: page.viewModel.RefreshListCommand
            }
            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "createButton"
                enabled: !page.viewModel.IsSubmitting
                glyph: "+"
                text: Texts.App("ListView_Create")
                command: page.viewModel.CreateCommand
            }
            IconButton {
                objectName: "editButton"
                enabled: page.viewModel.HasSelectedTeam && !page.viewModel.IsSubmitting
                glyph: "\u270E"
                text: Texts.App("ListView_Edit")
                command: page.viewModel.EditCommand
            }
            IconButton {
                objectName: "deleteButton"
                enabled: page.viewModel.HasSelectedTeam && !page.viewModel.IsDeleting
                glyph: "\u2716"
                text: Texts.App("ListView_Delete")
                command: page.viewModel.DeleteCommand
            }
        }
    }

    TeamList {
        id: teamsList
        objectName: "teamsList"
        anchors.fill: parent
        anchors.margins: Theme.margin
        teams: page.viewModel.Teams
        onSelectedTeamChanged: page.viewModel.SelectedTeam = selectedTeam
        // A team opens in its dialog, as Edit opens it.
        onOpenRequested: {
            const edit = page.viewModel.EditCommand
            if (edit && edit.CanExecute(undefined))
                edit.Execute(undefined)
        }
    }
    // The other way of the selection: a Binding survives the list's own writes to selectedTeam.
    Binding { target: teamsList; property: "selectedTeam"; value: page.viewModel.SelectedTeam }

    Label {
        objectName: "emptyListText"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        visible: !page.viewModel.HasTeams
        text: Texts.Format(Texts.App("Teams_NoTeams"), Texts.App("CommonButton_Create"))
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.mutedTextColor
    }
}
