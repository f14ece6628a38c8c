import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import ".."

// The hockey board: the clock, the status and versus lines, each side's fouls and its shortest
// running removal.
ScoreboardFrame {
    id: board
    required property HockeyScoreboardViewModel viewModel
    vm: viewModel

    clock: Text {
        objectName: "TimeBlock"
        textFormat: Text.PlainText
        color: "#FFD54F"
        font.pixelSize: board.titleFontSize * 2
        text: Format.time(board.viewModel.Game.GameTime)
    }

    centre: [
        ScoreboardFrame.CentreLine {
            objectName: "GameStatusBlock"
            color: board.mutedTextColor
            font.pixelSize: board.fontSize
            text: board.viewModel.GameStatusText
        },
        ScoreboardFrame.CentreLine {
            objectName: "VersusTitle"
            visible: board.viewModel.IsVersusAvailable
            color: "white"
            font.pixelSize: board.fontSize
            text: Texts.Format2(Texts.Get("Scoreboard", "Info_Versus"), board.viewModel.LeftPlayersCount,
                                board.viewModel.RightPlayersCount)
        }
    ]

    leftDetails: [
        Text {
            objectName: "LeftFoulsValueBlock"
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.fontSize
            text: Texts.Format(Texts.Get("Scoreboard", "Info_Fouls"), board.viewModel.LeftPlayerFouls)
        },
        Text {
            objectName: "LeftRemoved"
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            color: board.errorColor
            font.pixelSize: board.titleFontSize
            text: board.viewModel.LeftPlayerMinRemovedTime
        }
    ]

    rightDetails: [
        Text {
            objectName: "RightFoulsValueBlock"
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.fontSize
            text: Texts.Format(Texts.Get("Scoreboard", "Info_Fouls"), board.viewModel.RightPlayerFouls)
        },
        Text {
            objectName: "RightRemoved"
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            color: board.errorColor
            font.pixelSize: board.titleFontSize
            text: board.viewModel.RightPlayerMinRemovedTime
        }
    ]
}
