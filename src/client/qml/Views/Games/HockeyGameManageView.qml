import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Games"
import "../../Controls/Games/Hockey"
import "../../Controls/InGame"
import "../../Controls/InGame/GameAction"

// The hockey management page: the top bar, each side's name, colour, score and event buttons in
// screen order, the clock and period, the game-flow buttons of the game's situation, the
// shoot-out and removal lists. Everything the operator does goes to the view model.
Page {
    id: page
    objectName: "HockeyGameManageView"
    required property QtObject viewModel
    readonly property QtObject vm: viewModel
    readonly property QtObject game: vm ? vm.Game : null

    background: Rectangle { color: Theme.panelColor }

    header: GameEditorTopPanel {
        id: topPanel
        objectName: "TopPanel"
        game: page.game
        isUndoVisible: page.game ? page.game.IsUndoAvailable === true : false
        isUndoEnabled: page.vm ? page.vm.IsButtonsEnabled : true
        isEditActive: page.vm ? page.vm.IsEditMode : false
        isChatAvailable: page.vm ? page.vm.HasActiveChat : false
        messageCount: page.vm ? page.vm.ChatMessagesCount : 0
        isTabletSwapped: page.vm ? page.vm.IsTabletSwapped === true : false
        isScoreboardSwapped: page.vm ? page.vm.IsScoreboardSwapped === true : false
        // The clock can be stopped without a break only while it runs.
        isTimePauseAvailable: page.vm ? page.vm.IsPauseAvailable === true : false
        isActionsMenuAvailable: true
        isEditAvailable: true
        isTechMessageVisible: true
        isTickerTextVisible: true
        isSwapTabletSidesAvailable: true
        // This page's view model opens a board.
        isScoreboardVisible: true
        isSwapScoreboardSidesAvailable: true

        goBackCommand: page.vm ? page.vm.GoGamesListCommand : null
        undoCommand: page.vm ? page.vm.UndoCommand : null
        editGameCommand: page.vm ? page.vm.ToggleEditModeCommand : null
        completeGameCommand: page.vm ? page.vm.CompleteGameCommand : null
        showTickerEditorCommand: page.vm ? page.vm.ShowTickerEditorCommand : null
        showTechMessageCommand: page.vm ? page.vm.ShowTechMessageEditorCommand : null
        swapTabletSidesCommand: page.vm ? page.vm.RotateGameCommand : null
        showScoreboardCommand: page.vm ? page.vm.ShowScoreboardCommand : null
        swapScoreboardSidesCommand: page.vm ? page.vm.RotateScoreboardCommand : null
        timePauseCommand: page.vm ? page.vm.PauseTimeWithoutBlockCommand : null
    }

    component ScoreBox: Rectangle {
        property string text: ""
        property string teamColor: "#FFF"
        StringToBrushConverter { id: scoreBrush }
        implicitWidth: Math.max(130, scoreText.implicitWidth + 2 * Theme.spacing)
        implicitHeight: scoreText.implicitHeight + Theme.spacing
        radius: 12
        color: "#1C262B"
        border.width: 4
        border.color: scoreBrush.Convert(teamColor)
        Label {
            id: scoreText
            objectName: "ScoreText"
            anchors.centerIn: parent
            text: parent.text
            textFormat: Text.PlainText
            font.pixelSize: 88
            font.bold: true
            color: "#FFFFFF"
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.spacing
        spacing: Theme.spacing

        Label {
            objectName: "ErrorNoticeBlock"
            visible: text.length > 0
            Layout.fillWidth: true
            text: page.vm ? (page.vm.ErrorNotice ?? "") : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.errorColor
            font.pixelSize: Theme.fontSize
            padding: 8
            background: Rectangle { radius: 6; color: "#3E2723" }
        }

        // Names, scores, clock.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing

            TeamNamePanel {
                objectName: "LeftPlayerNamePanel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                controlAlignment: 0
                team: page.vm ? page.vm.LeftTeam : null
                teamName: page.vm ? (page.vm.LeftPlayerName ?? "") : ""
                teamColor: page.vm ? (page.vm.LeftPlayerColor ?? "") : "#FFF"
                isEditMode: page.vm ? page.vm.IsEditMode : false
                editColorCommand: page.vm ? page.vm.ShowLeftPlayerColorEditorCommand : null
            }
            ScoreBox {
                objectName: "LeftScoreBlock"
                text: page.vm ? (page.vm.LeftPlayerScore ?? "") : ""
                teamColor: page.vm ? (page.vm.LeftPlayerColor ?? "") : "#FFF"
            }
            ColumnLayout {
                spacing: 4
                Layout.alignment: Qt.AlignVCenter
                Label {
                    objectName: "PeriodNameBlock"
                    Layout.alignment: Qt.AlignHCenter
                    text: page.vm ? (page.vm.PeriodName ?? "") : ""
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontSize
                    font.bold: true
                    color: Theme.mutedTextColor
                }
                TimeBlock {
                    objectName: "TimeContainer"
                    Layout.alignment: Qt.AlignHCenter
                    time: page.game ? page.game.GameTime : 0
                    editCommand: page.vm ? page.vm.ShowTimeEditorCommand : null
                    isEditAvailable: page.vm ? page.vm.IsEditMode : false
                    canEdit: page.vm ? page.vm.CanEditTime : false
                }
                Label {
                    objectName: "ScoreHistoryBlock"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: 320
                    visible: text.length > 0
                    text: page.vm ? (page.vm.ScoreHistory ?? "") : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.pixelSize: Theme.smallFontSize
                    color: Theme.mutedTextColor
                }
            }
            ScoreBox {
                objectName: "RightScoreBlock"
                text: page.vm ? (page.vm.RightPlayerScore ?? "") : ""
                teamColor: page.vm ? (page.vm.RightPlayerColor ?? "") : "#FFF"
            }
            TeamNamePanel {
                objectName: "RightPlayerNamePanel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                controlAlignment: 1
                team: page.vm ? page.vm.RightTeam : null
                teamName: page.vm ? (page.vm.RightPlayerName ?? "") : ""
                teamColor: page.vm ? (page.vm.RightPlayerColor ?? "") : "#FFF"
                isEditMode: page.vm ? page.vm.IsEditMode : false
                editColorCommand: page.vm ? page.vm.ShowRightPlayerColorEditorCommand : null
            }
        }

        // The game's status while it has one (pause, break, review).
        PopupBlock {
            objectName: "GameStatusPopup"
            Layout.alignment: Qt.AlignHCenter
            visible: text.length > 0
            text: page.vm ? (page.vm.GameStatusText ?? "") : ""
            border.width: 3
            border.color: "#FFC107"
        }

        // The game-flow buttons of the situation; which ones show is the state's.
        Item {
            id: flow
            objectName: "GameControlsStates"
            Layout.fillWidth: true
            Layout.preferredHeight: flowButtons.implicitHeight

            readonly property bool isStarted: page.game ? page.game.IsStarted === true : false
            readonly property bool isPaused: page.game ? page.game.IsPaused === true : false
            readonly property bool isBreak: page.game ? page.game.IsBreak === true : false
            readonly property bool isTimeout: page.game ? page.game.IsTimeout === true : false
            readonly property bool isOvertime: page.game ? page.game.IsOvertime === true : false
            readonly property bool isBullits: page.game ? page.game.IsBullits === true : false
            readonly property bool isComplete: page.game ? page.game.IsComplete === true : false
            readonly property bool isVAR: page.game ? page.game.IsVAR === true : false

            RowLayout {
                id: flowButtons
                anchors.centerIn: parent
                spacing: Theme.spacing

                TextGameActionButton {
                    id: startGameButton
                    objectName: "StartGameActionButton"
                    visible: false
                    text: Texts.Get("Hockey", "StartGame")
                    command: page.vm ? page.vm.StartGameCommand : null
                }
                TextGameActionButton {
                    id: pauseButton
                    objectName: "PauseActionButton"
                    visible: false
                    text: Texts.Get("Hockey", "Pause")
                    command: page.vm ? page.vm.PauseGameCommand : null
                }
                TextGameActionButton {
                    id: timeoutButton
                    objectName: "TimeoutActionButton"
                    visible: false
                    text: Texts.Get("Hockey", "Timeout")
                    command: page.vm ? page.vm.TimeoutCommand : null
                }
                TextGameActionButton {
                    id: resumeButton
                    objectName: "ResumeActionButton"
                    visible: false
                    text: Texts.Get("Hockey", "ResumeGame")
                    command: page.vm ? page.vm.ResumeGameCommand : null
                }
                TextGameActionButton {
                    id: completePeriodButton
                    objectName: "CompletePeriodActionButton"
                    visible: false
                    text: Texts.Get("Hockey", "CompletePeriod")
                    command: page.vm ? page.vm.CompletePeriodCommand : null
                }
                TextGameActionButton {
                    id: startPeriodButton
                    objectName: "StartPeriodActionButton"
                    visible: false
                    text: Texts.Get("Hockey", "StartPeriod")
                    command: page.vm ? page.vm.StartPeriodCommand : null
                }
                TextGameActionButton {
                    id: startOvertimeButton
                    objectName: "StartOvertimeActionButton"
                    visible: false
                    text: Texts.Get("Hockey", "StartOvertime")
                    command: page.vm ? page.vm.StartOvertimeCommand : null
                }
                TextGameActionButton {
                    id: startBullitsButton
                    objectName: "StartBullitsActionButton"
                    visible: false
                    text: Texts.Get("Hockey", "StartBullits")
                    command: page.vm ? page.vm.StartBullitsCommand : null
                }
                TextGameActionButton {
                    id: startVarButton
                    objectName: "StartVarActionButton"
                    visible: false
                    text: Texts.Get("Futsal", "VAR")
                    command: page.vm ? page.vm.ToggleVARCommand : null
                }
                TextGameActionButton {
                    id: stopVarButton
                    objectName: "StopVarActionButton"
                    visible: false
                    text: Texts.Get("Hockey", "ResumeGame")
                    command: page.vm ? page.vm.ToggleVARCommand : null
                }
            }

            // The first state whose condition holds applies. A review is announced before the
            // pause it may fall in, so that the way out of the review is always on screen.
            states: [
                // Without a record nothing is offered.
                State {
                    name: "CommonGameControlsState"
                    when: page.game === null
                },
                // Before the start and after the end there is nothing to record: the sides' buttons
                // are greyed, so that a press cannot only earn a refusal.
                State {
                    name: "CompleteAfterPenaltyGameControlsState"
                    when: flow.isComplete && flow.isBullits
                    PropertyChanges { target: leftShootout; visible: true }
                    PropertyChanges { target: rightShootout; visible: true }
                    PropertyChanges { target: leftControls; enabled: false }
                    PropertyChanges { target: rightControls; enabled: false }
                },
                State {
                    name: "CompleteGameControlsState"
                    when: flow.isComplete
                    PropertyChanges { target: leftControls; enabled: false }
                    PropertyChanges { target: rightControls; enabled: false }
                },
                State {
                    name: "WaitingForStartGameControlsState"
                    when: !flow.isStarted
                    PropertyChanges { target: startGameButton; visible: true }
                    PropertyChanges { target: leftControls; enabled: false }
                    PropertyChanges { target: rightControls; enabled: false }
                },
                State {
                    name: "VARGameControlsState"
                    when: flow.isVAR
                    PropertyChanges { target: stopVarButton; visible: true }
                },
                State {
                    name: "PausedGameControlsState"
                    when: flow.isPaused
                    PropertyChanges { target: resumeButton; visible: true }
                    PropertyChanges { target: completePeriodButton; visible: true }
                    PropertyChanges { target: startVarButton; visible: true }
                },
                State {
                    name: "TimeoutGameControlsState"
                    when: flow.isTimeout
                    PropertyChanges { target: resumeButton; visible: true }
                },
                State {
                    name: "OvertimeFinnishedGameControlsState"
                    when: flow.isBreak && flow.isOvertime
                    PropertyChanges { target: startOvertimeButton; visible: true }
                    PropertyChanges { target: startBullitsButton; visible: true }
                },
                State {
                    name: "PeriodFinnishedGameControlsState"
                    when: flow.isBreak
                    PropertyChanges { target: startPeriodButton; visible: true }
                    PropertyChanges { target: startOvertimeButton; visible: true }
                    PropertyChanges { target: startBullitsButton; visible: true }
                },
                State {
                    name: "AfterGameBullitsGameControlsState"
                    when: flow.isBullits
                    PropertyChanges { target: leftShootout; visible: true }
                    PropertyChanges { target: rightShootout; visible: true }
                },
                State {
                    name: "PlayingGameControlsState"
                    when: flow.isStarted
                    PropertyChanges { target: pauseButton; visible: true }
                    PropertyChanges { target: timeoutButton; visible: true }
                    PropertyChanges { target: completePeriodButton; visible: true }
                    PropertyChanges { target: startVarButton; visible: true }
                }
            ]
        }

        // Each side: its running removals or shoot-out, then its event buttons.
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.margin * 2

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignBottom
                spacing: Theme.spacing

                Item { Layout.fillHeight: true }
                ShootoutPanel {
                    id: leftShootout
                    objectName: "LeftPlayerShootoutPanel"
                    visible: false
                    resultsSource: page.vm ? page.vm.LeftPlayerBullits : null
                }
                RemoveTimersPanel {
                    objectName: "LeftPlayerRemoveTimersPanel"
                    visible: page.vm ? page.vm.IsRemovedPlayersStatsAvailable === true : false
                    Layout.fillWidth: true
                    timersSource: page.vm ? page.vm.LeftPlayerRemovedPlayers : null
                }
                HockeyGameControlsSet {
                    id: leftControls
                    objectName: "LeftPlayerGameControls"
                    Layout.fillWidth: true
                    isRightOriented: false
                    controlsState: page.vm ? page.vm.LeftPlayerState : 0
                    fouls: page.vm ? (page.vm.LeftPlayerFouls ?? "") : "0"
                    isOnPossession: page.vm ? page.vm.IsLeftPlayerOnPossession : false
                    commandParameter: page.vm ? page.vm.LeftPlayer : 0
                    isButtonsEnabled: page.vm ? page.vm.IsButtonsEnabled : true
                    goalCommand: page.vm ? page.vm.GoalCommand : null
                    goalBullitCommand: page.vm ? page.vm.GoalBullitCommand : null
                    missBullitCommand: page.vm ? page.vm.MissBullitCommand : null
                    foulCommand: page.vm ? page.vm.FoulCommand : null
                    possessionCommand: page.vm ? page.vm.PossessionCommand : null
                    removePlayerCommand: page.vm ? page.vm.RemovePlayerCommand : null
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignBottom
                spacing: Theme.spacing

                Item { Layout.fillHeight: true }
                ShootoutPanel {
                    id: rightShootout
                    objectName: "RightPlayerShootoutPanel"
                    visible: false
                    isRightOriented: true
                    Layout.alignment: Qt.AlignRight
                    resultsSource: page.vm ? page.vm.RightPlayerBullits : null
                }
                RemoveTimersPanel {
                    objectName: "RightPlayerRemoveTimersPanel"
                    visible: page.vm ? page.vm.IsRemovedPlayersStatsAvailable === true : false
                    isRightOriented: true
                    Layout.fillWidth: true
                    timersSource: page.vm ? page.vm.RightPlayerRemovedPlayers : null
                }
                HockeyGameControlsSet {
                    id: rightControls
                    objectName: "RightPlayerGameControls"
                    Layout.fillWidth: true
                    isRightOriented: true
                    controlsState: page.vm ? page.vm.RightPlayerState : 0
                    fouls: page.vm ? (page.vm.RightPlayerFouls ?? "") : "0"
                    isOnPossession: page.vm ? page.vm.IsRightPlayerOnPossession : false
                    commandParameter: page.vm ? page.vm.RightPlayer : 0
                    isButtonsEnabled: page.vm ? page.vm.IsButtonsEnabled : true
                    goalCommand: page.vm ? page.vm.GoalCommand : null
                    goalBullitCommand: page.vm ? page.vm.GoalBullitCommand : null
                    missBullitCommand: page.vm ? page.vm.MissBullitCommand : null
                    foulCommand: page.vm ? page.vm.FoulCommand : null
                    possessionCommand: page.vm ? page.vm.PossessionCommand : null
                    removePlayerCommand: page.vm ? page.vm.RemovePlayerCommand : null
                }
            }
        }
    }
}
