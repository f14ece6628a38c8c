import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane.Client
import "Dialogs"
import "Controls"

// The main window: one page host that follows the root frame, the dialog host and the toast.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1280
    height: 800
    visible: false

    Material.theme: Material.Dark
    Material.accent: Material.Amber
    Material.primary: Material.BlueGrey
    font.pixelSize: Theme.fontSize

    function pageUrl(pageType) {
        return Qt.resolvedUrl("Views/" + pageType.split(".").join("/") + ".qml")
    }

    function showPage(pageType, parameter, withTransition) {
        const component = Qt.createComponent(pageUrl(pageType))
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            NavigationService.RootFrame.ReportNavigationFailed(pageType)
            return
        }
        const operation = withTransition ? StackView.ReplaceTransition : StackView.Immediate
        const properties = { navigationParameter: parameter }
        if (pages.depth === 0)
            pages.push(component, properties, operation)
        else
            pages.replace(pages.currentItem, component, properties, operation)
    }

    StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
    }

    Connections {
        target: NavigationService.RootFrame
        function onNavigated(pageType, navigationParameter, withTransition, isBack) {
            window.showPage(pageType, navigationParameter, withTransition)
        }
    }

    DialogHost {
        anchors.fill: parent
    }

    ToastHost {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
