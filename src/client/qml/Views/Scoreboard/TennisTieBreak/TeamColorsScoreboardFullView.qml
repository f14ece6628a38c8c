import QtQuick
import "../Tennis" as Tennis

// The tie-break tennis board, team-colour look: the tennis board with the sport's name in its
// status line.
Tennis.TeamColorsScoreboardFullView {
    objectName: "TennisTieBreakTeamColorsScoreboardFullView"
    isTieBreak: true
}
