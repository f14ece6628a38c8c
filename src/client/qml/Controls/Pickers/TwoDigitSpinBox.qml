import QtQuick
import QtQuick.Controls
import Kelvane.Client

// A number box of a picker, shown with at least two digits; the operator types or steps the value.
SpinBox {
    editable: true
    wrap: true
    implicitWidth: 150
    textFromValue: function(value) { return value < 10 ? "0" + value : String(value) }
    valueFromText: function(text) { return parseInt(text, 10) }
    validator: IntValidator { bottom: 0; top: 9999 }
}
