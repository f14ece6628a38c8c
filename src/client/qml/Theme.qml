pragma Singleton
import QtQuick

// One size scale for the whole client: large type and touch-sized controls for use at a venue.
QtObject {
    readonly property int fontSize: 20
    readonly property int titleFontSize: 32
    readonly property int smallFontSize: 16
    readonly property int controlHeight: 56
    readonly property int spacing: 16
    readonly property int margin: 24
    readonly property int formWidth: 480
    readonly property color errorColor: "#FF8A80"
    readonly property color panelColor: "#263238"
    readonly property color cardColor: "#37474F"
    readonly property color mutedTextColor: "#B0BEC5"
}
