import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A drop-down whose options read whole: the chosen value and each row of the open list wrap onto
// further lines instead of being cut, and the box grows by the lines its value takes. A row shows
// optionText(index), the box's own text of that row; a box over records that names them by one
// of their properties gives its own.
ComboBox {
    id: control

    function optionText(index) {
        return textAt(index)
    }

    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight + topPadding + bottomPadding)

    contentItem: Label {
        // Where the style puts the value: clear of the box's edge, and of the drop-down mark.
        leftPadding: 12
        topPadding: 12
        bottomPadding: 12
        text: control.displayText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        enabled: control.enabled
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        objectName: "choice"
        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        // The row's own text, so that it is also the row's accessible name.
        text: control.optionText(index)
        contentItem: Label {
            text: row.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            font.bold: control.currentIndex === index
        }
    }
}
