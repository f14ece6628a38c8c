import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material as M

M.Button {
    id: control

    // Dark text on the accent fill: the accent (amber) is a light colour in both themes, on which
    // Material's white text cannot be read. Set as the foreground, so that buttons that lay out
    // labels of their own take it too.
    Material.foreground: highlighted && !flat ? "#212121" : undefined

    // Material colours the caption of an accent button with a colour that does not follow the
    // foreground (nor tell when it changes): the caption reads the foreground itself.
    readonly property color captionColor: !enabled ? Material.hintTextColor
                                        : flat && highlighted ? Material.accentColor
                                        : Material.foreground
    icon.color: captionColor

    // Enter presses the focused button as Space does, here once for every button of the client
    // (the in-game buttons, the flow buttons and the dialogs' buttons are Buttons of this style).
    // A key held down presses once.
    function pressByKey(event) {
        if (event.isAutoRepeat || !control.enabled)
            return
        if (control.checkable)
            control.toggle()
        control.clicked()
    }
    Keys.onReturnPressed: event => control.pressByKey(event)
    Keys.onEnterPressed: event => control.pressByKey(event)

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.captionColor
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: control.Material.buttonHeight
        radius: 2
        color: !control.enabled ? control.Material.buttonDisabledColor
             : control.highlighted ? (control.checked ? control.Material.highlightedCheckedButtonColor
                                                      : control.Material.highlightedButtonColor)
             : control.Material.buttonColor

        Highlight {
            anchors.fill: parent
            radius: parent.radius
            pressed: control.pressed
            active: control.enabled && (control.down || control.visualFocus || control.hovered)
            color: control.flat && control.highlighted ? control.Material.highlightedRippleColor : control.Material.rippleColor
        }
        // On a yellow fill the ring is dark and stands inside the edge, with the fill on both of its
        // sides: at the edge it would lie against the dark page and hardly show.
        FocusRing {
            readonly property bool onAccent: control.highlighted && !control.flat
            anchors.fill: parent
            anchors.margins: onAccent ? 3 : 0
            radius: parent.radius
            // Clear of the caption, which the button's padding keeps 8 px from its edge.
            border.width: onAccent ? 2 : 3
            shown: control.visualFocus
            ringColor: onAccent ? control.captionColor : control.Material.accentColor
        }
    }
}
