import QtQuick
import Kelvane.Client
import ".."

// One number of a TennisPro half (a set's games, or the sets won) on a tile outlined in the
// cell's colour. A cell made for two-digit numbers is wider; a compressed cell is lower and, when
// it also holds two digits, a little narrower than a full one.
Item {
    id: cell
    property string value: "0"
    property color color: "white"
    property bool isDoubleSigns: false
    property bool isCompressed: false
    // The scale the cell is drawn at (a half narrower than its content draws it smaller): the
    // outline keeps a whole number of pixels, at least one, so that no edge of it is lost.
    property real drawnScale: 1

    implicitWidth: rootBorder.width
    implicitHeight: rootBorder.height

    AndStateTrigger { id: compressedDoubleSigns }
    // Written through Binding: an upper-case name in an object's body would read as an attached
    // property.
    Binding { target: compressedDoubleSigns; property: "Is"; value: cell.isDoubleSigns }
    Binding { target: compressedDoubleSigns; property: "And"; value: cell.isCompressed }

    StateGroup {
        objectName: "SignsStates"
        states: [
            State {
                name: "CompressedDoubleSigns"
                when: compressedDoubleSigns.IsActive
                PropertyChanges { target: rootBorder; width: 76 }
            },
            State {
                name: "DoubleSigns"
                when: cell.isDoubleSigns
                PropertyChanges { target: rootBorder; width: 88 }
            }
        ]
    }
    StateGroup {
        objectName: "CompressedStates"
        states: State {
            name: "Compressed"
            when: cell.isCompressed
            PropertyChanges { target: rootBorder; height: 48 }
            PropertyChanges { target: valueBlock; font.pixelSize: 32 }
        }
    }

    BoardBox {
        id: rootBorder
        objectName: "RootBorder"
        width: 60
        height: 64
        drawnScale: cell.drawnScale
        radius: 6
        color: "#263238"
        borderWidth: 2
        borderColor: cell.color

        Text {
            id: valueBlock
            objectName: "ValueBlock"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: cell.color
            font.pixelSize: 40
            font.bold: true
            text: cell.value ?? ""
        }
    }
}
