import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// A button with a glyph and a caption that runs a command; without a caption only the glyph shows.
Button {
    id: root
    property QtObject command: null
    property var commandParameter
    property string glyph: ""
    // What a captionless button does, for assistive tools and keyboard users.
    property string tooltip: ""

    // Where room is short (a bar in a small window): a button with a glyph shows the glyph alone,
    // one without keeps its caption with less room around it.
    property bool compact: false
    readonly property bool captionless: text.length === 0 || (compact && glyph.length > 0)
    property bool commandCanExecute: command ? command.CanExecute(commandParameter) : true
    // The width the button takes with its caption and its usual room, whether it is compact or not.
    readonly property real fullImplicitWidth: text.length === 0
        ? implicitWidth
        : Math.max(Theme.controlHeight, captionLabel.implicitWidth + (glyph.length > 0 ? glyphLabel.implicitWidth + 10 : 0) + 40)

    // What the button shows, side by side: the glyph, the caption, or both with the gap between.
    // Worked out from the two labels rather than read from the row that holds them: a row's own
    // size follows a label shown or hidden only at its next layout pass, after the bar has already
    // placed the button, so that a button going compact as its page is built, comes back or
    // changes its language kept the width of its whole caption.
    readonly property real shownWidth: {
        const glyphWidth = glyph.length > 0 ? glyphLabel.implicitWidth : 0
        const captionWidth = captionless ? 0 : captionLabel.implicitWidth
        return glyphWidth + captionWidth + (glyphWidth > 0 && captionWidth > 0 ? 10 : 0)
    }

    implicitHeight: Theme.controlHeight
    implicitWidth: Math.max(Theme.controlHeight, shownWidth + leftPadding + rightPadding)
    enabled: commandCanExecute
    Accessible.name: text.length === 0 ? tooltip : text
    leftPadding: captionless ? 8 : compact ? 12 : 20
    rightPadding: captionless ? 8 : compact ? 12 : 20

    Connections {
        target: root.command
        ignoreUnknownSignals: true
        function onCanExecuteChanged() { root.commandCanExecute = root.command.CanExecute(root.commandParameter) }
    }

    contentItem: RowLayout {
        spacing: 10
        Label {
            id: glyphLabel
            visible: root.glyph.length > 0
            text: root.glyph
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize + 4
            Layout.alignment: Qt.AlignVCenter
        }
        Label {
            id: captionLabel
            visible: !root.captionless
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            Layout.alignment: Qt.AlignVCenter
        }
    }

    onClicked: if (command && command.CanExecute(commandParameter)) command.Execute(commandParameter)
}
