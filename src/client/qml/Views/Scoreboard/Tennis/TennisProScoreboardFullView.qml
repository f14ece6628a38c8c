import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import ".."
import "../../../Controls/Scoreboards/TennisPro"

// The tennis board, TennisPro look (tennis and touch tennis): a half for each side with its
// colour, name, serve marker, games in each set, sets won and the running game's score. The half
// on the left shows whichever side the board shows there; the right one is mirrored, so the game
// scores meet in the middle.
ScoreboardFrame {
    id: board
    objectName: "TennisProScoreboardFullView"
    required property TennisScoreboardViewModel viewModel
    // The tie-break board draws its halves in their tie-break look.
    property bool isTieBreak: false
    vm: viewModel
    showSides: false

    StringToBrushConverter { id: brush }

    // Each half's width: the board's, less the middle column with the full-screen button.
    readonly property real halfWidth: Math.max(0, (innerWidth - 2 * spacing - 96) / 2)

    leftDetails: [
        TeamDetails {
            objectName: "TeamHomeDetails"
            Layout.preferredWidth: board.halfWidth
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            availableWidth: board.halfWidth
            boardScale: board.zoom
            isTieBreak: board.isTieBreak
            teamColor: brush.Convert(board.viewModel.LeftPlayerColor)
            teamName: board.viewModel.LeftPlayerName ?? ""
            isServe: board.viewModel.IsLeftPlayerServe
            gameScore: board.viewModel.LeftPlayerScore ?? ""
            matchScore: board.viewModel.LeftPlayerMatchScore ?? ""
            scoreHistory: board.viewModel.ScoreHistoryValues(board.viewModel.LeftPlayerScoreHistory)
        }
    ]
    rightDetails: [
        TeamDetails {
            objectName: "TeamAwayDetails"
            Layout.preferredWidth: board.halfWidth
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            availableWidth: board.halfWidth
            boardScale: board.zoom
            isLayoutMirrored: true
            isTieBreak: board.isTieBreak
            teamColor: brush.Convert(board.viewModel.RightPlayerColor)
            teamName: board.viewModel.RightPlayerName ?? ""
            isServe: board.viewModel.IsRightPlayerServe
            gameScore: board.viewModel.RightPlayerScore ?? ""
            matchScore: board.viewModel.RightPlayerMatchScore ?? ""
            scoreHistory: board.viewModel.ScoreHistoryValues(board.viewModel.RightPlayerScoreHistory)
        }
    ]
}
