import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import ".."
import "../../../Controls"

// The futsal board, also for handball and soccer games: the clock, the status line, each side's
// fouls and the players sitting out a removal with the time each has left.
ScoreboardFrame {
    id: board
    required property FutsalScoreboardViewModel viewModel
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
        }
    ]

    leftDetails: [
        Text {
            objectName: "LeftFoulsValueBlock"
            // Centred over the removals, however wide their list is.
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.fontSize
            text: Texts.Format(Texts.Get("Scoreboard", "Info_Fouls"), board.viewModel.LeftPlayerFouls)
        },
        ScoreboardRemoveTimersPanel {
            objectName: "LeftRemovedPlayersBlock"
            Layout.alignment: Qt.AlignHCenter
            model: board.viewModel.LeftPlayerRemovedPlayers
        }
    ]

    rightDetails: [
        Text {
            objectName: "RightFoulsValueBlock"
            // Centred over the removals, however wide their list is.
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.fontSize
            text: Texts.Format(Texts.Get("Scoreboard", "Info_Fouls"), board.viewModel.RightPlayerFouls)
        },
        ScoreboardRemoveTimersPanel {
            objectName: "RightRemovedPlayersBlock"
            Layout.alignment: Qt.AlignHCenter
            model: board.viewModel.RightPlayerRemovedPlayers
        }
    ]
}
