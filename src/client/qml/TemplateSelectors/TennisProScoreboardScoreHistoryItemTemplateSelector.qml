import QtQml

// Which template a TennisPro set cell is made from: the tie-break one while the row shows a
// tie-break, the plain one otherwise. The cell's number plays no part in the choice.
QtObject {
    property Component tennis: null
    property Component tieBreak: null
    property bool isTieBreak: false

    // A template that was not given comes back as null (the cell then stays empty).
    function selectTemplateCore(item) {
        return isTieBreak ? tieBreak : tennis
    }
}
