import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import KelvaneStyle as KelvaneStyle

// The colour dialog's picker over its request: the colour's hexadecimal text beside a preview of
// it, and a palette. The request's Color changes only when the operator picks or types a colour,
// so a stored colour with alpha or a named colour comes back as it went in when nothing was
// touched. A text that is no colour is refused where it is typed: the box is marked, the preview
// shows no colour and OK cannot be pressed, so what OK gives is always what the preview shows.
ColumnLayout {
    id: form
    property DialogRequest request: null
    readonly property bool isPrimaryButtonEnabled: !colorBox.refused
    spacing: Theme.spacing

    readonly property var colours: ["#FFFFFF", "#000000", "#FF0000", "#00A000", "#0050FF", "#FFF000", "#FF8000", "#800080",
                                    "#00C0C0", "#FF69B4", "#8B4513", "#808080", "#002060", "#600000", "#006020", "#C0C0C0"]
    readonly property int columns: 8

    function load(r) {
        colorBox.text = r.Color
    }

    // Every change was written to the request as the operator made it.
    function commit(r) {
    }

    // The operator's colour, from the palette or typed, written at once while the text is a colour.
    function pick(text) {
        if (form.request && colorFormatter.IsColorText(text))
            form.request.Color = colorFormatter.ConvertBack(colorFormatter.Convert(text))
    }

    function choose(index) {
        colorBox.text = form.colours[index]
        form.pick(form.colours[index])
    }

    ColorAlphaFormatter {
        id: colorFormatter
    }

    RowLayout {
        spacing: Theme.spacing
        Rectangle {
            objectName: "chosenColour"
            implicitWidth: Theme.controlHeight
            implicitHeight: Theme.controlHeight
            radius: 6
            // What OK gives; nothing while the box holds no colour.
            color: colorBox.refused || !form.request ? "transparent" : colorFormatter.Convert(form.request.Color)
            border.width: 1
            border.color: "#90A4AE"
        }
        TextField {
            id: colorBox
            objectName: "colorBox"
            readonly property bool refused: !colorFormatter.IsColorText(text)
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.controlHeight
            onTextEdited: form.pick(text)
            // Marked while its text is no colour.
            Rectangle {
                objectName: "colorBoxRefused"
                anchors.fill: parent
                visible: colorBox.refused
                color: "transparent"
                radius: 4
                border.width: 2
                border.color: Theme.errorColor
            }
        }
    }

    // One stop of Tab: the arrows move along the swatches, Space or Enter takes the one the
    // keyboard is on. The boxes give their size as implicit sizes, which is what a layout reads: a
    // width set outright is taken over by the layout, which leaves it at nothing once the form was
    // laid out hidden.
    Control {
        id: swatches
        objectName: "palette"
        property int currentIndex: 0
        readonly property string currentColour: form.colours[currentIndex]
        focusPolicy: Qt.TabFocus
        padding: 0
        Accessible.role: Accessible.List
        Accessible.name: form.request ? form.request.Header : ""

        onActiveFocusChanged: {
            if (!activeFocus)
                return
            const chosen = form.colours.indexOf(colorBox.text.trim().toUpperCase())
            if (chosen >= 0)
                currentIndex = chosen
        }
        function move(step) {
            const next = currentIndex + step
            if (next >= 0 && next < form.colours.length)
                currentIndex = next
        }
        Keys.onLeftPressed: move(-1)
        Keys.onRightPressed: move(1)
        Keys.onUpPressed: move(-form.columns)
        Keys.onDownPressed: move(form.columns)
        Keys.onSpacePressed: event => { if (!event.isAutoRepeat) form.choose(currentIndex) }
        Keys.onReturnPressed: event => { if (!event.isAutoRepeat) form.choose(currentIndex) }
        Keys.onEnterPressed: event => { if (!event.isAutoRepeat) form.choose(currentIndex) }

        contentItem: GridLayout {
            columns: form.columns
            columnSpacing: 2
            rowSpacing: 2
            Repeater {
                model: form.colours
                // The cell holds the swatch and, round it, the keyboard's ring.
                delegate: Item {
                    id: cell
                    required property string modelData
                    required property int index
                    readonly property bool chosen: colorBox.text.trim().toUpperCase() === modelData
                    implicitWidth: Theme.controlHeight + 14
                    implicitHeight: Theme.controlHeight + 14
                    Rectangle {
                        id: swatch
                        objectName: "swatch" + cell.modelData.substring(1)
                        anchors.centerIn: parent
                        width: Theme.controlHeight
                        height: Theme.controlHeight
                        radius: 6
                        color: cell.modelData
                        border.width: 1
                        border.color: "#90A4AE"
                        // The chosen colour is ticked, never ringed: the ring is the keyboard's.
                        Label {
                            anchors.centerIn: parent
                            visible: cell.chosen
                            text: "\u2713"
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.titleFontSize
                            font.bold: true
                            color: 0.2126 * swatch.color.r + 0.7152 * swatch.color.g + 0.0722 * swatch.color.b > 0.45 ? "#000000" : "#FFFFFF"
                        }
                        TapHandler {
                            onTapped: {
                                swatches.currentIndex = cell.index
                                form.choose(cell.index)
                            }
                        }
                    }
                    KelvaneStyle.FocusRing {
                        anchors.fill: parent
                        radius: 8
                        shown: swatches.visualFocus && swatches.currentIndex === cell.index
                    }
                }
            }
        }
    }
}
