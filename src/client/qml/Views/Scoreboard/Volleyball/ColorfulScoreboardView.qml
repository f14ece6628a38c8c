import QtQuick
import Kelvane.Client
import ".."

// The volleyball board, colourful look: team colours and serve markers; the sets won stay, and
// the sets so far are hidden while the game is complete or in a timeout.
SetsScoreboardFrame {
    objectName: "VolleyballColorfulScoreboardView"
    required property VolleyballScoreboardViewModel viewModel
    vm: viewModel
    showColors: true
    setsVisible: viewModel.IsMatchScoreAvailable
    statusText: viewModel.GameStatusText
}
