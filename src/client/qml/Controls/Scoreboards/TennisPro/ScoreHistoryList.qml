import QtQuick
import "../../../TemplateSelectors"

// A TennisPro half's row of set cells, one per number of scoreHistory in its order; a new list
// rebuilds the row. In a tie-break the cells come from the tie-break template.
Item {
    id: list
    property var scoreHistory: []
    property bool isTieBreak: false
    // The scale the row is drawn at, handed to its cells.
    property real drawnScale: 1

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    TennisProScoreboardScoreHistoryItemTemplateSelector {
        id: selector
        isTieBreak: list.isTieBreak
        tennis: Component {
            ScoreHistoryItem {
                objectName: "TennisSetCell"
                color: "white"
            }
        }
        tieBreak: Component {
            // Tie-break sets run past nine points.
            ScoreHistoryItem {
                objectName: "TieBreakSetCell"
                color: "#FFC107"
                isDoubleSigns: true
            }
        }
    }

    Row {
        id: row
        spacing: 8
        Repeater {
            // A missing list is no cells. (Not `??`: compiled, it left this model empty for a list.)
            model: list.scoreHistory ? list.scoreHistory : []
            delegate: Loader {
                required property var modelData
                sourceComponent: selector.selectTemplateCore(modelData)
                onLoaded: {
                    item.value = Qt.binding(() => String(modelData))
                    item.drawnScale = Qt.binding(() => list.drawnScale)
                }
            }
        }
    }
}
