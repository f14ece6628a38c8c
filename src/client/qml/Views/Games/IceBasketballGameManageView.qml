import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls/Games/IceBasketball"
import "../../Controls/InGame/Flow"

// The ice basketball management page: the basketball page's flow, and each side's ice basketball
// event buttons.
GameManagePage {
    id: page
    objectName: "IceBasketballGameManageView"
    required property IceBasketballGameManageViewModel viewModel
    vm: viewModel

    periodName: viewModel.PeriodName
    statusText: viewModel.GameStatusText
    hasClock: true

    readonly property int gameState: viewModel.GameState

    flowButtons: [
        FlowButton { key: "StartPeriod"; text: Texts.Get("Basket", "StartPeriod"); command: page.viewModel.StartPeriodCommand },
        FlowButton { key: "Pause"; text: Texts.Get("Basket", "Pause"); command: page.viewModel.PauseGameCommand },
        FlowButton { key: "CompletePeriod"; text: Texts.Get("Basket", "CompletePeriod"); command: page.viewModel.CompletePeriodCommand },
        FlowButton { key: "ResumeGame"; text: Texts.Get("Basket", "ResumeGame"); command: page.viewModel.ResumeGameCommand },
        FlowButton { key: "StartOvertime"; text: Texts.Get("Basket", "StartOvertime"); command: page.viewModel.StartOvertimeCommand },
        FlowButton { key: "CompleteOvertime"; text: Texts.Get("Basket", "CompleteOvertime"); command: page.viewModel.CompleteOvertimeCommand },
        FlowButton { key: "StartGame"; text: Texts.Get("Basket", "StartGame"); command: page.viewModel.StartGameCommand }
    ]

    // One rule per state of the game. A foul, its free throws and the throw-in after them are
    // settled on the sides; after the last regular period the game goes on in overtime or is
    // completed from the top bar.
    flowRules: [
        FlowRule { name: "Complete"; when: page.gameState === IceBasketballGameState.Complete; sidesEnabled: false },
        FlowRule { name: "OvertimeFinnished"; when: page.gameState === IceBasketballGameState.OvertimeFinished; show: ["StartOvertime"] },
        FlowRule { name: "Overtime"; when: page.gameState === IceBasketballGameState.Overtime; show: ["Pause", "CompleteOvertime"] },
        FlowRule { name: "MainPeriodFinnished"; when: page.gameState === IceBasketballGameState.MainPeriodFinished; show: ["StartPeriod"] },
        FlowRule { name: "AllMainPeriodsFinished"; when: page.gameState === IceBasketballGameState.AllMainPeriodsFinished; show: ["StartOvertime"] },
        FlowRule { name: "Timeout"; when: page.gameState === IceBasketballGameState.Timeout; show: ["ResumeGame"] },
        FlowRule { name: "WaitingThrowIn"; when: page.gameState === IceBasketballGameState.WaitForThrowIn },
        FlowRule { name: "FreeThrow"; when: page.gameState === IceBasketballGameState.FreeThrow },
        FlowRule { name: "PossibleFoul"; when: page.gameState === IceBasketballGameState.PossibleFoul },
        FlowRule { name: "Paused"; when: page.gameState === IceBasketballGameState.Paused; show: ["ResumeGame", "CompletePeriod"] },
        FlowRule { name: "Playing"; when: page.gameState === IceBasketballGameState.Playing; show: ["Pause", "CompletePeriod"] },
        FlowRule { name: "WaitingForStart"; when: page.gameState === IceBasketballGameState.WaitingForStart; show: ["StartGame"]; sidesEnabled: false }
    ]

    component Side: ColumnLayout {
        id: column
        required property bool isLeft
        readonly property string side: isLeft ? "Left" : "Right"
        Layout.fillWidth: true
        spacing: Theme.spacing

        IceBasketballGameControlsSet {
            id: controls
            objectName: column.side + "GameControlsSet"
            Layout.fillWidth: true
            isRightOriented: !column.isLeft
            controlsState: column.isLeft ? page.viewModel.LeftPlayerState : page.viewModel.RightPlayerState
            commandParameter: column.isLeft ? page.viewModel.LeftPlayer : page.viewModel.RightPlayer
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            fouls: (column.isLeft ? page.viewModel.LeftPlayerFouls : page.viewModel.RightPlayerFouls) ?? ""
            freeThrowsStat: (column.isLeft ? page.viewModel.LeftPlayerFreeThrowsStatus : page.viewModel.RightPlayerFreeThrowsStatus) ?? ""
            isPossessionActive: column.isLeft ? page.viewModel.IsLeftPlayerOnPossession : page.viewModel.IsRightPlayerOnPossession
            isAddFoulAvailable: column.isLeft ? page.viewModel.IsLeftPlayerFoulAvailble : page.viewModel.IsRightPlayerFoulAvailble
            // The fouling side holds the count of the throws the other side takes.
            isShowingThrows: page.gameState === IceBasketballGameState.FreeThrow
                             && controls.controlsState !== IceBasketballGameControlsState.FreeThrow
            onePointCommand: page.viewModel.OnePointCommand
            twoPointCommand: page.viewModel.TwoPointCommand
            threePointCommand: page.viewModel.ThreePointCommand
            fourPointCommand: page.viewModel.FourPointCommand
            foulCommand: page.viewModel.FoulCommand
            addTeamFoulCommand: page.viewModel.AddTeamFoulCommand
            timeoutCommand: page.viewModel.TimeoutCommand
            possessionCommand: page.viewModel.PossessionCommand
            backInGameCommand: page.viewModel.BackInGameCommand
            oneFreeThrowCommand: page.viewModel.OneFreeThrowCommand
            twoFreeThrowCommand: page.viewModel.TwoFreeThrowCommand
            threeFreeThrowCommand: page.viewModel.ThreeFreeThrowCommand
            pointFreeThrowCommand: page.viewModel.PointFreeThrowCommand
            missFreeThrowCommand: page.viewModel.MissFreeThrowCommand
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }
}
