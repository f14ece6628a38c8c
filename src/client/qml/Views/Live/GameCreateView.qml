import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Common"
import KelvaneStyle as KelvaneStyle

// The game creation form: how the game is defined, the sides, the rules of the chosen sport and a
// few looks. Everything is the view model's; the page binds it. Built once with its view model,
// which is ended when the page is left.
Page {
    id: page
    objectName: "GameCreateView"
    property var navigationParameter
    readonly property GameCreateViewModel viewModel: GameCreateViewModel {}
    readonly property GameCreateViewModel vm: viewModel

    StackView.onRemoved: viewModel.Destroy()

    // A rule box keeps what is typed until it is left (or Enter is pressed): the value typed last
    // is committed before the game is created.
    function createGame() {
        const focused = Window.activeFocusItem
        if (focused && typeof focused.commitNow === "function")
            focused.commitNow()
        page.vm.CreateGameCommand.Execute(null)
    }

    Keys.onReturnPressed: page.createGame()
    Keys.onEnterPressed: page.createGame()

    // Width of a row's input (its caption takes 230): two columns of rows fit the window side by side.
    readonly property int inputWidth: 330

    component Caption: Label {
        width: 230
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.mutedTextColor
    }

    // A choice among {Title, Value} options, written back on every choice.
    component OptionBox: ChoiceBox {
        id: optionBox
        property var value
        signal picked(var value)
        width: page.inputWidth
        textRole: "Title"
        valueRole: "Value"
        currentIndex: {
            if (value === undefined || value === null || !model)
                return -1
            for (let i = 0; i < model.length; ++i) {
                if (model[i].Value === value)
                    return i
            }
            return -1
        }
        displayText: currentIndex < 0 ? Texts.App("EditView_NotSelected") : currentText
        onActivated: index => picked(model[index].Value)
    }

    // A choice among plain texts (or numbers), written back on every choice.
    component TextChoiceBox: ChoiceBox {
        property var value
        signal picked(var value)
        width: page.inputWidth
        currentIndex: model ? model.indexOf(value) : -1
        displayText: currentIndex < 0 ? (value !== undefined && value !== null && String(value).length > 0
                                         ? String(value) : Texts.App("EditView_NotSelected"))
                                      : currentText
        onActivated: index => picked(model[index])
    }

    // A choice among the records of a session list, shown by name. The records are read through
    // the list's item role, never handed to the script engine as its own.
    component RecordBox: ChoiceBox {
        id: recordBox
        property var selected: null
        property string nameProperty: "Name"
        signal picked(var record)
        function optionText(index) {
            const item = valueAt(index)
            return item && item[nameProperty] ? item[nameProperty] : ""
        }
        width: page.inputWidth
        valueRole: "item"
        currentIndex: {
            if (!model || !selected || count === 0)
                return -1
            for (let i = 0; i < count; ++i) {
                const item = valueAt(i)
                if (item && item.ID === selected.ID)
                    return i
            }
            return -1
        }
        displayText: selected && selected[nameProperty] ? selected[nameProperty] : Texts.App("EditView_NotSelected")
        onActivated: index => picked(valueAt(index))
    }

    // A typed number, committed when the box is left or Enter is pressed.
    component RuleTextBox: TextField {
        property string value
        signal committed(string text)
        function commitNow() {
            if (text !== value)
                committed(text)
        }
        width: page.inputWidth
        implicitHeight: Theme.controlHeight
        text: value
        inputMethodHints: Qt.ImhDigitsOnly
        selectByMouse: true
        onEditingFinished: commitNow()
    }

    // A titled section: its rows one below the other, each shown row in its own place.
    component Section: Column {
        property string sectionName: ""
        default property alias content: body.data
        spacing: Theme.spacing
        Label {
            text: parent.sectionName
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize + 4
            font.bold: true
        }
        Column {
            id: body
            leftPadding: Theme.spacing
            spacing: Theme.spacing
        }
    }

    // A caption and its input side by side.
    component FormRow: Row {
        spacing: Theme.spacing
    }

    // Its caption tells its state; its name, for assistive tools, what it switches (the row's caption).
    component RuleSwitch: Switch {
        property string switches: ""
        text: checked ? Texts.App("CreateGame_ToggleOn") : Texts.App("CreateGame_ToggleOff")
        Accessible.name: switches
    }

    background: Rectangle { color: Theme.panelColor }

    // A side's colour button: the colour inside, and where the keyboard is, the ring round it on
    // the form (a ring on the colour itself would be lost on some colours).
    component ColourButtonFace: Item {
        property color colour
        property bool ringShown: false
        Rectangle {
            anchors.fill: parent
            anchors.margins: 7
            radius: 4
            color: parent.colour
            border.color: Theme.mutedTextColor
        }
        KelvaneStyle.FocusRing {
            anchors.fill: parent
            radius: 6
            shown: parent.ringShown
        }
    }

    header: NavigationTopPanel {
        title: Texts.App("View_CreateGame_Title")
        goBackCommand: page.vm.GoGamesListCommand
        isGoBackAvailable: true
        goSettingsCommand: page.vm.GoSettingsCommand
        isGoSettingsAvailable: NavigationService.IsPageAvailable("AppSettingsView")
    }

    footer: ToolBar {
        implicitHeight: Theme.controlHeight + 2 * Theme.spacing
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: Theme.spacing
            Item { Layout.fillWidth: true }
            Button {
                objectName: "cancelButton"
                implicitHeight: Theme.controlHeight
                text: Texts.App("CommonButton_Cancel")
                onClicked: page.vm.CancelCommand.Execute(null)
            }
            Button {
                objectName: "createButton"
                implicitHeight: Theme.controlHeight
                highlighted: true
                enabled: !page.vm.IsCreationPending
                text: Texts.App("CommonButton_Create")
                onClicked: page.createGame()
            }
        }
    }

    Flickable {
        id: form
        objectName: "form"
        anchors.fill: parent
        anchors.margins: Theme.margin
        contentWidth: width
        contentHeight: columns.height
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded; width: 16 }

        // Laid out by positioners alone: rows come and go with the game type and the sport, and
        // each shown row takes its place below the last, whatever changed around it. The second
        // column goes below the first in a window too narrow for both.
        Flow {
            id: columns
            width: form.width - 16
            spacing: Theme.margin

            Section {
                id: general
                objectName: "generalSection"
                sectionName: Texts.App("CreateGame_General_Section")

                states: [
                    State {
                        name: "ManualGameState"
                        when: page.vm.IsManualGame
                        PropertyChanges { target: championshipNameBox; visible: true }
                        PropertyChanges { target: sportBox; enabled: true }
                    },
                    State {
                        name: "ScheduleGameState"
                        when: page.vm.IsScheduledGame
                        PropertyChanges { target: championshipBox; visible: true }
                        PropertyChanges { target: scheduledGameRow; visible: true }
                    },
                    State {
                        name: "ChampionshipGameState"
                        when: page.vm.IsChampionshipGame
                        PropertyChanges { target: championshipBox; visible: true }
                        PropertyChanges { target: leagueRow; visible: true }
                        PropertyChanges { target: player1NameBox; visible: false }
                        PropertyChanges { target: player2NameBox; visible: false }
                    }
                ]

                FormRow {
                    spacing: Theme.spacing
                    Caption { text: Texts.App("CreateGame_GameType") }
                    OptionBox {
                        objectName: "gameTypeBox"
                        model: page.vm.AvailableGameTypes
                        value: page.vm.SelectedGameType
                        onPicked: value => page.vm.SelectedGameType = value
                    }
                }

                FormRow {
                    spacing: Theme.spacing
                    Caption { text: Texts.App("CreateGame_Championship") }
                    TextField {
                        id: championshipNameBox
                        objectName: "championshipNameBox"
                        visible: false
                        width: page.inputWidth
                        implicitHeight: Theme.controlHeight
                        text: page.vm.ChampionshipName
                        onTextEdited: page.vm.ChampionshipName = text
                    }
                    RecordBox {
                        id: championshipBox
                        objectName: "championshipBox"
                        visible: false
                        model: page.vm.AvailableChampionships
                        selected: page.vm.SelectedChampionship
                        onPicked: record => page.vm.SelectedChampionship = record
                    }
                }

                FormRow {
                    id: scheduledGameRow
                    visible: false
                    spacing: Theme.spacing
                    Caption { text: Texts.App("CreateGame_ScheduledGame") }
                    RecordBox {
                        objectName: "scheduledGameBox"
                        enabled: page.vm.IsChampionshipSelected
                        nameProperty: "FullName"
                        model: page.vm.AvailableGames
                        selected: page.vm.SelectedGame
                        onPicked: record => page.vm.SelectedGame = record
                    }
                }

                FormRow {
                    id: leagueRow
                    visible: false
                    spacing: Theme.spacing
                    Caption { text: Texts.App("ScheduleGameDetails_League_Title") }
                    RecordBox {
                        objectName: "leagueBox"
                        enabled: page.vm.IsChampionshipSelected
                        model: page.vm.AvailableLeagues
                        selected: page.vm.League
                        onPicked: record => page.vm.League = record
                    }
                }

                FormRow {
                    spacing: Theme.spacing
                    Caption { text: Texts.App("CreateGame_Sport") }
                    ChoiceBox {
                        id: sportBox
                        objectName: "sportBox"
                        enabled: false
                        width: page.inputWidth
                        model: page.vm.AvailableSport
                        textRole: "Name"
                        currentIndex: {
                            const sport = page.vm.Sport
                            const sports = page.vm.AvailableSport
                            for (let i = 0; sport && i < sports.length; ++i) {
                                if (sports[i].Id === sport.Id)
                                    return i
                            }
                            return -1
                        }
                        displayText: currentIndex < 0 ? Texts.App("EditView_NotSelected") : currentText
                        onActivated: index => page.vm.Sport = page.vm.AvailableSport[index]
                    }
                }

                FormRow {
                    spacing: Theme.spacing
                    Caption { text: Texts.App("CreateGame_OpponentHome") }
                    TextField {
                        id: player1NameBox
                        objectName: "player1NameBox"
                        width: page.inputWidth - Theme.controlHeight - Theme.spacing
                        implicitHeight: Theme.controlHeight
                        readOnly: page.vm.IsScheduledGame
                        text: page.vm.Player1Name
                        onTextEdited: page.vm.Player1Name = text
                    }
                    AutoSuggestBox {
                        objectName: "player1Suggest"
                        visible: page.vm.IsChampionshipGame
                        enabled: page.vm.IsChampionshipSelected
                        width: page.inputWidth - Theme.controlHeight - Theme.spacing
                        placeholderText: Texts.App("EditView_NotSelected")
                        suggestions: page.vm.Player1FoundResults
                        chosenText: page.vm.Player1Team ? page.vm.Player1Team.DisplayName : ""
                        onQueried: query => page.vm.Player1SearchQuery = query
                        onCleared: page.vm.Player1Team = null
                        onChosen: value => page.vm.Player1Team = value
                    }
                    Button {
                        objectName: "player1ColorButton"
                        Accessible.name: Texts.Format(Texts.App("CreateGame_OpponentColor"), Texts.App("CreateGame_OpponentHome"))
                        implicitWidth: Theme.controlHeight
                        implicitHeight: Theme.controlHeight
                        background: ColourButtonFace { colour: page.vm.OpponentHomeColor; ringShown: parent.visualFocus }
                        onClicked: page.vm.EditOpponent1Color.Execute(null)
                    }
                }

                FormRow {
                    spacing: Theme.spacing
                    Caption { text: Texts.App("CreateGame_OpponentAway") }
                    TextField {
                        id: player2NameBox
                        objectName: "player2NameBox"
                        width: page.inputWidth - Theme.controlHeight - Theme.spacing
                        implicitHeight: Theme.controlHeight
                        readOnly: page.vm.IsScheduledGame
                        text: page.vm.Player2Name
                        onTextEdited: page.vm.Player2Name = text
                    }
                    AutoSuggestBox {
                        objectName: "player2Suggest"
                        visible: page.vm.IsChampionshipGame
                        enabled: page.vm.IsChampionshipSelected
                        width: page.inputWidth - Theme.controlHeight - Theme.spacing
                        placeholderText: Texts.App("EditView_NotSelected")
                        suggestions: page.vm.Player2FoundResults
                        chosenText: page.vm.Player2Team ? page.vm.Player2Team.DisplayName : ""
                        onQueried: query => page.vm.Player2SearchQuery = query
                        onCleared: page.vm.Player2Team = null
                        onChosen: value => page.vm.Player2Team = value
                    }
                    Button {
                        objectName: "player2ColorButton"
                        Accessible.name: Texts.Format(Texts.App("CreateGame_OpponentColor"), Texts.App("CreateGame_OpponentAway"))
                        implicitWidth: Theme.controlHeight
                        implicitHeight: Theme.controlHeight
                        background: ColourButtonFace { colour: page.vm.OpponentAwayColor; ringShown: parent.visualFocus }
                        onClicked: page.vm.EditOpponent2Color.Execute(null)
                    }
                }
            }

            Column {
                spacing: Theme.margin

                Section {
                    objectName: "rulesSection"
                    visible: page.vm.HasRules
                    sectionName: Texts.App("CreateGame_Rules_Section")
                    FormRow {
                        objectName: "RuleSetRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsRuleSetVisible
                        Caption { text: Texts.App("CreateGame_RuleSet") }
                        OptionBox {
                            objectName: "RuleSetBox"
                            model: page.vm.RuleSetOptions
                            value: page.vm.SelectedRuleSet
                            onPicked: value => page.vm.SelectedRuleSet = value
                        }
                    }
                    FormRow {
                        objectName: "PeriodDurationRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsPeriodDurationVisible
                        Caption { text: page.vm.PeriodDurationTitle }
                        RuleTextBox {
                            objectName: "PeriodDurationBox"
                            enabled: page.vm.CanChangePeriodDuration
                            value: page.vm.PeriodDuration
                            onCommitted: text => page.vm.PeriodDuration = text
                        }
                    }
                    FormRow {
                        objectName: "HockeyPeriodDurationRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsHockeyPeriodDurationVisible
                        Caption { text: Texts.App("CreateGame_Hockey_Duration") }
                        TextChoiceBox {
                            objectName: "HockeyPeriodDurationBox"
                            model: page.vm.HockeyPeriodDurationOptionsArr
                            value: page.vm.HockeyPeriodDuration
                            onPicked: value => page.vm.HockeyPeriodDuration = value
                        }
                    }
                    FormRow {
                        objectName: "ReverseTimerRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsReverseTimerVisible
                        Caption { text: Texts.App("CreateGame_UseReverseTimer") }
                        RuleSwitch {
                            objectName: "ReverseTimerSwitch"
                            switches: Texts.App("CreateGame_UseReverseTimer")
                            checked: page.vm.IsReverseTimer
                            onToggled: page.vm.IsReverseTimer = checked
                        }
                    }
                    FormRow {
                        objectName: "SetsCountRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsSetsCountVisible
                        Caption { text: Texts.App("CreateGame_Tennis_SetsCount") }
                        TextChoiceBox {
                            objectName: "SetsCountBox"
                            model: page.vm.SetsCountArr
                            value: page.vm.SetsCount
                            onPicked: value => page.vm.SetsCount = value
                        }
                    }
                    FormRow {
                        objectName: "WarmUpDurationRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsWarmUpDurationVisible
                        Caption { text: Texts.App("CreateGame_WarmUpDuration") }
                        TextChoiceBox {
                            objectName: "WarmUpDurationBox"
                            model: page.vm.WarmUpDurationOptionsArr
                            value: page.vm.WarmUpDuration
                            onPicked: value => page.vm.WarmUpDuration = value
                        }
                    }
                    FormRow {
                        objectName: "ShootoutDurationRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsShootoutDurationVisible
                        Caption { text: page.vm.PenaltySeriesDurationTitle }
                        RuleTextBox {
                            objectName: "ShootoutDurationBox"
                            value: page.vm.ShootoutDuration
                            onCommitted: text => page.vm.ShootoutDuration = text
                        }
                    }
                    FormRow {
                        objectName: "PlayerRemovalDurationRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsPlayerRemovalDurationVisible
                        Caption { text: Texts.App("CreateGame_PlayerRemoveDuration") }
                        TextChoiceBox {
                            objectName: "PlayerRemovalDurationBox"
                            model: page.vm.PlayerRemovalDurationOptions
                            value: page.vm.PlayerRemovalDuration
                            onPicked: value => page.vm.PlayerRemovalDuration = value
                        }
                    }
                    FormRow {
                        objectName: "DeciderTypeRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsDeciderTypeVisible
                        Caption { text: Texts.App("CreateGame_RuleSet") }
                        OptionBox {
                            objectName: "DeciderTypeBox"
                            model: page.vm.DeciderTypesOptions
                            value: page.vm.DeciderTypeItem
                            onPicked: value => page.vm.DeciderTypeItem = value
                        }
                    }
                    FormRow {
                        objectName: "OvertimeDurationRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsOvertimeDurationVisible
                        Caption { text: Texts.App("CreateGame_OvertimeDuration") }
                        RuleTextBox {
                            objectName: "OvertimeDurationBox"
                            value: page.vm.OvertimeDuration
                            onCommitted: text => page.vm.OvertimeDuration = text
                        }
                    }
                    FormRow {
                        objectName: "PointsInSetRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsPointsInSetVisible
                        Caption { text: Texts.App("CreateGame_Volleyball_PointsInSet") }
                        TextChoiceBox {
                            objectName: "PointsInSetBox"
                            model: page.vm.PointsInSetOptions
                            value: page.vm.PointsInSet
                            onPicked: value => page.vm.PointsInSet = value
                        }
                    }
                    FormRow {
                        objectName: "DartsLegsCountRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsDartsLegsCountVisible
                        Caption { text: Texts.App("CreateGame_Darts_LegsCount") }
                        TextChoiceBox {
                            objectName: "DartsLegsCountBox"
                            model: page.vm.DartsLegsOptions
                            value: page.vm.DartsLegsCount
                            onPicked: value => page.vm.DartsLegsCount = value
                        }
                    }
                    FormRow {
                        objectName: "DartsDeciderTypeRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsDartsDeciderTypeVisible
                        Caption { text: Texts.App("CreateGame_RuleSet") }
                        OptionBox {
                            objectName: "DartsDeciderTypeBox"
                            model: page.vm.DartsDeciderTypeOptions
                            value: page.vm.DartsDeciderTypeItem
                            onPicked: value => page.vm.DartsDeciderTypeItem = value
                        }
                    }
                    FormRow {
                        objectName: "PeriodsCountRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsPeriodsCountVisible
                        Caption { text: Texts.App("CreateGame_Cricket_Duration") }
                        OptionBox {
                            objectName: "PeriodsCountBox"
                            model: page.vm.PeriodsCountOptions
                            value: page.vm.PeriodsCount
                            onPicked: value => page.vm.PeriodsCount = value
                        }
                    }
                    FormRow {
                        objectName: "FaultLimitRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsFaultLimitVisible
                        Caption { text: page.vm.FaultLimitTitle }
                        OptionBox {
                            objectName: "FaultLimitBox"
                            model: page.vm.FaultLimitOptions
                            value: page.vm.FaultLimit
                            onPicked: value => page.vm.FaultLimit = value
                        }
                    }
                    FormRow {
                        objectName: "AttackDurationRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsAttackDurationVisible
                        Caption { text: Texts.App("CreateGame_AttackDuration") }
                        RuleTextBox {
                            objectName: "AttackDurationBox"
                            value: page.vm.AttackDuration
                            onCommitted: text => page.vm.AttackDuration = text
                        }
                    }
                    FormRow {
                        objectName: "TennisTieBreakSetTypeRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsTennisTieBreakSetTypeVisible
                        Caption { text: Texts.App("CreateGame_RuleSet") }
                        OptionBox {
                            objectName: "TennisTieBreakSetTypeBox"
                            model: page.vm.TennisTieBreakSetTypeOptions
                            value: page.vm.TennisTieBreakSetTypeItem
                            onPicked: value => page.vm.TennisTieBreakSetTypeItem = value
                        }
                    }
                    FormRow {
                        objectName: "OutAllowedRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsOutAllowedVisible
                        Caption { text: Texts.App("CreateGame_Futsal_IsOutAllowed") }
                        RuleSwitch {
                            objectName: "OutAllowedSwitch"
                            switches: Texts.App("CreateGame_Futsal_IsOutAllowed")
                            checked: page.vm.IsOutAllowed
                            onToggled: page.vm.IsOutAllowed = checked
                        }
                    }
                    FormRow {
                        objectName: "CornerKickAllowedRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsCornerKickAllowedVisible
                        Caption { text: Texts.App("CreateGame_Futsal_IsCornerKickAllowed") }
                        RuleSwitch {
                            objectName: "CornerKickAllowedSwitch"
                            switches: Texts.App("CreateGame_Futsal_IsCornerKickAllowed")
                            checked: page.vm.IsCornerKickAllowed
                            onToggled: page.vm.IsCornerKickAllowed = checked
                        }
                    }
                    FormRow {
                        objectName: "PauseAfterGoalRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsPauseAfterGoalVisible
                        Caption { text: Texts.App("CreateGame_Futsal_PauseAfterGoal") }
                        RuleSwitch {
                            objectName: "PauseAfterGoalSwitch"
                            switches: Texts.App("CreateGame_Futsal_PauseAfterGoal")
                            checked: page.vm.IsPauseAfterGoal
                            onToggled: page.vm.IsPauseAfterGoal = checked
                        }
                    }
                    FormRow {
                        objectName: "BasketballRemovedPlayersLimitRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsBasketballRemovedPlayersLimitVisible
                        Caption { text: Texts.App("CreateGame_Basketball_MaxRemovedPlayers") }
                        RuleTextBox {
                            objectName: "BasketballRemovedPlayersLimitBox"
                            value: page.vm.BasketballRemovedPlayersLimit
                            onCommitted: text => page.vm.BasketballRemovedPlayersLimit = text
                        }
                    }
                }

                Section {
                    objectName: "otherSection"
                    visible: page.vm.HasOtherConfigs
                    sectionName: Texts.App("CreateGame_Other_Section")
                    FormRow {
                        objectName: "GenderRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsGenderFieldVisible
                        Caption { text: Texts.App("CreateGame_Sex") }
                        OptionBox {
                            objectName: "GenderBox"
                            model: page.vm.AvailableGenders
                            value: page.vm.TeamGender
                            onPicked: value => page.vm.TeamGender = value
                        }
                    }
                    FormRow {
                        objectName: "GameIndexRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsGameIndexVisible
                        Caption { text: Texts.App("CreateGame_GameIndex") }
                        RuleTextBox {
                            objectName: "GameIndexBox"
                            value: page.vm.GameIndex
                            onCommitted: text => page.vm.GameIndex = text
                        }
                    }
                    FormRow {
                        objectName: "ScoreboardTypeRow"
                        spacing: Theme.spacing
                        visible: page.vm.IsScoreboardTypeSelectorVisible
                        Caption { text: Texts.App("CreateGame_ScoreboardType") }
                        OptionBox {
                            objectName: "ScoreboardTypeBox"
                            model: page.vm.ScoreboardTypeOptions
                            value: page.vm.SelectedScoreboardTypeItem
                            onPicked: value => page.vm.SelectedScoreboardTypeItem = value
                        }
                    }
                }
            }
        }
    }
}

