import QtQuick
import Kelvane.Client

// A glyph of the icon font, given either as the character (glyph) or as its code in hexadecimal
// (icon); the last one set wins. Without the font file the nearest symbol of the ordinary fonts
// is drawn instead.
Item {
    id: root
    property int iconStyle: FontAwesomeIconStyle.Solid
    property string glyph: ""
    property var icon
    property color color: "white"
    property alias font: label.font

    // Reads validState too, so that it is worked out again once the converter is set up.
    readonly property bool isRegular: (isRegularStyle.validState, isRegularStyle.Convert(iconStyle))
    readonly property bool hasIconFont: iconFont.status === FontLoader.Ready
    readonly property string shownText: hasIconFont ? glyph : FontAwesome.FallbackText(glyph)

    onIconChanged: glyph = FontAwesome.GlyphFromIcon(icon)

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    FontAwesomeIconStyleConverter {
        id: isRegularStyle
        validState: FontAwesomeIconStyle.Regular
    }

    FontLoader {
        id: iconFont
        source: FontAwesome.FontFile
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: root.shownText
        textFormat: Text.PlainText
        color: root.color
        font.pixelSize: Theme.fontSize
        font.family: root.hasIconFont ? iconFont.font.family : font.family
        // The font Debian ships has one face; the lighter weight marks the regular style.
        font.weight: root.isRegular ? Font.Normal : Font.Bold
    }
}
