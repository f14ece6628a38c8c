import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// The colour dialog's picker over its request: a palette, a swatch of the chosen colour and its
// hexadecimal text. The request's Color changes only when the operator picks or types a colour, so a
// stored colour with alpha or a named colour comes back as it went in when nothing was touched.
ColumnLayout {
    id: form
    property DialogRequest request: null
    spacing: Theme.spacing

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

    ColorAlphaFormatter {
        id: colorFormatter
    }

    // The boxes give their size as implicit sizes, which is what a layout reads: a width set outright
    // is taken over by the layout, which leaves it at nothing once the form was laid out hidden.
    GridLayout {
        columns: 8
        columnSpacing: 8
        rowSpacing: 8
        Repeater {
            model: ["#FFFFFF", "#000000", "#FF0000", "#00A000", "#0050FF", "#FFF000", "#FF8000", "#800080",
                    "#00C0C0", "#FF69B4", "#8B4513", "#808080", "#002060", "#600000", "#006020", "#C0C0C0"]
            delegate: Rectangle {
                required property string modelData
                objectName: "swatch" + modelData.substring(1)
                implicitWidth: Theme.controlHeight
                implicitHeight: Theme.controlHeight
                radius: 6
                color: modelData
                border.width: colorBox.text.toUpperCase() === modelData ? 4 : 1
                border.color: colorBox.text.toUpperCase() === modelData ? "#FFC107" : "#90A4AE"
                TapHandler {
                    onTapped: {
                        colorBox.text = parent.modelData
                        form.pick(parent.modelData)
                    }
                }
            }
        }
    }
    RowLayout {
        spacing: Theme.spacing
        Rectangle {
            objectName: "chosenColour"
            implicitWidth: Theme.controlHeight
            implicitHeight: Theme.controlHeight
            radius: 6
            color: colorFormatter.Convert(colorBox.text)
            border.width: 1
            border.color: "#90A4AE"
        }
        TextField {
            id: colorBox
            objectName: "colorBox"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.controlHeight
            onTextEdited: form.pick(text)
        }
    }
}
