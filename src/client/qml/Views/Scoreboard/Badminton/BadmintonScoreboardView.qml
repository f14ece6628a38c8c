import QtQuick
import Kelvane.Client
import ".."

// The badminton board: team colours, serve markers, scores, sets won and the sets so far; nothing
// is hidden, and there is no status line.
SetsScoreboardFrame {
    objectName: "BadmintonScoreboardView"
    required property BadmintonScoreboardViewModel viewModel
    vm: viewModel
    showColors: true
}
