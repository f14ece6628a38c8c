import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Games/Boxing"
import "../../Controls/InGame/Flow"

// The boxing page: the bout's flow buttons as the view model offers them, the round and its
// clock, and each corner's scoring buttons. Boxing has no board.
GameManagePage {
    id: page
    objectName: "BoxingGameManageView"
    required property BoxingGameManageViewModel viewModel
    vm: viewModel

    hasScoreboard: false
    // No score-history line for a bout.
    showScoreHistory: false
    hasClock: true
    isClockEditable: false
    periodName: page.game ? Texts.Format(Texts.Get("Boxing", "Status_Round"), page.game.Period) : ""
    statusText: viewModel.GameStatusText ?? ""

    // The next round starts with the resume caption.
    flowButtons: [
        FlowButton { key: "StartGame"; text: Texts.Get("Boxing", "StartGame"); command: page.viewModel.StartGameCommand },
        FlowButton { key: "Pause"; text: Texts.Get("Boxing", "Pause"); command: page.viewModel.PauseCommand },
        FlowButton { key: "Timeout"; text: Texts.Get("Boxing", "Timeout"); command: page.viewModel.TimeoutCommand },
        FlowButton { key: "Resume"; text: Texts.Get("Boxing", "ResumeGame"); command: page.viewModel.ResumeCommand },
        FlowButton { key: "CompletePeriod"; text: Texts.Get("Boxing", "CompletePeriod"); command: page.viewModel.CompletePeriodCommand },
        FlowButton { key: "StartPeriod"; text: Texts.Get("Boxing", "ResumeGame"); command: page.viewModel.StartPeriodCommand }
    ]
    flowRules: [
        FlowRule {
            name: "BoutControlsState"
            when: true
            show: [page.viewModel.IsStartGameAvailable ? "StartGame" : "",
                   page.viewModel.IsPauseAvailable ? "Pause" : "",
                   page.viewModel.IsTimeoutAvailable ? "Timeout" : "",
                   page.viewModel.IsResumeAvailable ? "Resume" : "",
                   page.viewModel.IsCompletePeriodAvailable ? "CompletePeriod" : "",
                   page.viewModel.IsStartPeriodAvailable ? "StartPeriod" : ""]
        }
    ]

    // One corner's buttons, shown while the round runs.
    component Side: BoxingGameControlsSet {
        required property bool isLeft
        objectName: (isLeft ? "Left" : "Right") + "PlayerControls"
        Layout.fillWidth: true
        controlsState: isLeft ? page.viewModel.LeftPlayerState : page.viewModel.RightPlayerState
        commandParameter: isLeft ? page.viewModel.LeftPlayer : page.viewModel.RightPlayer
        isButtonsEnabled: page.viewModel.IsButtonsEnabled
        onePointCommand: page.viewModel.OnePointCommand
        twoPointCommand: page.viewModel.TwoPointCommand
        fivePointCommand: page.viewModel.FivePointCommand
        knockOutCommand: page.viewModel.KnockOutCommand
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }
}
