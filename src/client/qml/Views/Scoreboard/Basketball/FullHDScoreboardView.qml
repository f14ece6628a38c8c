import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import ".."
import "../../../Controls/Scoreboards"

// The basketball board in its full-HD look, made for a 1920 x 1080 screen: a large clock on an
// amber panel, the status line on a bar of its own, each side's fouls on a card under its score.
ScoreboardFrame {
    id: board
    objectName: "FullHDScoreboardView"
    required property BasketballScoreboardViewModel viewModel
    vm: viewModel
    implicitWidth: 1920
    implicitHeight: 1080
    color: "#101820"

    component FoulsCard: BoardBox {
        property alias text: line.text
        property alias lineName: line.objectName
        implicitWidth: line.implicitWidth + board.margin * 2
        implicitHeight: line.implicitHeight + board.spacing
        drawnScale: board.zoom
        radius: 8
        color: board.cardColor
        Text {
            id: line
            anchors.centerIn: parent
            // Smaller in a narrow window, within its card.
            width: Math.min(implicitWidth, parent.width - board.margin * 2)
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: board.fontSize - 8
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.fontSize + 8
            font.bold: true
        }
    }

    clock: BoardBox {
        implicitWidth: clockText.implicitWidth + board.margin * 2
        implicitHeight: clockText.implicitHeight + board.spacing
        drawnScale: board.clockScale
        radius: 12
        color: "#FFB300"
        Text {
            id: clockText
            objectName: "TimeBlock"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "black"
            font.pixelSize: board.titleFontSize * 2
            font.bold: true
            text: Format.time(board.viewModel.Game.GameTime)
        }
    }

    centre: [
        BoardBox {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            implicitWidth: statusText.implicitWidth + board.margin * 2
            implicitHeight: statusText.height + board.spacing
            drawnScale: board.zoom
            radius: 6
            color: "#263238"
            Text {
                id: statusText
                objectName: "GameStatusBlock"
                anchors.centerIn: parent
                // Wrapped within the middle of the board.
                width: Math.min(implicitWidth, parent.width - board.margin * 2)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: "#FFD54F"
                font.pixelSize: board.fontSize + 8
                text: board.viewModel.GameStatusText
            }
        }
    ]

    leftDetails: [
        FoulsCard {
            lineName: "LeftFoulsValueBlock"
            Layout.alignment: Qt.AlignHCenter
            text: Texts.Format(Texts.Get("Scoreboard", "Info_Fouls"), board.viewModel.LeftPlayerFouls)
        }
    ]

    rightDetails: [
        FoulsCard {
            lineName: "RightFoulsValueBlock"
            Layout.alignment: Qt.AlignHCenter
            text: Texts.Format(Texts.Get("Scoreboard", "Info_Fouls"), board.viewModel.RightPlayerFouls)
        }
    ]
}
