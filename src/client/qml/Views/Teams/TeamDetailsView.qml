import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"

// One team created or edited on a page of its own: name, short name and sport.
Page {
    id: page
    objectName: "TeamDetailsView"
    property var navigationParameter
    readonly property TeamDetailsViewModel viewModel: TeamDetailsViewModel {}
    readonly property QtObject team: viewModel.Team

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
            objectName: "teamIdText"
            visible: !page.viewModel.IsNew
            text: page.team ? idFormat.Convert(page.team.ID) : ""
            textFormat: Text.PlainText
            font.pixelSize: Theme.titleFontSize
        }
    }

    IDFormatter { id: idFormat }

    ColumnLayout {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: Theme.margin
        width: Theme.formWidth
        spacing: Theme.spacing

        Label {
            text: Texts.App("TeamDetails_Name")
            textFormat: Text.PlainText
            color: Theme.mutedTextColor
        }
        TextField {
            objectName: "nameBox"
            text: page.team ? page.team.Name : ""
            placeholderText: Texts.App("TeamDetails_NamePlaceholder")
            Layout.fillWidth: true
            onEditingFinished: if (page.team) page.team.Name = text
        }
        Label {
            text: Texts.App("TeamDetails_DisplayName")
            textFormat: Text.PlainText
            color: Theme.mutedTextColor
        }
        TextField {
            objectName: "shortNameBox"
            text: page.team ? page.team.ShortName : ""
            placeholderText: page.viewModel.DisplayNamePlaceholder
            Layout.fillWidth: true
            onEditingFinished: if (page.team) page.team.ShortName = text
        }
        Label {
            text: Texts.App("TeamDetails_Sport")
            textFormat: Text.PlainText
            color: Theme.mutedTextColor
        }
        ComboBox {
            objectName: "sportBox"
            model: page.viewModel.AvailableSport
            textRole: "Name"
            currentIndex: page.viewModel.SelectedSportIndex
            displayText: currentIndex < 0 ? Texts.App("TeamDetails_SportPlaceholder") : currentText
            Layout.fillWidth: true
            onActivated: (index) => page.viewModel.SelectedSportIndex = index
        }
        RowLayout {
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
    }
}
