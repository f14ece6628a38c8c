import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../Controls"

// The settings page; its values are stored when the page is left, by any way.
Page {
    id: page
    objectName: "AppSettingsView"
    property var navigationParameter
    readonly property AppSettingsViewModel viewModel: AppSettingsViewModel {}

    StackView.onRemoved: viewModel.OnNavigatedFrom()

    background: Rectangle { color: Theme.panelColor }

    header: NavigationTopPanel {
        title: Texts.App("Settings_PageTitle")
        goBackCommand: page.viewModel.GoBackCommand
        isGoBackAvailable: true
        isGoSettingsAvailable: false
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.margin
        contentHeight: sections.implicitHeight
        clip: true

        ColumnLayout {
            id: sections
            width: parent.width
            spacing: Theme.margin

            DetailsSection {
                sectionName: Texts.App("Settings_Section_Application")
                Label {
                    text: Texts.App("Settings_Application_Language")
                    textFormat: Text.PlainText
                }
                RowLayout {
                    spacing: Theme.spacing
                    Button {
                        objectName: "englishButton"
                        implicitHeight: Theme.controlHeight
                        text: Texts.App("AppLanguage_EN")
                        onClicked: page.viewModel.SetLanguageByNumber(1)
                    }
                    Button {
                        objectName: "russianButton"
                        implicitHeight: Theme.controlHeight
                        text: Texts.App("AppLanguage_RU")
                        onClicked: page.viewModel.SetLanguageByNumber(0)
                    }
                }
            }

            DetailsSection {
                sectionName: Texts.App("Settings_Section_Personalization")
                Label {
                    text: Texts.App("Settings_Personalization_TeamNameDisplayMode")
                    textFormat: Text.PlainText
                }
                ComboBox {
                    objectName: "teamNameModeBox"
                    Layout.preferredWidth: Theme.formWidth
                    implicitHeight: Theme.controlHeight
                    model: page.viewModel.TeamNameDisplayModeOptions
                    textRole: "Title"
                    valueRole: "Value"
                    displayText: currentIndex < 0 ? Texts.App("EditView_NotSelected") : currentText
                    Component.onCompleted: currentIndex = indexOfValue(page.viewModel.TeamNameDisplayMode)
                    // The options are retitled when the language changes; the choice stays.
                    onModelChanged: currentIndex = indexOfValue(page.viewModel.TeamNameDisplayMode)
                    onActivated: page.viewModel.TeamNameDisplayMode = currentValue
                }
            }

            DetailsSection {
                visible: page.viewModel.IsDebugSectionAvailable
                Switch {
                    checked: page.viewModel.IsSkipLeaveIncompleteGameConfirm
                    Accessible.name: Texts.App("Settings_Debug_SkipLeaveConfirm")
                    text: checked ? Texts.App("CreateGame_ToggleOn") : Texts.App("CreateGame_ToggleOff")
                    onToggled: page.viewModel.IsSkipLeaveIncompleteGameConfirm = checked
                }
                Switch {
                    checked: page.viewModel.IsMultiActiveGame
                    Accessible.name: Texts.App("Settings_Debug_MultiActiveGame")
                    text: checked ? Texts.App("CreateGame_ToggleOn") : Texts.App("CreateGame_ToggleOff")
                    onToggled: page.viewModel.IsMultiActiveGame = checked
                }
            }
        }
    }
}
