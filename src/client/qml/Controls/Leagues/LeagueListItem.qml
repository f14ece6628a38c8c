import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client
import "../Common/Buttons"

// One league: its number and name and, in edit mode, the buttons that edit and delete it; both
// pass the league itself to their commands.
Item {
    id: root
    property QtObject league: null
    property QtObject editCommand: null
    property QtObject deleteCommand: null
    property bool isEdit: false
    property bool highlighted: false

    implicitHeight: Theme.controlHeight + 12

    IDFormatter { id: idFormat }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.highlighted ? "#546E7A" : Theme.cardColor
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 6
        spacing: 8
        Label {
            id: leagueId
            objectName: "leagueId"
            text: root.league ? idFormat.Convert(root.league.ID) : ""
            textFormat: Text.PlainText
            // As wide as a number of two digits, so that the names line up over the rows; a
            // longer one takes what it needs. The name has the rest.
            Layout.preferredWidth: Math.max(implicitWidth, Math.ceil(idMetrics.advanceWidth("#00")))
            FontMetrics { id: idMetrics; font: leagueId.font }
        }
        Label {
            objectName: "leagueName"
            text: root.league ? root.league.LocalizedName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        IconButton {
            objectName: "EditLeagueButton"
            tooltip: Texts.App("ListView_Edit")
            visible: root.isEdit
            glyph: "\u270E"
            flat: true
            command: root.editCommand
            commandParameter: root.league
        }
        IconButton {
            objectName: "DeleteLeagueButton"
            tooltip: Texts.App("ListView_Delete")
            visible: root.isEdit
            glyph: "\u2716"
            flat: true
            command: root.deleteCommand
            commandParameter: root.league
        }
    }
}
