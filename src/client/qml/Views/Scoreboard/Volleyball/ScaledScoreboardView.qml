import QtQuick
import Kelvane.Client
import ".."

// The volleyball board, scaled look: no colours; the sets won are hidden while the game is
// complete or in a timeout, when the status line says so.
SetsScoreboardFrame {
    objectName: "VolleyballScaledScoreboardView"
    required property VolleyballScoreboardViewModel viewModel
    vm: viewModel
    matchScoresVisible: viewModel.IsMatchScoreAvailable
    statusText: viewModel.GameStatusText
}
