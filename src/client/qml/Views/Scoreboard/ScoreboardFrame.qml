import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls/Common"

// What every board shares: the palette read from across the room, Esc to leave full screen and
// F11 to toggle it (the desktop offers no way out of its own), the full-screen button, and the two
// sides' names and scores around the sport's own blocks.
//   ScoreboardFrame { vm: viewModel; clock: <item>; centre: [<items>]; leftDetails: [...]; rightDetails: [...] }
//
// A board is drawn for a window of 800x500 and scaled as a whole to the window it is in, from a
// small screen at a venue's table to a 4K wall: every text, mark and gap grows or shrinks by the
// same factor, the one at which 800x500 fits the window. The board lays out in the window's shape
// at that scale, so it fills a window of any proportion, and its layout never sees less room than
// 800x500.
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
    // A board may hide the two scores (while its game waits for its start).
    property bool showScores: true
    // A board whose side blocks show the names and scores themselves leaves out the frame's own;
    // the side blocks then share the board.
    property bool showSides: true

    // The size the board is drawn for, and the factor at which that size fits the window.
    readonly property real designWidth: 800
    readonly property real designHeight: 500
    readonly property real zoom: Math.max(0.05, Math.min(width / designWidth, height / designHeight))
    // The scale the clock is drawn at: the zoom, and smaller where the clock is wider than the middle.
    readonly property real clockScale: zoom * clockSlot.fit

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

    // With the frame's sides, each of the three columns is a third of the width, whatever its
    // blocks would take: the lines wrap and the clock shrinks within it, so that nothing pushes a
    // side out of the window. Side blocks of a board's own share the width as they like.
    readonly property real columnWidth: Math.max(0, (layoutRoot.width - 2 * spacing) / 3)
    // The width inside the margins, known before the grid is laid out.
    readonly property real innerWidth: Math.max(0, canvas.width - 2 * margin)
    readonly property real sideMaximumWidth: showSides ? columnWidth : Number.POSITIVE_INFINITY
    readonly property real centreMaximumWidth: columnWidth

    component SideName: Text {
        visible: frame.showSides
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.minimumWidth: frame.columnWidth
        Layout.maximumWidth: frame.columnWidth
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: frame.titleFontSize
        // A name is read whole: on two lines, and smaller where a word is wider than the side.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: frame.fontSize - 8
        elide: Text.ElideRight
    }
    // A line between the scores (status, versus, sets so far): centred within the middle, on one
    // line drawn a little smaller where that is what it takes (a wrap would break a word at its
    // hyphen, "tie-/break"), wrapped only where even the smaller size does not fit.
    // Used by the boards' own files, where the frame's ids are not in scope.
    component CentreLine: Text {
        id: centreLine
        // The text's width on one line at its own size, whatever size it is drawn at.
        readonly property real naturalWidth: Math.ceil(natural.advanceWidth)
        readonly property bool oneLine: naturalWidth * 0.75 <= width + 0.5
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.preferredWidth: naturalWidth
        Layout.maximumWidth: naturalWidth
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: oneLine ? Text.NoWrap : Text.Wrap
        fontSizeMode: oneLine ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.floor(font.pixelSize * 0.75)
        TextMetrics { id: natural; font: centreLine.font; text: centreLine.text }
    }
    component SideScore: Text {
        visible: frame.showSides
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: frame.columnWidth
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: frame.titleFontSize
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: frame.titleFontSize * 3
    }

    Item {
        id: canvas
        objectName: "BoardCanvas"
        width: frame.width / frame.zoom
        height: frame.height / frame.zoom
        scale: frame.zoom
        transformOrigin: Item.TopLeft

        GridLayout {
            id: layoutRoot
            objectName: "LayoutRoot"
            anchors.fill: parent
            anchors.margins: frame.margin
            // Every block names its cell: a grid leaves hidden items out of its flow, and the blocks
            // after them (the right side's details while the full-screen button is hidden) would move.
            columns: 3
            columnSpacing: frame.spacing
            rowSpacing: frame.spacing

            SideName {
                objectName: "LeftNameBlock"
                Layout.row: 0
                Layout.column: 0
                text: frame.vm.LeftPlayerName ?? ""
            }
            Item {
                id: clockSlot
                // A clock wider than the middle is drawn smaller, whole.
                readonly property real fit: Math.min(1, frame.centreMaximumWidth / Math.max(1, childrenRect.width))
                Layout.row: 0
                Layout.column: 1
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: childrenRect.width * fit
                implicitHeight: childrenRect.height * fit
                transform: Scale { xScale: clockSlot.fit; yScale: clockSlot.fit }
            }
            SideName {
                objectName: "RightNameBlock"
                Layout.row: 0
                Layout.column: 2
                text: frame.vm.RightPlayerName ?? ""
            }

            SideScore {
                objectName: "LeftScoreBlock"
                Layout.row: 1
                Layout.column: 0
                // Hidden, not removed: the grid keeps its cells.
                opacity: frame.showScores ? 1 : 0
                text: frame.vm.LeftPlayerScore ?? ""
            }
            ColumnLayout {
                id: centreSlot
                Layout.row: 1
                Layout.column: 1
                Layout.maximumWidth: frame.centreMaximumWidth
                // Without the frame's sides the side blocks take the width and the height.
                Layout.fillWidth: frame.showSides
                Layout.fillHeight: frame.showSides
                Layout.alignment: Qt.AlignHCenter
            }
            SideScore {
                objectName: "RightScoreBlock"
                Layout.row: 1
                Layout.column: 2
                // Hidden, not removed: the grid keeps its cells.
                opacity: frame.showScores ? 1 : 0
                text: frame.vm.RightPlayerScore ?? ""
            }

            ColumnLayout {
                id: leftSlot
                Layout.row: 2
                Layout.column: 0
                // Without the frame's sides the two side blocks share the width evenly; with
                // them a side's lines stand centred under its name, however wide they are.
                Layout.fillWidth: !frame.showSides
                Layout.preferredWidth: frame.showSides ? -1 : 1
                Layout.maximumWidth: frame.sideMaximumWidth
                objectName: "LeftDetails"
                // From the top of the row: a side with more lines (a running removal) keeps its first
                // line level with the other side's. Side blocks of a board's own stand in the middle
                // of the board's height.
                Layout.fillHeight: frame.showSides
                Layout.alignment: Qt.AlignHCenter | (frame.showSides ? Qt.AlignTop : Qt.AlignVCenter)
            }
            Button {
                objectName: "FullscreenButton"
                Layout.row: 2
                Layout.column: 1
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
                Layout.row: 2
                Layout.column: 2
                // Without the frame's sides the two side blocks share the width evenly; with
                // them a side's lines stand centred under its name, however wide they are.
                Layout.fillWidth: !frame.showSides
                Layout.preferredWidth: frame.showSides ? -1 : 1
                Layout.maximumWidth: frame.sideMaximumWidth
                objectName: "RightDetails"
                // From the top of the row: a side with more lines (a running removal) keeps its first
                // line level with the other side's. Side blocks of a board's own stand in the middle
                // of the board's height.
                Layout.fillHeight: frame.showSides
                Layout.alignment: Qt.AlignHCenter | (frame.showSides ? Qt.AlignTop : Qt.AlignVCenter)
            }
        }
    }
}
