import QtQuick
import QtQuick.Controls

// A list whose rows take no focus and which the keyboard runs as a whole: Tab reaches the list, the
// arrows move the selection row by row (keeping the row in view), Enter or Space opens the selected
// row. The current row is the selected one; a delegate rings it while the list has the focus
// (`ListView.isCurrentItem` and the list's `activeFocus`). The model gives its records by Get(row)
// and Count; a press on a row selects it through the host, and the current row follows.
ListView {
    id: list
    // The host's selected record; the current row follows it.
    property QtObject selected: null
    // Off: the list takes no focus (it offers nothing to select).
    property bool keyboardEnabled: true

    // The host selects `record`.
    signal selectRequested(QtObject record)
    // The host opens `record`, which it has just selected.
    signal openRequested(QtObject record)

    function recordAt(row) {
        return model && model.Get !== undefined && row >= 0 ? model.Get(row) : null
    }
    function rowOf(record) {
        if (!record || !model || model.Get === undefined)
            return -1
        for (let row = 0; row < model.Count; ++row) {
            if (model.Get(row) === record)
                return row
        }
        return -1
    }
    function moveBy(step) {
        if (count === 0)
            return
        const row = currentIndex < 0 ? 0 : Math.max(0, Math.min(count - 1, currentIndex + step))
        currentIndex = row
        positionViewAtIndex(row, ListView.Contain)
        const record = recordAt(row)
        if (record)
            selectRequested(record)
    }
    function openCurrent() {
        const record = recordAt(currentIndex)
        if (!record)
            return
        selectRequested(record)
        openRequested(record)
    }
    function followSelection() {
        const row = rowOf(selected)
        if (row >= 0)
            currentIndex = row
    }

    activeFocusOnTab: keyboardEnabled && count > 0
    // The arrows are handled below: they select as they move.
    keyNavigationEnabled: false
    // The list keeps the focus itself rather than handing it to the current row, so that every
    // key reaches it (a row, a button of its own, would take Space for a press of the row).
    onCurrentItemChanged: if (currentItem) currentItem.focus = false
    onSelectedChanged: followSelection()
    onActiveFocusChanged: {
        if (!activeFocus)
            return
        followSelection()
        if (currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain)
    }

    Keys.onUpPressed: moveBy(-1)
    Keys.onDownPressed: moveBy(1)
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) openCurrent() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) openCurrent() }
    Keys.onSpacePressed: event => { if (!event.isAutoRepeat) openCurrent() }
}
