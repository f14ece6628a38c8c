import QtQuick
import QtQuick.Controls
import Kelvane.Client

// One side's attempts of a shoot-out or penalty series: a numbered mark per attempt, coloured by
// its result. The marks follow the list row by row and each attempt's own changes, so a result
// recolours its mark in place.
Control {
    id: root
    property var resultsSource: null
    property bool isRightOriented: false
    readonly property int markSize: Theme.controlHeight - 8

    // PenaltyShootResult: -1 not taken yet, 0 miss, 1 goal.
    function resultColor(result) {
        switch (result) {
        case 0: return "#B60505"
        case 1: return "#09AA77"
        default: return "#455A64"
        }
    }
    // Dark on the light goal green, white on the others.
    function resultTextColor(result) {
        return result === 1 ? "#212121" : "#FFFFFF"
    }

    implicitHeight: markSize
    padding: 0

    // A repeater, not a view: every attempt keeps its mark while the list merges in place.
    contentItem: Row {
        objectName: "ResultsList"
        spacing: 8
        layoutDirection: root.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            // Only a list model is a list: anything else shows nothing.
            model: root.resultsSource && typeof root.resultsSource.rowCount === "function" ? root.resultsSource : null

            delegate: Rectangle {
                id: mark
                required property QtObject item
                objectName: "ResultMark"
                width: root.markSize
                height: root.markSize
                radius: width / 2
                color: root.resultColor(mark.item ? mark.item.Result : -1)
                border.width: 2
                border.color: "#ECEFF1"

                Label {
                    anchors.centerIn: parent
                    text: mark.item ? String(mark.item.ID + 1) : ""
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontSize
                    font.bold: true
                    color: root.resultTextColor(mark.item ? mark.item.Result : -1)
                }
            }
        }
    }
}
