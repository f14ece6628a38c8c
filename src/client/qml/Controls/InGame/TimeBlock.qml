import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import KelvaneStyle as KelvaneStyle

// The game clock, with the button that opens the time editor while the page is in edit mode;
// the tooltip says whether the time can be edited now.
Control {
    id: root
    property int time: 0
    property QtObject editCommand: null
    property bool isEditAvailable: false
    property bool canEdit: true
    // A change of the time is under way: the editor waits for it.
    property bool isBusy: false
    readonly property string tooltipTitle: canEdit ? Texts.Get("Game", "Button_TimeEdit_Tooltip")
                                                   : Texts.Get("Game", "Button_TimeEditUnavailable_Tooltip")

    // An item that stands above the clock in the same parent (the period's name): the tooltip
    // keeps clear of it.
    property Item tooltipClearOf: null

    hoverEnabled: true

    // Above the clock and what stands over it: below the clock come the flow buttons ("Start
    // game"), which the tip would cover.
    ToolTip {
        objectName: "TimeToolTip"
        parent: root
        x: (root.width - width) / 2
        y: Math.min(0, root.tooltipClearOf && root.tooltipClearOf.visible ? root.tooltipClearOf.y - root.y : 0) - height - 6
        visible: root.hovered && root.tooltipTitle.length > 0
        text: root.tooltipTitle
        delay: 500
    }

    padding: 8
    background: Rectangle {
        radius: 10
        color: "#1C262B"
        border.width: root.state === "EditMode" ? 2 : 0
        border.color: "#FFC107"
    }

    contentItem: RowLayout {
        spacing: Theme.spacing
        Label {
            objectName: "ClockText"
            text: Format.time(root.time)
            textFormat: Text.PlainText
            font.pixelSize: 64
            font.bold: true
            font.family: "monospace"
            color: "#FFFFFF"
            Layout.alignment: Qt.AlignVCenter
            leftPadding: 8
            rightPadding: 8
        }
        Button {
            id: editButton
            objectName: "TimeEditButton"
            visible: false
            enabled: root.canEdit && !root.isBusy
            text: "\u270E"
            font.pixelSize: Theme.titleFontSize - 4
            // Reached by Tab, never focused by a press.
            focusPolicy: Qt.TabFocus
            Accessible.name: Texts.Get("Game", "Button_TimeEdit_Tooltip")
            Accessible.description: root.tooltipTitle
            Layout.preferredWidth: Theme.controlHeight
            Layout.preferredHeight: Theme.controlHeight
            Layout.alignment: Qt.AlignVCenter
            background: Rectangle {
                radius: 8
                color: !editButton.enabled ? "#37474F" : editButton.down ? "#FFA000" : "#FFC107"
                KelvaneStyle.FocusRing {
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: parent.radius - 2
                    shown: editButton.visualFocus
                    ringColor: "#263238"
                }
            }
            contentItem: Label {
                text: editButton.text
                textFormat: Text.PlainText
                font: editButton.font
                color: editButton.enabled ? "#263238" : "#78909C"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: if (root.editCommand && root.editCommand.CanExecute(undefined)) root.editCommand.Execute(undefined)
        }
    }

    states: State {
        name: "EditMode"
        when: root.isEditAvailable
        PropertyChanges { target: editButton; visible: true }
    }
}
