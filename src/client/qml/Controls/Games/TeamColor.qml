import QtQuick
import QtQuick.Controls
import Kelvane.Client
import KelvaneStyle as KelvaneStyle

// A side's colour swatch; in edit mode it carries the button that opens the colour editor.
Item {
    id: root
    property string color: "#FFFFFF"
    property bool isEditMode: false
    property QtObject editCommand: null
    // What the edit button is called for assistive tools: it shows a glyph only.
    property string accessibleName: ""

    StringToBrushConverter { id: brush }

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight

    Rectangle {
        objectName: "ColorSwatch"
        anchors.fill: parent
        radius: 8
        color: brush.Convert(root.color)
        border.width: 2
        border.color: "#ECEFF1"
    }
    Button {
        id: editButton
        objectName: "EditColorButton"
        anchors.fill: parent
        visible: root.isEditMode
        // Reached by Tab, never focused by a press.
        focusPolicy: Qt.TabFocus
        Accessible.name: root.accessibleName
        background: Rectangle {
            radius: 8
            // Darker under the white ring, which shows so on every team colour (white too).
            color: editButton.down ? "#80000000" : editButton.visualFocus ? "#A0000000" : "#50000000"
            border.width: 3
            border.color: "#FFC107"
            // Inside the amber edge, with the darkened colour on both of its sides.
            KelvaneStyle.FocusRing {
                anchors.fill: parent
                anchors.margins: 7
                radius: parent.radius - 4
                shown: editButton.visualFocus
                ringColor: "#FFFFFF"
            }
        }
        contentItem: Label {
            text: "\u270E"
            textFormat: Text.PlainText
            font.pixelSize: Theme.titleFontSize - 6
            color: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: if (root.editCommand && root.editCommand.CanExecute(undefined)) root.editCommand.Execute(undefined)
    }
}
