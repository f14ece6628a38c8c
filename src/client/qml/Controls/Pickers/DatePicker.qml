import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// A calendar date as day, month and year boxes. `date` is what is shown; every change the operator
// makes is reported through dateEdited (local midnight of the new date), never written back, so that
// the owner stays the only one who sets it.
RowLayout {
    id: picker
    property var date: new Date()
    property int minYear: 1900
    property int maxYear: 2100
    signal dateEdited(var date)

    spacing: Theme.spacing / 2

    function daysIn(year, month) { return new Date(year, month, 0).getDate() }

    function show() {
        if (!(date instanceof Date) || isNaN(date.getTime()))
            return
        yearBox.value = date.getFullYear()
        monthBox.value = date.getMonth() + 1
        dayBox.value = date.getDate()
    }

    function edited() {
        const day = Math.min(dayBox.value, daysIn(yearBox.value, monthBox.value))
        dateEdited(new Date(yearBox.value, monthBox.value - 1, day))
    }

    onDateChanged: show()
    Component.onCompleted: show()

    TwoDigitSpinBox {
        id: dayBox
        objectName: "DayBox"
        from: 1
        to: picker.daysIn(yearBox.value, monthBox.value)
        onValueModified: picker.edited()
    }
    Label { text: "."; textFormat: Text.PlainText }
    TwoDigitSpinBox {
        id: monthBox
        objectName: "MonthBox"
        from: 1
        to: 12
        onValueModified: picker.edited()
    }
    Label { text: "."; textFormat: Text.PlainText }
    TwoDigitSpinBox {
        id: yearBox
        objectName: "YearBox"
        implicitWidth: 180
        wrap: false
        from: picker.minYear
        to: Math.max(picker.minYear, picker.maxYear)
        onValueModified: picker.edited()
    }
}
