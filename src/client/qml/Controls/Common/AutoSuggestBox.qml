import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A text box that offers suggestions while the operator types and keeps one chosen item.
//
//   suggestions   the options to offer: a list (JS array or a C++ QVariantList) of objects with
//                 `Title` (the text shown) and `Value` (the item; null for an entry that only
//                 says that nothing was found). The owner refills it when it receives `queried`.
//   chosenText    what the box shows once it loses focus: the chosen item's display text, or ""
//                 without one; whatever was typed and not chosen is replaced by it.
//   text, placeholderText, isSuggestionListOpen (read and write), highlightedIndex (read).
//   queried(query)  the suggestions should now be those for this text: sent on the operator's own
//                   typing (not on changes made by code), when the box takes focus and after a choice.
//   cleared()       the operator emptied the box by typing (after `queried("")`): the owner drops
//                   its chosen item.
//   chosen(value)   a suggestion was picked by click or Enter: `value` is its Value (null for the
//                   not-found entry); the box then shows its title (or "" for no value) and sends
//                   `queried` with that text.
// Up and Down move through the open list, Enter chooses, Escape closes the list. Enter with the
// list closed is left to the items around the box.
TextField {
    id: box

    property var suggestions: []
    property string chosenText: ""
    property alias isSuggestionListOpen: popup.visible
    readonly property alias highlightedIndex: list.currentIndex

    signal queried(string query)
    signal cleared()
    signal chosen(var value)

    function choose(index) {
        if (index < 0 || index >= list.count)
            return
        const option = box.suggestions[index]
        const value = option && option.Value !== undefined ? option.Value : null
        box.chosen(value)
        box.text = value !== null && option.Title !== undefined ? option.Title : ""
        box.queried(box.text)
        popup.close()
    }

    implicitHeight: Theme.controlHeight
    selectByMouse: true

    onTextEdited: {
        if (!popup.visible)
            popup.open()
        list.currentIndex = -1
        queried(text)
        if (text.length === 0)
            cleared()
    }
    onActiveFocusChanged: {
        if (activeFocus) {
            popup.open()
            list.currentIndex = -1
            queried(text)
        } else {
            popup.close()
            text = chosenText
        }
    }

    Keys.onDownPressed: event => {
        if (!popup.visible)
            popup.open()
        list.currentIndex = Math.min(list.currentIndex + 1, list.count - 1)
        list.positionViewAtIndex(list.currentIndex, ListView.Contain)
    }
    Keys.onUpPressed: event => {
        list.currentIndex = Math.max(list.currentIndex - 1, 0)
        list.positionViewAtIndex(list.currentIndex, ListView.Contain)
    }
    Keys.onEscapePressed: event => {
        event.accepted = popup.visible
        popup.close()
    }
    Keys.onReturnPressed: event => chooseOnEnter(event)
    Keys.onEnterPressed: event => chooseOnEnter(event)

    function chooseOnEnter(event) {
        if (popup.visible && list.currentIndex >= 0) {
            choose(list.currentIndex)
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    Popup {
        id: popup
        objectName: "suggestionList"
        // Room kept free at the window's top and bottom.
        readonly property real edgeRoom: 4

        // Below the box where its rows fit there; else on the side with more room, above the box
        // when that is it, shortened to that room: every row stays inside the window, where it
        // can be seen and clicked, and the list scrolls to the rest.
        function place() {
            const window = box.Window.window
            if (!window)
                return
            const top = box.mapToItem(null, 0, 0).y
            const below = window.height - top - box.height - edgeRoom
            const above = top - edgeRoom
            const wanted = Math.min(list.contentHeight + topPadding + bottomPadding, 6 * Theme.controlHeight)
            const down = wanted <= below || below >= above
            height = Math.max(0, Math.min(wanted, down ? below : above))
            y = down ? box.height : -height
        }

        width: box.width
        // Whatever the placing leaves, the window's edge holds the list.
        margins: 0
        padding: 2
        onAboutToShow: place()
        // The box keeps the keyboard while the list is open.
        focus: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        Connections {
            target: box.Window.window
            function onHeightChanged() { if (popup.visible) popup.place() }
        }

        ListView {
            id: list
            anchors.fill: parent
            onContentHeightChanged: if (popup.visible) popup.place()
            // A new set of suggestions has no row highlighted (the view would put it on the first
            // row, and Down would then skip that one).
            onModelChanged: currentIndex = -1
            clip: true
            model: box.suggestions
            currentIndex: -1
            highlightMoveDuration: 0
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            delegate: ItemDelegate {
                id: row
                required property var modelData
                required property int index
                objectName: "suggestion"
                width: ListView.view.width
                // A long name takes further lines rather than being cut.
                implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight + topPadding + bottomPadding)
                focusPolicy: Qt.NoFocus
                highlighted: ListView.isCurrentItem
                // The row's own text, so that it is also the row's accessible name.
                text: modelData && modelData.Title !== undefined ? modelData.Title : ""
                contentItem: Label {
                    text: row.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                    font.italic: !modelData || modelData.Value === undefined || modelData.Value === null
                }
                onClicked: box.choose(index)
            }
        }
    }
}
