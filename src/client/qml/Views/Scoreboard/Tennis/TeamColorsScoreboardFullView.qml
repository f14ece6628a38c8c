import QtQuick
import Kelvane.Client
import ".."

// The tennis board, team-colour look (tennis and touch tennis): colour bars with serve markers,
// names, game scores, sets won and the sets so far, shown in every state of the game.
SetsScoreboardFrame {
    id: board
    objectName: "TeamColorsScoreboardFullView"
    required property TennisScoreboardViewModel viewModel
    // The tie-break board names itself in its status line.
    property bool isTieBreak: false
    vm: viewModel
    showColors: true
    showScores: viewModel.ShowScore
    matchScoresVisible: viewModel.ShowScore
    setsVisible: viewModel.ShowScore
    statusText: isTieBreak ? Texts.Get("Sport", "Tennis_TieBreak") : ""
}
