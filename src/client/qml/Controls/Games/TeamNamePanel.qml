import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// A side's name panel: the colour swatch, the team's name and second name, and an optional extra
// element. The right-hand panel is the mirror of the left-hand one.
Control {
    id: root
    // ControlAlignment: 0 left, 1 right.
    property int controlAlignment: 0
    property QtObject team: null
    property string teamName: ""
    property string teamColor: "#FFF"
    property Component additionalControl: null
    property bool isEditMode: false
    property QtObject editColorCommand: null
    property QtObject editTeamNameCommand: null
    readonly property bool isRightOriented: controlAlignment === 1
    // The width that shows the name whole at the smallest size it is drawn at, with the swatch and
    // the extra element beside it.
    readonly property real wholeNameWidth: Theme.controlHeight + Theme.spacing
                                           + Math.ceil(Math.max(smallestName.advanceWidth, secondName.visible ? secondName.implicitWidth : 0)) + 2
                                           + (presenter.visible ? presenter.implicitWidth + Theme.spacing : 0)

    padding: 0

    TextMetrics {
        id: smallestName
        font.family: displayName.font.family
        font.bold: true
        font.pixelSize: displayName.minimumPixelSize
        text: displayName.text
    }

    contentItem: RowLayout {
        objectName: "RootGrid"
        spacing: Theme.spacing
        layoutDirection: root.isRightOriented ? Qt.RightToLeft : Qt.LeftToRight

        TeamColor {
            objectName: "TeamColorSwatch"
            color: root.teamColor
            isEditMode: root.isEditMode
            editCommand: root.editColorCommand
            accessibleName: Texts.Format(Texts.App("CreateGame_OpponentColor"), displayName.text)
            Layout.alignment: Qt.AlignVCenter
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Label {
                id: displayName
                objectName: "TeamDisplayName"
                // The team's own name as the operator chose to see it; the side's name without one.
                text: root.team && root.team.DisplayName ? root.team.DisplayName : (root.teamName ?? "")
                textFormat: Text.PlainText
                font.pixelSize: Theme.titleFontSize
                font.bold: true
                color: "#FFFFFF"
                // A long name gets smaller before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontSize
                elide: Text.ElideRight
                horizontalAlignment: root.isRightOriented ? Text.AlignRight : Text.AlignLeft
                Layout.fillWidth: true
            }
            Label {
                id: secondName
                objectName: "TeamAdditionalName"
                // Only a second name that says something more.
                visible: text.length > 0 && text !== displayName.text
                text: root.team ? (root.team.AdditionalName ?? "") : ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.smallFontSize
                color: Theme.mutedTextColor
                elide: Text.ElideRight
                horizontalAlignment: root.isRightOriented ? Text.AlignRight : Text.AlignLeft
                Layout.fillWidth: true
            }
        }
        Loader {
            id: presenter
            objectName: "AdditionalControlPresenter"
            // Without an element it takes no place (nor the spacing before it) in the row.
            visible: active
            active: root.additionalControl !== null
            sourceComponent: root.additionalControl
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
