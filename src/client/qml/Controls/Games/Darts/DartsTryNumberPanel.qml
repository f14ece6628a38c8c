import QtQuick
import QtQuick.Layouts
import Kelvane.Client

// The darts left in a side's turn: three marks that go from the first on as the side throws. The
// home panel loses its marks from the outer end (column 4) inwards, any other from column 0.
Item {
    id: panel
    property int side: 0
    property int tryCount: 0
    readonly property bool isFirstTryVisible: tryCount === 0
    readonly property bool isSecondTryVisible: tryCount <= 1
    readonly property bool isThirdTryVisible: tryCount <= 2
    readonly property bool isHome: side === 1

    implicitWidth: marks.implicitWidth
    implicitHeight: marks.implicitHeight

    component Mark: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        radius: 9
        color: "#FFC107"
    }

    GridLayout {
        id: marks
        anchors.centerIn: parent
        rows: 1
        columnSpacing: 6
        Mark { objectName: "FirstTryBlock"; visible: panel.isFirstTryVisible; Layout.column: panel.isHome ? 4 : 0 }
        Item { Layout.column: 1; implicitWidth: 0 }
        Mark { objectName: "SecondTryBlock"; visible: panel.isSecondTryVisible; Layout.column: 2 }
        Item { Layout.column: 3; implicitWidth: 0 }
        Mark { objectName: "ThirdTryBlock"; visible: panel.isThirdTryVisible; Layout.column: panel.isHome ? 0 : 4 }
    }
}
