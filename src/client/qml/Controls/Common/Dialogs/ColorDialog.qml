import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// The colour dialog's picker over its request: a palette, a swatch of the chosen colour and its
// hexadecimal text, two-way with the request's Color (written back only while the text is a colour).
ColumnLayout {
    id: form
    property DialogRequest request: null
    spacing: Theme.spacing

    function load(r) {
        colorBox.text = r.Color
    }

    function commit(r) {
        if (colorFormatter.IsColorText(colorBox.text))
            r.Color = colorFormatter.ConvertBack(colorFormatter.Convert(colorBox.text))
    }

    ColorAlphaFormatter {
        id: colorFormatter
    }

    GridLayout {
        columns: 8
        columnSpacing: 8
        rowSpacing: 8
        Repeater {
            model: ["#FFFFFF", "#000000", "#FF0000", "#00A000", "#0050FF", "#FFF000", "#FF8000", "#800080",
                    "#00C0C0", "#FF69B4", "#8B4513", "#808080", "#002060", "#600000", "#006020", "#C0C0C0"]
            delegate: Rectangle {
                required property string modelData
                width: Theme.controlHeight
                height: Theme.controlHeight
                radius: 6
                color: modelData
                border.width: colorBox.text.toUpperCase() === modelData ? 4 : 1
                border.color: colorBox.text.toUpperCase() === modelData ? "#FFC107" : "#90A4AE"
                TapHandler { onTapped: colorBox.text = parent.modelData }
            }
        }
    }
    RowLayout {
        spacing: Theme.spacing
        Rectangle {
            width: Theme.controlHeight
            height: Theme.controlHeight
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
            onTextChanged: if (form.request) form.commit(form.request)
        }
    }
}
