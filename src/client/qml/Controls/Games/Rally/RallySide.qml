import QtQuick
import QtQuick.Layouts
import Kelvane.Client
import "../"

// One side of a rally sport's page: the serve marker above the side's control set, kept on the
// outer edge. The page puts its sport's set in it (as the last child) and says whether this side
// serves.
ColumnLayout {
    id: column
    required property bool isLeft
    property bool isServe: false
    // The page has no serve marker of its own (tennis shows the serve through its sets).
    property bool hasServeMarker: true
    readonly property string side: isLeft ? "Left" : "Right"
    Layout.fillWidth: true
    spacing: Theme.spacing

    Item { Layout.fillHeight: true }
    ServeIndicator {
        objectName: column.side + "PlayerServeIndicator"
        visible: column.hasServeMarker && column.isServe
        Layout.alignment: column.isLeft ? Qt.AlignLeft : Qt.AlignRight
    }
    // The page's control set follows here, as this column's last child.
}
