import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import ".."

// The penalty board: names, the series' score and the kind of series with the current attempt.
// No clock, fouls or list of attempts.
ScoreboardFrame {
    id: board
    required property PenaltyScoreboardViewModel viewModel
    vm: viewModel

    centre: [
        Text {
            objectName: "GameStatusBlock"
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: board.titleFontSize
            text: Texts.Format(board.viewModel.GameStatusText ?? "", board.viewModel.Game?.CurrentKick ?? "")
        }
    ]
}
