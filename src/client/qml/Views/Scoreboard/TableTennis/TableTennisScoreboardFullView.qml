import QtQuick
import Kelvane.Client
import ".."

// The table tennis board (also teqball): team colours, serve markers, scores, sets won and the
// sets so far; the scores are hidden while the match waits for its start.
SetsScoreboardFrame {
    objectName: "TableTennisScoreboardFullView"
    required property TableTennisScoreboardViewModel viewModel
    vm: viewModel
    showColors: true
    showScores: viewModel.ShowScore
    matchScoresVisible: viewModel.ShowScore
    setsVisible: viewModel.ShowScore
}
