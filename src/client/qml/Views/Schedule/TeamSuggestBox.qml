import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A team box with type-ahead: the operator types, the owner answers with suggestions ({Title,
// Value}; a null Value is the "nothing found" entry) and the chosen one is reported. While typing
// the box shows what was typed; once it loses the focus it shows the chosen team (chosenTitle).
TextField {
    id: box
    property var suggestions: []
    property string chosenTitle: ""
    signal queryEdited(string text)
    signal chosen(var option)
    signal cleared()

    function choose(option) {
        if (!option)
            return
        chosen(option)
        text = option.Value ? option.Title : ""
        queryEdited(text)
        list.close()
    }

    onTextEdited: {
        queryEdited(text)
        if (text.length === 0)
            cleared()
        if (!list.opened)
            list.open()
    }
    onActiveFocusChanged: {
        if (activeFocus) {
            list.open()
            queryEdited(text)
        } else {
            text = chosenTitle
        }
    }
    onChosenTitleChanged: text = chosenTitle
    Component.onCompleted: text = chosenTitle

    Popup {
        id: list
        objectName: "SuggestionList"
        y: box.height
        width: box.width
        height: Math.min(suggestionView.contentHeight + 2 * padding, 320)
        padding: 2
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        ListView {
            id: suggestionView
            objectName: "Suggestions"
            anchors.fill: parent
            clip: true
            model: box.suggestions
            delegate: ItemDelegate {
                required property var modelData
                objectName: "Suggestion"
                width: suggestionView.width
                contentItem: Label {
                    text: modelData.Title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                onClicked: box.choose(modelData)
            }
        }
    }
}
