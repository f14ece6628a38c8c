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
        ScoreboardFrame.CentreLine {
            objectName: "GameStatusBlock"
            color: "white"
            // Large, but with room for a long word of the status ("буллитов,") in the middle third.
            font.pixelSize: Math.min(board.titleFontSize, board.columnWidth / 7)
            text: Texts.Format(board.viewModel.GameStatusText ?? "", board.viewModel.Game?.CurrentKick ?? "")
        }
    ]
}
