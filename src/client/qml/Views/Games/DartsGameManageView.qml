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

    // One side: the darts left in its turn, under its name.
    component Side: ColumnLayout {
        id: column
        required property bool isLeft
        Layout.fillWidth: true
        // Lets the column take its half of the page: the marks are narrow.
        Item { Layout.fillWidth: true; Layout.fillHeight: true }
        DartsTryNumberPanel {
            objectName: (column.isLeft ? "Left" : "Right") + "PlayerTryCountPanel"
            Layout.alignment: column.isLeft ? Qt.AlignLeft : Qt.AlignRight
            // Each panel loses its marks from the page's outer edge inwards.
            side: column.isLeft ? 1 : 2
            tryCount: column.isLeft ? page.viewModel.LeftPlayerThrowCount : page.viewModel.RightPlayerThrowCount
            visible: column.isLeft ? page.viewModel.IsLeftPlayerTryCountVisible : page.viewModel.IsRightPlayerTryCountVisible
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }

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
