import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane.Client

// One team's runs, one row per over: its number, its runs ("W" for a wicket) and the runs of its
// re-bowled balls.
Control {
    id: panel
    property bool isTitleVisible: false
    property QtObject results: null

    CricketRunResultConverter { id: runText }

    padding: 0

    contentItem: ColumnLayout {
        spacing: 4
        Label {
            objectName: "RunsTitle"
            visible: panel.isTitleVisible
            text: Texts.Get("Cricket", "Info_Runs") ?? ""
            textFormat: Text.PlainText
            font.pixelSize: Theme.smallFontSize
            color: Theme.mutedTextColor
        }
        Row {
            objectName: "ResultsList"
            spacing: 4
            Repeater {
                model: panel.results && typeof panel.results.rowCount === "function" ? panel.results : null
                delegate: Rectangle {
                    id: runRow
                    required property QtObject item
                    objectName: "RunRow"
                    implicitWidth: row.implicitWidth + 12
                    implicitHeight: row.implicitHeight + 6
                    radius: 6
                    color: Theme.cardColor
                    RowLayout {
                        id: row
                        anchors.centerIn: parent
                        spacing: 6
                        Label {
                            objectName: "RunNumber"
                            text: String(runRow.item?.ID ?? "")
                            textFormat: Text.PlainText
                            color: Theme.mutedTextColor
                        }
                        Label {
                            objectName: "RunScore"
                            text: runText.Convert(runRow.item?.Score ?? 0) ?? ""
                            textFormat: Text.PlainText
                            font.bold: true
                            color: "#ECEFF1"
                        }
                        Repeater {
                            model: runRow.item?.Rethrows ?? null
                            delegate: Label {
                                required property QtObject item
                                objectName: "RethrowScore"
                                text: "(" + (runText.Convert(item?.Score ?? 0) ?? "") + ")"
                                textFormat: Text.PlainText
                                color: Theme.mutedTextColor
                            }
                        }
                    }
                }
            }
        }
    }
}
