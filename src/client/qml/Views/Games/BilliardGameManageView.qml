import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Games/Billiard"

// The billiard management page: no flow buttons and no board; each player's hit, point and miss
// buttons move the game on.
GameManagePage {
    id: page
    objectName: "BilliardGameManageView"
    required property BilliardGameManageViewModel viewModel
    vm: viewModel

    statusText: viewModel.GameStatusText ?? ""
    hasScoreboard: false

    component Side: ColumnLayout {
        id: column
        required property bool isLeft
        Layout.fillWidth: true
        spacing: Theme.spacing

        BilliardGameControlsSet {
            objectName: (column.isLeft ? "Left" : "Right") + "PlayerControls"
            Layout.fillWidth: true
            isRightOriented: !column.isLeft
            controlsState: column.isLeft ? page.viewModel.LeftPlayerState : page.viewModel.RightPlayerState
            commandParameter: column.isLeft ? page.viewModel.LeftPlayer : page.viewModel.RightPlayer
            isButtonsEnabled: page.viewModel.IsButtonsEnabled
            hitCommand: page.viewModel.ServeCommand
            pointCommand: page.viewModel.PointCommand
            missCommand: page.viewModel.MissCommand
        }
    }

    leftSide: Side { isLeft: true }
    rightSide: Side { isLeft: false }
}
