import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "Common/Buttons"

// The bar across the top of a management page: which game is run, back, undo, the edit mode, the
// chat with its unread badge and the actions menu. It decides nothing: every action runs a command
// the page binds, every flag comes from the page or from the defaults here.
ToolBar {
    id: bar
    property bool isScoreboardVisible: false
    property bool isSwapScoreboardSidesAvailable: false
    property bool isSwapTabletSidesAvailable: false
    property bool isUndoVisible: false
    property bool isUndoEnabled: true
    property bool isEditAvailable: false
    property bool isEditActive: false
    property bool isCompleteVisible: true
    // False while a completion is under way: a second one would only be refused.
    property bool isCompleteEnabled: true
    property bool isTickerTextVisible: false
    property bool isTechMessageVisible: false
    property bool isTitleVisible: true
    property QtObject game: null
    readonly property bool isGameAvailable: game !== null
    property var sportName: null
    property string championshipName: ""
    property string gameId: ""
    property QtObject goBackCommand: null
    property QtObject undoCommand: null
    property QtObject editGameCommand: null
    property QtObject completeGameCommand: null
    property QtObject showScoreboardCommand: null
    property QtObject swapTabletSidesCommand: null
    property bool isTabletSwapped: false
    property QtObject swapScoreboardSidesCommand: null
    property bool isScoreboardSwapped: false
    property QtObject showTickerEditorCommand: null
    property QtObject showTechMessageCommand: null
    property QtObject timePauseCommand: null
    property bool isTimePauseAvailable: false
    property QtObject resumeTimePauseCommand: null
    property bool isResumeTimePauseAvailable: false
    readonly property string editGameTitle: isEditActive ? Texts.Get("Game", "Button_CompleteEditing")
                                                         : Texts.App("TopPanel_Actions_EditGame")
    property int messageCount: 0
    property QtObject updateChatCommand: null
    property bool isChatAvailable: false
    readonly property bool hasMessages: messageCount > 0
    property bool isActionsMenuAvailable: false

    // The menu opened by the keyboard gives the focus back, ringed, to the actions button.
    FocusReturn {
        popup: actionsMenu
    }

    // The chat button was pressed (after its command, if any): the page opens its chat.
    signal chatRequested()

    function run(command) {
        if (command && command.CanExecute(undefined))
            command.Execute(undefined)
    }

    // A menu item with its check mark at the far end, drawn as text: the captions of all items
    // stay in line, the same in every style.
    component ToggleMenuItem: MenuItem {
        id: toggle
        checkable: true
        indicator: Label {
            x: toggle.mirrored ? toggle.leftPadding : toggle.width - width - toggle.rightPadding
            y: toggle.topPadding + (toggle.availableHeight - height) / 2
            text: toggle.checked ? "\u2714" : ""
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            color: "#FFC107"
        }
        contentItem: Label {
            rightPadding: toggle.indicator.width + toggle.spacing
            text: toggle.text
            textFormat: Text.PlainText
            font: toggle.font
            color: toggle.enabled ? "#ECEFF1" : Theme.mutedTextColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    IDFormatter { id: idFormat }
    PointFormatter { id: pointFormat }

    // The bar's buttons, as the rest of a management page's: reached by Tab, never focused by a
    // press, so that a key pressed after a click presses nothing.
    component BarButton: IconButton {
        focusPolicy: Qt.TabFocus
    }

    implicitHeight: Theme.controlHeight + 24

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        spacing: Theme.spacing

        BarButton {
            objectName: "BackButton"
            tooltip: Texts.App("TopPanel_Back")
            glyph: "\u2190"
            flat: true
            command: bar.goBackCommand
        }

        ColumnLayout {
            objectName: "TitleBlock"
            visible: bar.isTitleVisible
            spacing: 2
            Layout.fillWidth: true
            RowLayout {
                objectName: "GameLine"
                visible: bar.isGameAvailable
                spacing: Theme.spacing / 2
                Label {
                    objectName: "GameNumberText"
                    text: bar.game ? idFormat.Convert(bar.game.ID) : ""
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.titleFontSize - 4
                    font.bold: true
                }
                Label {
                    objectName: "SportText"
                    text: bar.game && bar.game.Sport ? pointFormat.Convert(bar.game.Sport.Name ?? "") : ""
                    textFormat: Text.PlainText
                    font.bold: true
                }
            }
            RowLayout {
                visible: bar.isGameAvailable
                spacing: Theme.spacing / 2
                Label {
                    objectName: "ChampionshipText"
                    text: bar.game && bar.game.Championship ? pointFormat.Convert(bar.game.Championship.LocalizedName ?? "") : ""
                    textFormat: Text.PlainText
                    color: Theme.mutedTextColor
                    elide: Text.ElideRight
                    Layout.maximumWidth: 420
                }
                Label {
                    objectName: "LeagueText"
                    text: bar.game && bar.game.League ? (bar.game.League.LocalizedName ?? "") : ""
                    textFormat: Text.PlainText
                    color: Theme.mutedTextColor
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
        Item { visible: !bar.isTitleVisible; Layout.fillWidth: true }

        BarButton {
            objectName: "UndoButton"
            tooltip: Texts.App("TopPanel_Undo")
            visible: bar.isUndoVisible
            enabled: bar.isUndoEnabled
            glyph: "\u21B6"
            flat: true
            command: bar.undoCommand
        }
        BarButton {
            objectName: "EditGameButton"
            tooltip: bar.editGameTitle
            glyph: "\u270E"
            flat: true
            command: bar.editGameCommand
        }
        BarButton {
            objectName: "FinishEditButton"
            visible: bar.isEditActive
            glyph: "\u2714"
            text: Texts.App("TopPanel_Actions_CompleteEdit")
            highlighted: true
            command: bar.editGameCommand
        }
        BarButton {
            id: chatButton
            objectName: "ChatButton"
            tooltip: Texts.App("TopPanel_Chat")
            visible: bar.isChatAvailable
            glyph: "\u2709"
            flat: true
            command: bar.updateChatCommand
            onClicked: bar.chatRequested()

            Rectangle {
                objectName: "ChatBadge"
                visible: bar.hasMessages
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 2
                width: Math.max(height, badgeText.implicitWidth + 10)
                height: badgeText.implicitHeight + 4
                radius: height / 2
                color: "#E53935"
                Label {
                    id: badgeText
                    objectName: "ChatBadgeText"
                    anchors.centerIn: parent
                    text: bar.messageCount
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.smallFontSize - 2
                    font.bold: true
                    color: "#FFFFFF"
                }
            }
        }
        BarButton {
            objectName: "ActionsButton"
            tooltip: Texts.App("TopPanel_Actions")
            visible: bar.isActionsMenuAvailable
            glyph: "\u22EE"
            flat: true
            onClicked: actionsMenu.open()

            Menu {
                id: actionsMenu
                objectName: "ActionsMenu"
                y: parent.height
                x: parent.width - width
                width: 420
                font.pixelSize: Theme.fontSize
                // Drawn here: the style's own panel needs effects that not every renderer has.
                background: Rectangle {
                    implicitWidth: 420
                    radius: 8
                    color: Theme.cardColor
                    border.width: 1
                    border.color: "#546E7A"
                }

                // An item that does not show is disabled too: the menu's arrows pass over disabled
                // items only, and would otherwise light one that cannot be seen.
                MenuItem {
                    objectName: "PauseTimeMenuItem"
                    visible: bar.isTimePauseAvailable
                    enabled: bar.isTimePauseAvailable
                    height: visible ? implicitHeight : 0
                    text: Texts.App("TopPanel_PauseTime")
                    onTriggered: bar.run(bar.timePauseCommand)
                }
                MenuItem {
                    objectName: "ResumeTimeMenuItem"
                    visible: bar.isResumeTimePauseAvailable
                    enabled: bar.isResumeTimePauseAvailable
                    height: visible ? implicitHeight : 0
                    text: Texts.App("TopPanel_Actions_Resume")
                    onTriggered: bar.run(bar.resumeTimePauseCommand)
                }
                MenuSeparator {
                    visible: bar.isTimePauseAvailable
                    height: visible ? implicitHeight : 0
                }
                ToggleMenuItem {
                    objectName: "EditModeMenuItem"
                    visible: bar.isEditAvailable
                    enabled: bar.isEditAvailable
                    height: visible ? implicitHeight : 0
                    text: bar.editGameTitle
                    checked: bar.isEditActive
                    onTriggered: {
                        bar.run(bar.editGameCommand)
                        checked = Qt.binding(() => bar.isEditActive)
                    }
                }
                MenuItem {
                    objectName: "TechMessageMenuItem"
                    visible: bar.isTechMessageVisible
                    enabled: bar.isTechMessageVisible
                    height: visible ? implicitHeight : 0
                    text: Texts.App("TopPanel_TechMessage")
                    onTriggered: bar.run(bar.showTechMessageCommand)
                }
                MenuItem {
                    objectName: "TickerMenuItem"
                    visible: bar.isTickerTextVisible
                    enabled: bar.isTickerTextVisible
                    height: visible ? implicitHeight : 0
                    text: Texts.App("TopPanel_ShowTickerEditor")
                    onTriggered: bar.run(bar.showTickerEditorCommand)
                }
                MenuSeparator {
                    visible: bar.isSwapTabletSidesAvailable
                    height: visible ? implicitHeight : 0
                }
                MenuItem {
                    objectName: "ShowScoreboardMenuItem"
                    visible: bar.isScoreboardVisible
                    enabled: bar.isScoreboardVisible
                    height: visible ? implicitHeight : 0
                    text: Texts.App("TopPanel_ShowScoreboard")
                    onTriggered: bar.run(bar.showScoreboardCommand)
                }
                // The two swap marks show what the page was told, not the item's own toggling.
                ToggleMenuItem {
                    objectName: "SwapTabletSidesMenuItem"
                    visible: bar.isSwapTabletSidesAvailable
                    enabled: bar.isSwapTabletSidesAvailable
                    height: visible ? implicitHeight : 0
                    text: Texts.App("TopPanel_SwapTablet")
                    checked: bar.isTabletSwapped
                    onTriggered: {
                        bar.run(bar.swapTabletSidesCommand)
                        checked = Qt.binding(() => bar.isTabletSwapped)
                    }
                }
                ToggleMenuItem {
                    objectName: "SwapScoreboardSidesMenuItem"
                    visible: bar.isSwapScoreboardSidesAvailable
                    enabled: bar.isSwapScoreboardSidesAvailable
                    height: visible ? implicitHeight : 0
                    text: Texts.App("TopPanel_SwapScoreboard")
                    checked: bar.isScoreboardSwapped
                    onTriggered: {
                        bar.run(bar.swapScoreboardSidesCommand)
                        checked = Qt.binding(() => bar.isScoreboardSwapped)
                    }
                }
                MenuSeparator {
                    visible: bar.isCompleteVisible
                    height: visible ? implicitHeight : 0
                }
                MenuItem {
                    objectName: "CompleteGameMenuItem"
                    visible: bar.isCompleteVisible
                    enabled: bar.isCompleteVisible && bar.isCompleteEnabled
                    height: visible ? implicitHeight : 0
                    text: Texts.App("TopPanel_CompleteGame")
                    onTriggered: bar.run(bar.completeGameCommand)
                }
            }
        }
    }

}
