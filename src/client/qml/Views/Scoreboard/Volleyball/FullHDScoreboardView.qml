import QtQuick
import Kelvane.Client
import ".."

// The volleyball board, full HD look: as the scaled look, with the status line's place always kept.
SetsScoreboardFrame {
    objectName: "VolleyballFullHDScoreboardView"
    required property VolleyballScoreboardViewModel viewModel
    vm: viewModel
    matchScoresVisible: viewModel.IsMatchScoreAvailable
    statusText: viewModel.GameStatusText
    keepStatusLine: true
}
