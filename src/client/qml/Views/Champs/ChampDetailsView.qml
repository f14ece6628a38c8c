import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Common"
import "../../Controls/Common/Buttons"
import "../../Controls/Leagues"
import "../../Controls/Teams"

// One championship, new, shown or edited: its names and sport, its teams (and in edit mode the
// teams that can join) and its leagues. Every mode is a page of its own, opened by navigating.
Page {
    id: page
    objectName: "ChampDetailsView"
    property var navigationParameter
    readonly property ChampDetailsViewModel viewModel: ChampDetailsViewModel {}
    readonly property QtObject champ: viewModel.Championship
    // One row of a team list (TeamListItem's height).
    readonly property real teamRowHeight: Theme.controlHeight + 12

    Component.onCompleted: viewModel.OnNavigatedTo(navigationParameter)
    StackView.onRemoved: viewModel.Destroy()

    background: Rectangle { color: Theme.panelColor }

    header: NavigationTopPanel {
        title: page.viewModel.PageTitle
        goBackCommand: page.viewModel.GoBackCommand
        isGoBackAvailable: true
        goSettingsCommand: page.viewModel.GoSettingsCommand
        isGoSettingsAvailable: NavigationService.IsPageAvailable("AppSettingsView")

        Label {
            objectName: "champIdText"
            visible: !page.viewModel.IsNew
            text: page.champ ? idFormat.Convert(page.champ.ID) : ""
            textFormat: Text.PlainText
            font.pixelSize: Theme.titleFontSize
        }
        IconButton {
            objectName: "editButton"
            visible: !page.viewModel.IsEditMode
            glyph: "\u270E"
            text: Texts.App("ListView_Edit")
            command: page.viewModel.EditCommand
        }
        IconButton {
            objectName: "deleteButton"
            visible: !page.viewModel.IsNew
            enabled: !page.viewModel.IsDeleting
            glyph: "\u2716"
            text: Texts.App("ListView_Delete")
            command: page.viewModel.DeleteCommand
        }
    }

    IDFormatter { id: idFormat }

    // A team entered by its "+" or withdrawn by its "−" leaves its list, which is built anew: the
    // keyboard goes on from the next team's button.
    FocusKeeper {
        scope: page
        active: page.StackView.status === StackView.Active
        // Under way, the teams' buttons are disabled until the entered teams are read again.
        holding: page.viewModel.IsChangingTeams || page.viewModel.IsDeletingLeague
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.margin

        DetailsSection {
            objectName: "generalSection"
            sectionName: Texts.App("ChampDetails_Section_General")
            Layout.preferredWidth: 360
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop

            Label {
                text: Texts.App("ChampDetails_Name")
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
            }
            TextField {
                objectName: "nameBox"
                visible: page.viewModel.IsEditMode
                text: page.champ ? page.champ.Name : ""
                placeholderText: Texts.App("ChampDetails_NamePlaceholder")
                Layout.fillWidth: true
                // Written into the record when the box is left.
                onEditingFinished: if (page.champ) page.champ.Name = text
            }
            Label {
                objectName: "nameText"
                visible: !page.viewModel.IsEditMode
                text: page.champ ? page.champ.Name : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: Texts.App("ChampDetails_AdditionalName")
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
            }
            TextField {
                objectName: "nameEnBox"
                visible: page.viewModel.IsEditMode
                text: page.champ ? page.champ.NameEn : ""
                placeholderText: Texts.App("ChampDetails_NamePlaceholder")
                Layout.fillWidth: true
                onEditingFinished: if (page.champ) page.champ.NameEn = text
            }
            Label {
                objectName: "nameEnText"
                visible: !page.viewModel.IsEditMode
                text: page.champ ? page.champ.NameEn : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: Texts.App("ChampDetails_Sport")
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
            }
            ChoiceBox {
                objectName: "sportBox"
                visible: page.viewModel.IsEditMode
                model: page.viewModel.AvailableSport
                textRole: "Name"
                currentIndex: page.viewModel.SelectedSportIndex
                displayText: currentIndex < 0 ? Texts.App("ChampDetails_SportPlaceholder") : currentText
                Layout.fillWidth: true
                onActivated: (index) => page.viewModel.SelectedSportIndex = index
            }
            Label {
                objectName: "sportText"
                visible: !page.viewModel.IsEditMode
                text: page.champ && page.champ.Sport ? page.champ.Sport.Name : ""
                textFormat: Text.PlainText
            }
            RowLayout {
                visible: page.viewModel.IsEditMode
                spacing: Theme.spacing
                Layout.topMargin: Theme.spacing
                Button {
                    objectName: "submitButton"
                    text: page.viewModel.SubmitTitle
                    enabled: !page.viewModel.IsSubmitting
                    highlighted: true
                    // Taking the focus makes a box still being typed in write its text back first.
                    onClicked: {
                        forceActiveFocus()
                        page.viewModel.SubmitCommand.Execute(undefined)
                    }
                }
                Button {
                    objectName: "cancelButton"
                    text: Texts.App("CommonButton_Cancel")
                    onClicked: page.viewModel.CancelCommand.Execute(undefined)
                }
            }
            Item { Layout.fillHeight: true }
        }

        DetailsSection {
            objectName: "teamsSection"
            sectionName: Texts.App("ChampDetails_Section_Teams")
            Layout.preferredWidth: 400
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "champTeamsCount"
                text: Texts.Format(Texts.App("ChampDetails_Teams_Current"), champTeams.count)
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
            }
            Label {
                objectName: "noTeamsText"
                visible: !page.viewModel.HasChampTeams
                text: Texts.App("ChampDetails_NoTeams")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            TeamList {
                id: champTeams
                objectName: "champTeams"
                visible: page.viewModel.ShowChampTeams
                selectionMode: ClientEnums.ListViewSelectionMode.None
                teams: page.viewModel.ChampTeams
                Layout.fillWidth: true
                // Beside the teams on offer, the entered ones take the room their rows need and
                // the offer the rest; only a window too low for both makes them scroll.
                Layout.fillHeight: !page.viewModel.ShowAvailableTeams
                Layout.preferredHeight: implicitHeight
                Layout.maximumHeight: page.viewModel.ShowAvailableTeams ? implicitHeight : Number.POSITIVE_INFINITY
                Layout.minimumHeight: Math.min(implicitHeight, page.teamRowHeight)
            }
            Label {
                objectName: "availableTeamsCount"
                visible: page.viewModel.ShowAvailableTeams
                text: Texts.Format(Texts.App("ChampDetails_Teams_Available"), availableTeams.count)
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
            }
            Label {
                objectName: "noAvailableTeamsText"
                visible: page.viewModel.ShowAvailableTeams && !page.viewModel.HasAvailableTeams
                text: Texts.Format(Texts.App("ChampDetails_NoAvailableTeams"), Texts.App("CommonButton_Create"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            TeamList {
                id: availableTeams
                objectName: "availableTeams"
                visible: page.viewModel.ShowAvailableTeams
                selectionMode: ClientEnums.ListViewSelectionMode.None
                teams: page.viewModel.AvailableTeams
                Layout.fillWidth: true
                Layout.fillHeight: true
                // At the least one row: the entered teams come first when the room runs short.
                Layout.preferredHeight: Layout.minimumHeight
                Layout.minimumHeight: Math.min(implicitHeight, page.teamRowHeight)
            }
            Button {
                objectName: "createTeamButton"
                visible: page.viewModel.IsEdit
                text: Texts.App("CommonButton_Create")
                onClicked: page.viewModel.CreateTeamCommand.Execute(undefined)
            }
        }

        DetailsSection {
            objectName: "leaguesSection"
            sectionName: Texts.App("ChampDetails_Section_League")
            // At least its own width; beyond it the teams and the leagues share what the general
            // section leaves, evenly: a league's name is not cut while the teams beside it keep
            // room they do not use.
            Layout.preferredWidth: 400
            Layout.minimumWidth: 400
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The number of leagues under the section's own title.
            Label {
                objectName: "leaguesCount"
                text: String(page.viewModel.ChampLeagues.Count)
                textFormat: Text.PlainText
                color: Theme.mutedTextColor
            }
            Label {
                objectName: "noLeaguesText"
                visible: !page.viewModel.HasLeagues
                text: Texts.Format(Texts.App("Championship_NoLeagues"), Texts.App("CommonButton_Create"))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            LeagueList {
                objectName: "leagues"
                leagues: page.viewModel.Leagues
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 60
            }
            Button {
                objectName: "createLeagueButton"
                visible: page.viewModel.IsEdit
                text: Texts.App("CommonButton_Create")
                onClicked: page.viewModel.CreateLeagueCommand.Execute(undefined)
            }
        }
    }
}
