import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import ".."
import "../../../Controls/Scoreboards"

// The darts board: each side's colour, the side at the board and the darts left in its turn, and
// the legs' history.
ScoreboardFrame {
    id: board
    required property DartsScoreboardViewModel viewModel
    vm: viewModel

    StringToBrushConverter { id: brush }

    component Dart: BoardBox {
        implicitWidth: 28
        implicitHeight: 28
        drawnScale: board.zoom
        radius: 14
        color: "#FFC107"
    }

    component SideDetails: ColumnLayout {
        id: details
        required property bool isLeft
        readonly property string side: isLeft ? "Left" : "Right"
        spacing: board.spacing
        BoardBox {
            objectName: details.side + "ColorBar"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 240
            implicitHeight: 12
            drawnScale: board.zoom
            radius: 6
            color: brush.Convert((details.isLeft ? board.viewModel.LeftPlayerColor : board.viewModel.RightPlayerColor) ?? "")
        }
        BoardBox {
            objectName: details.side + "ServeMarker"
            Layout.alignment: Qt.AlignHCenter
            visible: details.isLeft ? board.viewModel.IsLeftPlayerServe : board.viewModel.IsRightPlayerServe
            implicitWidth: darts.implicitWidth + 2 * board.spacing
            implicitHeight: darts.implicitHeight + board.spacing
            drawnScale: board.zoom
            radius: 8
            color: board.cardColor
            RowLayout {
                id: darts
                anchors.centerIn: parent
                spacing: board.spacing / 2
                Dart {
                    objectName: details.side + "FirstThrow"
                    visible: details.isLeft ? board.viewModel.IsLeftPlayerFirstThrowAvailable : board.viewModel.IsRightPlayerFirstThrowAvailable
                }
                Dart {
                    objectName: details.side + "SecondThrow"
                    visible: details.isLeft ? board.viewModel.IsLeftPlayerSecondThrowAvailable : board.viewModel.IsRightPlayerSecondThrowAvailable
                }
                Dart {
                    objectName: details.side + "ThirdThrow"
                    visible: details.isLeft ? board.viewModel.IsLeftPlayerThirdThrowAvailable : board.viewModel.IsRightPlayerThirdThrowAvailable
                }
            }
        }
    }

    centre: ScoreboardFrame.CentreLine {
        objectName: "ScoreHistoryBlock"
        color: board.mutedTextColor
        font.pixelSize: board.fontSize
        text: board.viewModel.ScoreHistory ?? ""
    }
    leftDetails: SideDetails { isLeft: true }
    rightDetails: SideDetails { isLeft: false }
}
