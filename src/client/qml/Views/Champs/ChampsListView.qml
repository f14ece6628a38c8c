import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Common/Buttons"

// The championships by number: open one, edit it, delete it, start a new one, reload; and the
// ways to the other lists. A new view model on every arrival, destroyed when the page is left.
Page {
    id: page
    objectName: "ChampsListView"
    property var navigationParameter
    readonly property ChampsListViewModel viewModel: ChampsListViewModel {}

    StackView.onRemoved: viewModel.Destroy()

    background: Rectangle { color: Theme.panelColor }

    header: NavigationTopPanel {
        title: Texts.App("View_ChampinshipList_Title")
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
            objectName: "teamsButton"
            visible: NavigationService.IsPageAvailable("Teams.TeamsListView")
            text: Texts.App("View_TeamsList_Title")
            command: page.viewModel.GoTeamsCommand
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
                glyph: "+"
                text: Texts.App("ListView_Create")
                command: page.viewModel.CreateChampCommand
            }
            IconButton {
                objectName: "showButton"
                enabled: page.viewModel.HasSelectedChamp
                text: Texts.App("ListView_Show")
                command: page.viewModel.ShowChampCommand
            }
            IconButton {
                objectName: "editButton"
                enabled: page.viewModel.HasSelectedChamp
                glyph: "\u270E"
                text: Texts.App("ListView_Edit")
                command: page.viewModel.EditChampCommand
            }
            IconButton {
                objectName: "deleteButton"
                enabled: page.viewModel.HasSelectedChamp && !page.viewModel.IsDeleting
                glyph: "\u2716"
                text: Texts.App("ListView_Delete")
                command: page.viewModel.DeleteChampCommand
            }
        }
    }

    IDFormatter { id: idFormat }

    // From the keyboard the arrows choose a championship and Enter or Space opens it.
    KeyboardListView {
        id: champs
        objectName: "champsList"
        selected: page.viewModel.SelectedChamp
        onSelectRequested: record => page.viewModel.SelectedChamp = record
        onOpenRequested: {
            const open = page.viewModel.ShowChampCommand
            if (open && open.CanExecute(undefined))
                open.Execute(undefined)
        }
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing / 2
        clip: true
        model: page.viewModel.Championships
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded; width: 16 }

        delegate: ItemDelegate {
            id: row
            required property var model
            readonly property QtObject champ: model.item
            objectName: "champRow"
            width: champs.width - 20
            highlighted: champ !== null && champ === page.viewModel.SelectedChamp
            onClicked: page.viewModel.SelectedChamp = champ
            background: Rectangle {
                radius: 8
                color: row.highlighted ? "#546E7A" : Theme.cardColor
                // Where the keyboard is.
                border.width: row.ListView.isCurrentItem && champs.activeFocus ? 3 : 0
                border.color: "#FFC107"
            }
            contentItem: RowLayout {
                spacing: Theme.spacing
                Label {
                    objectName: "champId"
                    text: row.champ ? idFormat.Convert(row.champ.ID) : ""
                    textFormat: Text.PlainText
                    font.bold: true
                    Layout.preferredWidth: 80
                }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    Label {
                        objectName: "champName"
                        text: row.champ ? row.champ.LocalizedName : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "champSport"
                        text: row.champ && row.champ.Sport ? row.champ.Sport.Name : ""
                        textFormat: Text.PlainText
                        color: Theme.mutedTextColor
                        font.pixelSize: Theme.smallFontSize
                    }
                }
                Label {
                    text: Texts.App("ChampList_TeamsTitle")
                    textFormat: Text.PlainText
                    color: Theme.mutedTextColor
                }
                Label {
                    objectName: "champTeamCount"
                    text: row.champ ? String(row.champ.Teams.Count) : ""
                    textFormat: Text.PlainText
                    Layout.preferredWidth: 40
                }
            }
        }
    }

    Label {
        objectName: "emptyListText"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        visible: !page.viewModel.HasChamps
        text: Texts.Format(Texts.App("Championship_NoChamps"), Texts.App("CommonButton_Create"))
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.mutedTextColor
    }
}
