import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import ".."

// The basketball board in its scaled look, the default: the clock between the names, the status
// line between the scores, each side's fouls under its score; it fills whatever window it is in.
ScoreboardFrame {
    id: board
    objectName: "ScaledScoreboardView"
    required property BasketballScoreboardViewModel viewModel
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
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.fontSize
            text: Texts.Format(Texts.Get("Scoreboard", "Info_Fouls"), board.viewModel.LeftPlayerFouls)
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
        }
    ]
}
