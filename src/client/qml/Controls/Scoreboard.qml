import QtQuick

// Draws a board's layout given as a template, with the host's data: the drawn layout's root takes
// the data in its own dataContext property and follows every change of it. Writing the template
// draws the new one.
Item {
    id: host
    objectName: "LayoutRoot"
    property var dataContext
    property alias scoreboardTemplate: presenter.sourceComponent

    implicitWidth: presenter.implicitWidth
    implicitHeight: presenter.implicitHeight

    Loader {
        id: presenter
        objectName: "ScoreboardContentPresenter"
        anchors.fill: parent
    }
    Binding {
        target: presenter.item
        property: "dataContext"
        value: host.dataContext
        when: presenter.status === Loader.Ready
    }
}
