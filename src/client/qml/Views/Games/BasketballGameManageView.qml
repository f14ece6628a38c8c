import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls/Games/Basket"
import "../../Controls/InGame/Flow"

// The basketball management page: the flow buttons of where the game stands, and each side's
// basketball event buttons.
GameManagePage {
    id: page
    objectName: "BasketballGameManageView"
    required property BasketballGameManageViewModel viewModel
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
        FlowRule { name: "Complete"; when: page.gameState === BasketballGameState.Complete; sidesEnabled: false },
        FlowRule { name: "OvertimeFinnished"; when: page.gameState === BasketballGameState.OvertimeFinished; show: ["StartOvertime"] },
        FlowRule { name: "Overtime"; when: page.gameState === BasketballGameState.Overtime; show: ["Pause", "CompleteOvertime"] },
        FlowRule { name: "MainPeriodFinnished"; when: page.gameState === BasketballGameState.MainPeriodFinished; show: ["StartPeriod"] },
        FlowRule { name: "AllMainPeriodsFinished"; when: page.gameState === BasketballGameState.AllMainPeriodsFinished; show: ["StartOvertime"] },
        FlowRule { name: "Timeout"; when: page.gameState === BasketballGameState.Timeout; show: ["ResumeGame"] },
        FlowRule { name: "WaitingThrowIn"; when: page.gameState === BasketballGameState.WaitForThrowIn },
        FlowRule { name: "FreeThrow"; when: page.gameState === BasketballGameState.FreeThrow },
        FlowRule { name: "PossibleFoul"; when: page.gameState === BasketballGameState.PossibleFoul },
        FlowRule { name: "Paused"; when: page.gameState === BasketballGameState.Paused; show: ["ResumeGame", "CompletePeriod"] },
        FlowRule { name: "Playing"; when: page.gameState === BasketballGameState.Playing; show: ["Pause", "CompletePeriod"] },
        FlowRule { name: "WaitingForStart"; when: page.gameState === BasketballGameState.WaitingForStart; show: ["StartGame"]; sidesEnabled: false }
    ]

    component Side: ColumnLayout {
        id: column
        required property bool isLeft
        readonly property string side: isLeft ? "Left" : "Right"
        Layout.fillWidth: true
        spacing: Theme.spacing

        BasketballGameControlsSet {
            id: controls
            objectName: column.side + "GameControlsSet"
            Layout.fillWidth: true
            isRightOriented: !column.isLeft
            controlsState: column.isLeft ? page.viewModel.LeftPlayerState : page.viewModel.RightPlayerState
            commandParameter: column.isLeft ? page.viewModel.LeftPlayer : page.viewModel.RightPlayer
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            fouls: (column.isLeft ? page.viewModel.LeftPlayerFouls : page.viewModel.RightPlayerFouls) ?? ""
            freeThrowsStat: (column.isLeft ? page.viewModel.LeftPlayerFreeThrowsStatus : page.viewModel.RightPlayerFreeThrowsStatus) ?? ""
            removedPlayers: String(column.isLeft ? page.viewModel.LeftPlayerRemovedPlayersCount : page.viewModel.RightPlayerRemovedPlayersCount)
            isRemovePlayersAvailable: column.isLeft ? page.viewModel.IsLeftPlayerRemovePlayersAvailable : page.viewModel.IsRightPlayerRemovePlayersAvailable
            isPossessionActive: column.isLeft ? page.viewModel.IsLeftPlayerOnPossession : page.viewModel.IsRightPlayerOnPossession
            isAddFoulAvailable: column.isLeft ? page.viewModel.IsLeftPlayerFoulAvailable : page.viewModel.IsRightPlayerFoulAvailable
            isRemovePlayersEnabled: page.viewModel.Game.IsRemovePlayerAllowed
            isOnePointButtonAvailable: page.viewModel.IsOnePointButtonAvailable
            // The fouling side holds the count of the throws the other side takes.
            isShowingThrows: page.gameState === BasketballGameState.FreeThrow
                             && controls.controlsState !== BasketballGameControlsState.FreeThrow
            onePointCommand: page.viewModel.OnePointCommand
            twoPointCommand: page.viewModel.TwoPointCommand
            threePointCommand: page.viewModel.ThreePointCommand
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
            removePlayerCommand: page.viewModel.RemovePlayerCommand
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }
}
