import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../../InGame/Buttons"

// The single, double and treble of one board segment; each passes its own score text ("20",
// "D20", "T20") to the point command.
Control {
    id: set
    property int value: 0
    property QtObject pointCommand: null
    property bool isButtonsEnabled: true

    readonly property string points: String(value)
    readonly property string doublePoints: "D" + value
    readonly property string tripplePoints: "T" + value

    padding: 0

    component ScoreButton: TextInGameButton {
        Layout.fillWidth: true
        implicitWidth: 64
        implicitHeight: 44
        padding: 2
        font.pixelSize: Theme.fontSize
        command: set.pointCommand
        commandParameter: text
        enabled: set.isButtonsEnabled
    }

    contentItem: ColumnLayout {
        spacing: 4
        ScoreButton { objectName: "PointButton"; text: set.points }
        ScoreButton { objectName: "DoublePointButton"; text: set.doublePoints }
        ScoreButton { objectName: "TripplePointButton"; text: set.tripplePoints }
    }
}
