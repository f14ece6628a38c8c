import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../Controls"
import "../../Controls/Games"
import "../../Controls/InGame"
import "../../Controls/InGame/GameAction"
import "../../Controls/InGame/Flow"

// What every management page shares: the top bar, the error notice, the names, colours and
// scores with the period and clock between them, the status popup, the game-flow buttons of the
// game's situation, and the two sides. A sport's page is a GameManagePage that binds its view model
// (vm), names its flow buttons and rules, and puts one side component in each side slot.
Page {
    id: page
    // Set by the sport's page from its typed view model.
    property QtObject vm: null
    // The managed record; null once the view model is destroyed on the way out, so bindings read
    // it with ?. and compare with === true.
    readonly property QtObject game: vm.Game
    // The league refuses every command of a complete game: none is offered then.
    readonly property bool gameComplete: game?.IsComplete === true

    property string periodName: ""
    property string statusText: ""
    // The clocked sports show the clock and its editor.
    property bool hasClock: false
    // A clock that is only shown: no editor (its view model has none).
    property bool isClockEditable: hasClock
    // The sets or legs so far under the period; a page that shows them elsewhere turns it off.
    property bool showScoreHistory: true
    property bool timePauseAvailable: false
    // The danger-mode toggle among the flow buttons, until the game is complete.
    property bool dangerModeAvailable: false
    // A sport without a board offers no board items on the top bar.
    property bool hasScoreboard: true
    property QtObject timePauseCommand: null

    property list<QtObject> flowButtons
    property list<QtObject> flowRules
    // The first rule that holds; null when none does.
    readonly property QtObject activeRule: {
        for (let i = 0; i < flowRules.length; ++i) {
            if (flowRules[i].when)
                return flowRules[i]
        }
        return null
    }
    readonly property bool sidesEnabled: activeRule ? activeRule.sidesEnabled : true
    readonly property bool shootout: activeRule ? activeRule.shootout : false
    // A game decided in its shoot-out shows the shoot-out's marks in place of the sides' buttons.
    readonly property bool eventsShown: activeRule ? activeRule.eventsShown : true

    property alias leftSide: leftSlot.data
    property alias rightSide: rightSlot.data
    // A control set that serves both sides at once sits here, below the two sides.
    property alias bothSides: bothSlot.data
    // A page that shows a side's score in a block of its own puts it here, in place of the score box.
    property alias leftScore: leftScoreSlot.data
    property alias rightScore: rightScoreSlot.data

    background: Rectangle { color: Theme.panelColor }

    // When the focused control goes away (the start once the game runs, "Pause" for "Resume",
    // "Finish editing", a serve), the keyboard goes on from the control that takes its place. A
    // control disabled by the button lock gets the focus back when the lock ends.
    FocusKeeper {
        scope: page
        active: page.StackView.status === StackView.Active
        holding: page.vm?.IsButtonsEnabled === false
    }

    header: GameEditorTopPanel {
        id: topPanel
        objectName: "TopPanel"
        game: page.game
        isUndoVisible: page.game?.IsUndoAvailable === true && !page.gameComplete
        isUndoEnabled: page.vm.IsButtonsEnabled
        isEditActive: page.vm.IsEditMode
        isChatAvailable: page.vm.HasActiveChat
        messageCount: page.vm.ChatMessagesCount
        isTabletSwapped: page.vm.IsTabletSwapped
        isScoreboardSwapped: page.vm.IsScoreboardSwapped
        isTimePauseAvailable: page.timePauseAvailable && !page.gameComplete
        isActionsMenuAvailable: true
        isEditAvailable: !page.gameComplete
        isCompleteVisible: !page.gameComplete
        isTechMessageVisible: !page.gameComplete
        isTickerTextVisible: !page.gameComplete
        isSwapTabletSidesAvailable: true
        isScoreboardVisible: page.hasScoreboard
        isSwapScoreboardSidesAvailable: page.hasScoreboard

        goBackCommand: page.vm.GoGamesListCommand
        undoCommand: page.vm.UndoCommand
        editGameCommand: page.vm.ToggleEditModeCommand
        completeGameCommand: page.vm.CompleteGameCommand
        isCompleteEnabled: !page.vm.IsCompleting
        showTickerEditorCommand: page.vm.ShowTickerEditorCommand
        showTechMessageCommand: page.vm.ShowTechMessageEditorCommand
        swapTabletSidesCommand: page.vm.RotateGameCommand
        showScoreboardCommand: page.hasScoreboard ? page.vm.ShowScoreboardCommand : null
        swapScoreboardSidesCommand: page.hasScoreboard ? page.vm.RotateScoreboardCommand : null
        timePauseCommand: page.timePauseCommand
    }

    // Below this width the scores are drawn smaller, so that the names beside them keep their room.
    readonly property bool narrow: width > 0 && width < 1200

    component ScoreBox: Rectangle {
        property string text: ""
        property string teamColor: "#FFF"
        StringToBrushConverter { id: scoreBrush }
        implicitWidth: Math.max(page.narrow ? 110 : 130, scoreText.implicitWidth + 2 * Theme.spacing)
        implicitHeight: scoreText.implicitHeight + Theme.spacing
        radius: 12
        color: "#1C262B"
        border.width: 4
        border.color: scoreBrush.Convert(teamColor)
        Label {
            id: scoreText
            objectName: "ScoreText"
            anchors.centerIn: parent
            text: parent.text
            textFormat: Text.PlainText
            font.pixelSize: page.narrow ? 64 : 88
            font.bold: true
            color: "#FFFFFF"
        }
    }

    component SideName: TeamNamePanel {
        required property bool isLeft
        objectName: isLeft ? "LeftPlayerNamePanel" : "RightPlayerNamePanel"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        // The name is never squeezed below what it needs to be read whole beside its swatch, as
        // far as the row has room: the middle (the sets or legs so far) gives way first.
        Layout.minimumWidth: Math.min(wholeNameWidth, namesRow.nameRoom)
        controlAlignment: isLeft ? 0 : 1
        team: isLeft ? page.vm.LeftTeam : page.vm.RightTeam
        teamName: (isLeft ? page.vm.LeftPlayerName : page.vm.RightPlayerName) ?? ""
        teamColor: (isLeft ? page.vm.LeftPlayerColor : page.vm.RightPlayerColor) ?? ""
        isEditMode: page.vm.IsEditMode && !page.gameComplete
        editColorCommand: isLeft ? page.vm.ShowLeftPlayerColorEditorCommand : page.vm.ShowRightPlayerColorEditorCommand
    }

    // Holds one side's column in its half: the column stands at the bottom when it fits, and scrolls
    // inside the half when it does not (a small window, a banner, removal timers), so that it never
    // reaches over the block above it and takes its clicks. Both halves have the height of the
    // taller column and scroll together, so that the two sides' rows stay level.
    component SideHolder: Flickable {
        id: holder
        required property Item column
        // The other side's holder, scrolled along with this one.
        required property Flickable other
        required property Item otherColumn
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        readonly property real sidesHeight: Math.max(column.implicitHeight, otherColumn.implicitHeight)
        // A column does not fit: both scroll, each with its bar beside it rather than over its buttons.
        readonly property bool scrolls: sidesHeight > height + 1
        readonly property real columnWidth: width - (scrolls ? bar.width + 4 : 0)
        // Where the column stands: at the bottom of the half, or of the taller column's height.
        readonly property real columnY: Math.max(height, sidesHeight) - column.implicitHeight
        implicitWidth: column.implicitWidth
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, sidesHeight)
        flickableDirection: Flickable.VerticalFlick
        interactive: scrolls
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: if (other.contentY !== contentY) other.contentY = contentY
        ScrollBar.vertical: ScrollBar {
            id: bar
            policy: holder.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // The button the keyboard moves to is scrolled into view with its row.
        function showFocused() {
            const item = holder.Window.activeFocusItem
            if (!item || !holder.scrolls)
                return
            let up = item
            while (up && up !== holder.column)
                up = up.parent
            if (!up)
                return
            const box = item.mapToItem(holder.contentItem, 0, 0, item.width, item.height)
            if (box.y < holder.contentY)
                holder.contentY = Math.max(0, box.y)
            else if (box.y + box.height > holder.contentY + holder.height)
                holder.contentY = Math.min(holder.contentHeight - holder.height, box.y + box.height - holder.height)
        }
        Connections {
            target: holder.Window
            function onActiveFocusItemChanged() { holder.showFocused() }
        }
    }

    // What the situation is called; tests and logs read it.
    QtObject {
        objectName: "GameControlsStates"
        readonly property string state: page.activeRule ? page.activeRule.name : ""
    }

    // The page is three blocks, each laid out on its own: above, the notice, names, scores, status
    // and flow buttons; then the two sides, down to the control set of both sides at the bottom.
    // Within one chain of nested layouts the many items that come and go on an answer would all
    // re-open the outer layout while it is being laid out ("Polish loop detected"), and it would
    // give up and leave them misplaced.
    Item {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.spacing
        // Room for the sides' last row of buttons below a banner in the smallest usual window.
        anchors.bottomMargin: Theme.spacing

        Column {
            id: upper
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: Theme.spacing

            Label {
                objectName: "ErrorNoticeBlock"
                visible: text.length > 0
                width: parent.width
                text: page.vm.ErrorNotice ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.errorColor
                font.pixelSize: Theme.fontSize
                padding: 8
                background: Rectangle { radius: 6; color: "#3E2723" }
            }

            // Names, scores, period and clock.
            RowLayout {
                id: namesRow
                width: parent.width
                spacing: Theme.spacing
                // The scores' widths, known before the row is laid out.
                readonly property real scoresWidth: (leftScoreSlot.visible ? leftScoreSlot.implicitWidth : leftScoreBox.implicitWidth)
                                                    + (rightScoreSlot.visible ? rightScoreSlot.implicitWidth : rightScoreBox.implicitWidth)
                // The middle's least: the period's name and the clock, and a column of legs or sets.
                readonly property real middleLeast: Math.max(historyBlock.visible ? 120 : 0, periodNameBlock.implicitWidth,
                                                             page.hasClock ? timeBlock.implicitWidth : 0)
                // The least each name keeps where both names are long.
                readonly property real nameRoom: Math.max(0, (width - scoresWidth - middleLeast - 4 * spacing) / 2)
                // What the names leave between the scores.
                readonly property real middleRoom: Math.max(middleLeast, width - scoresWidth - 4 * spacing
                                                            - leftName.Layout.minimumWidth - rightName.Layout.minimumWidth)

                SideName { id: leftName; isLeft: true }
                ScoreBox {
                    id: leftScoreBox
                    objectName: "LeftScoreBlock"
                    visible: !leftScoreSlot.visible
                    text: page.vm.LeftPlayerScore ?? ""
                    teamColor: page.vm.LeftPlayerColor ?? ""
                }
                Row {
                    id: leftScoreSlot
                    objectName: "LeftScoreWrapper"
                    visible: children.length > 0
                    spacing: Theme.spacing / 2
                }
                ColumnLayout {
                    spacing: 4
                    Layout.alignment: Qt.AlignVCenter
                    Label {
                        id: periodNameBlock
                        objectName: "PeriodNameBlock"
                        Layout.alignment: Qt.AlignHCenter
                        text: page.periodName
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontSize
                        font.bold: true
                        color: Theme.mutedTextColor
                    }
                    TimeBlock {
                        id: timeBlock
                        objectName: "TimeContainer"
                        Layout.alignment: Qt.AlignHCenter
                        tooltipClearOf: periodNameBlock
                        visible: page.hasClock
                        time: page.game?.GameTime ?? 0
                        editCommand: page.isClockEditable ? page.vm.ShowTimeEditorCommand : null
                        isEditAvailable: page.isClockEditable && page.vm.IsEditMode && !page.gameComplete
                        canEdit: page.isClockEditable ? page.vm.CanEditTime : false
                        isBusy: page.isClockEditable ? page.vm.IsTimeChanging : false
                    }
                    // Read whole: where the row has no room for it on one line, it goes on in
                    // further lines, breaking between the sets or legs only.
                    Label {
                        id: historyBlock
                        objectName: "ScoreHistoryBlock"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: Math.min(480, namesRow.middleRoom)
                        visible: page.showScoreHistory && text.length > 0
                        text: page.vm.ScoreHistory ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.smallFontSize
                        color: Theme.mutedTextColor
                    }
                }
                Row {
                    id: rightScoreSlot
                    objectName: "RightScoreWrapper"
                    visible: children.length > 0
                    spacing: Theme.spacing / 2
                }
                ScoreBox {
                    id: rightScoreBox
                    objectName: "RightScoreBlock"
                    visible: !rightScoreSlot.visible
                    text: page.vm.RightPlayerScore ?? ""
                    teamColor: page.vm.RightPlayerColor ?? ""
                }
                SideName { id: rightName; isLeft: false }
            }

            // The game's status while it has one (pause, break, review).
            PopupBlock {
                objectName: "GameStatusPopup"
                anchors.horizontalCenter: parent.horizontalCenter
                compact: Window.height > 0 && Window.height < Theme.compactBelowHeight
                visible: text.length > 0
                text: page.statusText
                border.width: 3
                border.color: "#FFC107"
            }

            // The game-flow buttons of the situation, in a plain positioner: they come and go with
            // almost every answer. As wide as its buttons in one row and centred; where the window
            // is narrower than that, the buttons go on in a second row rather than out of it.
            Item {
                width: parent.width
                height: flow.height

                Flow {
                    id: flow
                    readonly property real rowWidth: {
                        let sum = 0
                        let count = 0
                        for (let i = 0; i < children.length; ++i) {
                            const button = children[i]
                            if (button.visible && button.implicitWidth > 0) {
                                sum += button.implicitWidth
                                ++count
                            }
                        }
                        return sum + Math.max(0, count - 1) * spacing
                    }
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, rowWidth)
                    spacing: Theme.spacing

                    Repeater {
                        model: page.flowButtons
                        delegate: TextGameActionButton {
                            required property QtObject modelData
                            objectName: modelData.key + "ActionButton"
                            visible: page.activeRule !== null && page.activeRule.show.indexOf(modelData.key) >= 0
                            enabled: !modelData.locked || page.vm.IsButtonsEnabled
                            text: modelData.text
                            command: modelData.command
                        }
                    }
                    // Waits for the button lock like the sides' buttons.
                    WarnGameActionButton {
                        objectName: "DangerActionButton"
                        visible: page.dangerModeAvailable && page.game?.IsComplete !== true
                        enabled: page.vm.IsButtonsEnabled
                        isActive: page.game?.IsDangerMode === true
                        text: Texts.Get("Game", "Button_DangerMode")
                        command: page.vm.ToggleDangerModeCommand
                    }
                }
            }
        }

        // Each side: the sport's column, made from one component with its side, at the bottom of its
        // half; each column is laid out on its own, in an item of its height.
        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: upper.bottom
            anchors.topMargin: Theme.spacing
            anchors.bottom: bothSlot.visible ? bothSlot.top : parent.bottom
            anchors.bottomMargin: bothSlot.visible ? Theme.spacing : 0
            spacing: Theme.margin * 2

            SideHolder {
                id: leftHolder
                column: leftSlot
                other: rightHolder
                otherColumn: rightSlot
                ColumnLayout {
                    id: leftSlot
                    objectName: "LeftSide"
                    width: leftHolder.columnWidth
                    y: leftHolder.columnY
                    height: implicitHeight
                    spacing: Theme.spacing
                    enabled: page.sidesEnabled
                }
            }
            SideHolder {
                id: rightHolder
                column: rightSlot
                other: leftHolder
                otherColumn: leftSlot
                ColumnLayout {
                    id: rightSlot
                    objectName: "RightSide"
                    width: rightHolder.columnWidth
                    y: rightHolder.columnY
                    height: implicitHeight
                    spacing: Theme.spacing
                    enabled: page.sidesEnabled
                }
            }
        }

        ColumnLayout {
            id: bothSlot
            objectName: "BothSides"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: children.length > 0
            spacing: Theme.spacing
            enabled: page.sidesEnabled
        }
    }
}
