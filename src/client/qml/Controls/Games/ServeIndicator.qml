import QtQuick

// The mark beside the serving side; the page shows or hides it.
Item {
    implicitWidth: 18
    implicitHeight: 18

    Rectangle {
        objectName: "ServeMark"
        anchors.centerIn: parent
        width: 14
        height: 14
        radius: 7
        color: "#FFC107"
        border.width: 2
        border.color: "#FFFFFF"
    }
}
