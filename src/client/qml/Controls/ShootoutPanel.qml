import QtQuick
import QtQuick.Controls
import Kelvane.Client

// One side's attempts of a shoot-out or penalty series: a numbered mark per attempt, coloured by
// its result. The marks follow the list row by row and each attempt's own changes, so a result
// recolours its mark in place. They stand from the side's outer edge inwards; where there are more
// than the panel's width holds (a long sudden death), the row scrolls so that the newest attempt is
// in view, and the operator may drag it back to the first ones.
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

    implicitWidth: marks.width
    implicitHeight: markSize
    padding: 0

    contentItem: Flickable {
        id: view
        objectName: "ResultsView"
        clip: true
        contentWidth: Math.max(width, marks.width)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: marks.width > width + 0.5
        boundsBehavior: Flickable.StopAtBounds
        // The newest attempt stands at the inner end of the row: on the left side at the right,
        // on the right side at the left.
        readonly property real newestX: root.isRightOriented ? 0 : Math.max(0, contentWidth - width)
        function showNewest() { contentX = newestX }
        onNewestXChanged: showNewest()
        onWidthChanged: showNewest()

        // A repeater, not a view: every attempt keeps its mark while the list merges in place.
        Row {
            id: marks
            objectName: "ResultsList"
            // At the outer edge while the row is shorter than the panel.
            x: root.isRightOriented ? view.contentWidth - width : 0
            spacing: 8
            layoutDirection: root.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight
            onWidthChanged: view.showNewest()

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
}
