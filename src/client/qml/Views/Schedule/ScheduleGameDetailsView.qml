import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Common"
import "../../Controls/Pickers"

// A scheduled game, new or edited: championship, league, both teams by type-ahead, start date and
// time. A new view model on every arrival, built from what the schedule page handed over.
Page {
    id: page
    objectName: "ScheduleGameDetailsView"
    property var navigationParameter
    readonly property ScheduleGameDetailsViewModel viewModel: ScheduleGameDetailsViewModel {
        navigationParameter: page.navigationParameter
    }
    readonly property ScheduleGameDetailsViewModel vm: viewModel

    StackView.onRemoved: viewModel.Destroy()

    background: Rectangle { color: Theme.panelColor }

    function indexIn(list, record) {
        for (let row = 0; row < list.Count; ++row) {
            if (list.Get(row) === record)
                return row
        }
        return -1
    }

    header: NavigationTopPanel {
        title: page.vm.PageTitle
        isGoBackAvailable: true
        goBackCommand: page.vm.GoGamesListCommand
        goSettingsCommand: page.vm.GoSettingsCommand
        isGoSettingsAvailable: NavigationService.IsPageAvailable("AppSettingsView")
    }

    component RecordBox: ChoiceBox {
        id: recordBox
        property QtObject chosen: null
        property string placeholder: ""
        signal picked(QtObject record)
        currentIndex: (chosen, count, page.indexIn(model, chosen))
        displayText: chosen ? chosen.LocalizedName : placeholder
        function optionText(index) {
            const record = model.Get(index)
            return record ? record.LocalizedName : ""
        }
        onActivated: (row) => picked(model.Get(row))
    }

    component Caption: Label {
        textFormat: Text.PlainText
        color: Theme.mutedTextColor
    }

    // A column of fields in the middle of the page, as wide as its widest row needs (the start
    // pickers) but no wider than the window. Laid out by a positioner, not by a layout inside the
    // scrolling view: the view sizes its content after the content has sized itself.
    Flickable {
        id: scroller
        objectName: "form"
        anchors.fill: parent
        contentWidth: width
        contentHeight: fields.height + 2 * Theme.margin
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded; width: 16 }

        Column {
            id: fields
            y: Theme.margin
            width: Math.min(scroller.width - 2 * Theme.margin, Math.max(Theme.formWidth, startRow.implicitWidth))
            x: (scroller.width - width) / 2
            spacing: Theme.spacing

            Caption { text: Texts.App("CreateGame_Championship") }
            RecordBox {
                objectName: "ChampionshipBox"
                width: parent.width
                model: page.vm.AvailableChamps
                chosen: page.vm.Championship
                placeholder: Texts.App("EditView_NotSelected")
                onPicked: (record) => page.vm.Championship = record
            }

            Caption { text: Texts.App("ScheduleGameDetails_League_Title") }
            RecordBox {
                objectName: "LeagueBox"
                width: parent.width
                model: page.vm.AvailableLeagues
                chosen: page.vm.SelectedLeague
                placeholder: Texts.App("EditView_NotSelected")
                onPicked: (record) => page.vm.SelectedLeague = record
            }

            Caption { text: Texts.App("CreateGame_OpponentHome") }
            AutoSuggestBox {
                objectName: "OpponentHomeSuggest"
                width: parent.width
                enabled: page.vm.IsChampionshipSelected
                placeholderText: Texts.App("EditView_NotSelected")
                suggestions: page.vm.Player1FoundResults
                chosenText: page.vm.OpponentHome ? page.vm.OpponentHome.DisplayName : ""
                onQueried: (query) => page.vm.Player1SearchQuery = query
                onCleared: page.vm.OpponentHome = null
                onChosen: (value) => page.vm.OpponentHome = value
                // A team the view model chooses itself (an edited game's) shows at once.
                onChosenTextChanged: text = chosenText
            }

            Caption { text: Texts.App("CreateGame_OpponentAway") }
            AutoSuggestBox {
                objectName: "OpponentAwaySuggest"
                width: parent.width
                enabled: page.vm.IsChampionshipSelected
                placeholderText: Texts.App("EditView_NotSelected")
                suggestions: page.vm.Player2FoundResults
                chosenText: page.vm.OpponentAway ? page.vm.OpponentAway.DisplayName : ""
                onQueried: (query) => page.vm.Player2SearchQuery = query
                onCleared: page.vm.OpponentAway = null
                onChosen: (value) => page.vm.OpponentAway = value
                // A team the view model chooses itself (an edited game's) shows at once.
                onChosenTextChanged: text = chosenText
            }

            Caption { text: Texts.App("CreateScheduleGame_GameStartDate") }
            // A start that has already come is marked here, with the reason below it.
            Item {
                objectName: "StartField"
                readonly property bool marked: page.vm.StartError.length > 0
                width: startRow.implicitWidth
                height: startRow.implicitHeight
                Rectangle {
                    objectName: "StartMark"
                    anchors.fill: parent
                    visible: parent.marked
                    color: "transparent"
                    radius: 4
                    border.width: 2
                    border.color: Theme.errorColor
                }
                Row {
                    id: startRow
                    // Room for the mark around the pickers.
                    padding: 4
                    spacing: Theme.margin
                    DatePicker {
                        objectName: "StartDatePicker"
                        date: page.vm.StartDate
                        minYear: page.vm.MinStartYear.getFullYear()
                        maxYear: page.vm.MaxStartYear.getFullYear()
                        onDateEdited: (date) => page.vm.StartDate = date
                    }
                    TimePicker {
                        objectName: "StartTimePicker"
                        seconds: page.vm.StartTime
                        onTimeEdited: (seconds) => page.vm.StartTime = seconds
                    }
                }
            }
            Label {
                objectName: "StartErrorText"
                width: parent.width
                visible: text.length > 0
                text: page.vm.StartError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.errorColor
            }

            Row {
                topPadding: Theme.margin
                spacing: Theme.spacing
                Button {
                    objectName: "SubmitButton"
                    text: page.vm.SubmitTitle
                    highlighted: true
                    enabled: !page.vm.IsSubmitting
                    onClicked: page.vm.SubmitCommand.Execute(undefined)
                }
                Button {
                    objectName: "CancelButton"
                    text: Texts.App("CommonButton_Cancel")
                    onClicked: page.vm.CancelCommand.Execute(undefined)
                }
            }
        }
    }
}
