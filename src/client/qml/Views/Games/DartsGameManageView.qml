import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Games/Darts"

// The darts management page: no flow buttons and no clock; the throw and score buttons of the one
// set for both sides drive the game, and the side at the board shows the darts left in its turn.
GameManagePage {
    id: page
    objectName: "DartsGameManageView"
    required property DartsGameManageViewModel viewModel
    vm: viewModel

    statusText: viewModel.GameStatusText ?? ""

    component TryCount: DartsTryNumberPanel {
        required property bool isLeft
        objectName: (isLeft ? "Left" : "Right") + "PlayerTryCountPanel"
        Layout.alignment: isLeft ? Qt.AlignLeft : Qt.AlignRight
        // Each panel loses its marks from the page's outer edge inwards.
        side: isLeft ? 1 : 2
        tryCount: isLeft ? page.viewModel.LeftPlayerThrowCount : page.viewModel.RightPlayerThrowCount
        visible: isLeft ? page.viewModel.IsLeftPlayerTryCountVisible : page.viewModel.IsRightPlayerTryCountVisible
    }

    leftSide: TryCount { isLeft: true }
    rightSide: TryCount { isLeft: false }

    bothSides: DartsGameControlsSet {
        objectName: "GameControls"
        Layout.fillWidth: true
        controlsState: page.viewModel.GameControlsState
        leftTeamState: page.viewModel.LeftTeamControlsState
        rightTeamState: page.viewModel.RightTeamControlsState
        leftTeam: page.viewModel.LeftPlayer
        rightTeam: page.viewModel.RightPlayer
        isButtonsEnabled: page.viewModel.IsButtonsEnabled
        pointCommand: page.viewModel.PointCommand
        missCommand: page.viewModel.MissCommand
        throwCommand: page.viewModel.ThrowCommand
    }
}
