import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls/Common"

// What every board shares: the palette read from across the room, Esc to leave full screen and
// F11 to toggle it (the desktop offers no way out of its own), the full-screen button, and the two
// sides' names and scores around the sport's own blocks.
//   ScoreboardFrame { vm: viewModel; clock: <item>; centre: [<items>]; leftDetails: [...]; rightDetails: [...] }
Rectangle {
    id: frame
    // Set by the sport's board from its typed view model.
    property QtObject vm: null
    // The item shown between the names (a clock); none leaves the place empty.
    property alias clock: clockSlot.data
    // Between the scores (status lines), and under each score (fouls, removals).
    property alias centre: centreSlot.data
    property alias leftDetails: leftSlot.data
    property alias rightDetails: rightSlot.data

    readonly property int fontSize: 28
    readonly property int titleFontSize: 48
    readonly property int spacing: 16
    readonly property int margin: 24
    readonly property color cardColor: "#37474F"
    readonly property color mutedTextColor: "#B0BEC5"
    readonly property color errorColor: "#FF8A80"
    color: "black"

    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        onActivated: frame.vm.LeaveFullscreen()
    }
    Shortcut {
        sequence: "F11"
        context: Qt.WindowShortcut
        onActivated: frame.vm.ToggleFullscreen()
    }

    component SideName: Text {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: frame.titleFontSize
        elide: Text.ElideRight
    }
    component SideScore: Text {
        Layout.alignment: Qt.AlignHCenter
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: frame.titleFontSize * 3
    }

    GridLayout {
        id: layoutRoot
        objectName: "LayoutRoot"
        anchors.fill: parent
        anchors.margins: frame.margin
        columns: 3
        columnSpacing: frame.spacing
        rowSpacing: frame.spacing

        SideName {
            objectName: "LeftNameBlock"
            text: frame.vm.LeftPlayerName ?? ""
        }
        Item {
            id: clockSlot
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
        SideName {
            objectName: "RightNameBlock"
            text: frame.vm.RightPlayerName ?? ""
        }

        SideScore {
            objectName: "LeftScoreBlock"
            text: frame.vm.LeftPlayerScore ?? ""
        }
        ColumnLayout {
            id: centreSlot
            Layout.alignment: Qt.AlignHCenter
        }
        SideScore {
            objectName: "RightScoreBlock"
            text: frame.vm.RightPlayerScore ?? ""
        }

        ColumnLayout {
            id: leftSlot
            objectName: "LeftDetails"
            Layout.alignment: Qt.AlignHCenter
        }
        Button {
            objectName: "FullscreenButton"
            Layout.alignment: Qt.AlignHCenter
            visible: frame.vm.IsFullscreenAvailable
            flat: true
            Accessible.name: Texts.Get("Resources", "ScoreboardType_Fullscreen")
            contentItem: FAIcon {
                icon: "f065"
                color: "white"
                font.pixelSize: Theme.fontSize
            }
            onClicked: frame.vm.GoFullscreenCommand.Execute(undefined)
        }
        ColumnLayout {
            id: rightSlot
            objectName: "RightDetails"
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
