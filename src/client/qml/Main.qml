import QtQuick
import QtQuick.Controls
// Qualified, so that the controls come from the client's style (QtQuick.Controls), not Material's own.
import QtQuick.Controls.Material as MaterialStyle
import Kelvane.Client

// The main window: one page host that follows the root frame, the dialog host and the toast.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1280
    height: 800
    visible: false

    MaterialStyle.Material.theme: MaterialStyle.Material.Dark
    MaterialStyle.Material.accent: MaterialStyle.Material.Amber
    MaterialStyle.Material.primary: MaterialStyle.Material.BlueGrey
    font.pixelSize: Theme.fontSize

    function pageUrl(pageType) {
        return Qt.resolvedUrl("Views/" + pageType.split(".").join("/") + ".qml")
    }

    // The frame of the management page now shown: it owns that page's view model.
    property QtObject pageFrame: null
    // Frames of pages that were replaced: released once their page has left the screen, so that a
    // page sliding out never reads a view model that is already gone.
    property var leavingFrames: []

    function releaseLeavingFrames() {
        if (pages.busy)
            return
        const frames = leavingFrames
        leavingFrames = []
        for (const frame of frames)
            NavigationService.ReleasePageFrame(frame)
    }

    function showPage(pageType, parameter, withTransition) {
        // A page that cannot be shown leaves the current page, and its view model, as they are.
        const component = Qt.createComponent(pageUrl(pageType))
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            NavigationService.RootFrame.ReportNavigationFailed(pageType)
            return
        }
        const operation = withTransition ? StackView.ReplaceTransition : StackView.Immediate
        let properties = { navigationParameter: parameter }
        const frame = NavigationService.CreatePageFrame(pageType, pages)
        if (frame) {
            frame.OnNavigatedTo(parameter)
            if (!frame.ViewModel) {
                // Not a record of the page's sport: the page cannot be built around it.
                NavigationService.ReleasePageFrame(frame)
                NavigationService.RootFrame.ReportNavigationFailed(pageType)
                return
            }
            properties = { viewModel: frame.ViewModel }
        }
        const leaving = pageFrame
        pageFrame = frame
        if (pages.depth === 0)
            pages.push(component, properties, operation)
        else
            pages.replace(pages.currentItem, component, properties, operation)
        if (leaving) {
            leavingFrames.push(leaving)
            Qt.callLater(releaseLeavingFrames)
        }
    }

    // What closes a dialog, a menu or a pop-up of the window ends there: the rest of its click, the
    // second click of a double-click and a key held down never reach the page beneath.
    PopupCloseGuard { window: window }

    StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        onBusyChanged: if (!busy) Qt.callLater(window.releaseLeavingFrames)
    }

    Connections {
        target: NavigationService.RootFrame
        function onNavigated(pageType, navigationParameter, withTransition, isBack) {
            if (chatDrawerHost.item)
                chatDrawerHost.item.drawer.close()
            window.showPage(pageType, navigationParameter, withTransition)
        }
    }

    // The chat drawer of the management pages, built the first time a page asks for it.
    Loader {
        id: chatDrawerHost
        anchors.fill: parent
        active: false
        source: "Controls/Chat/ChatDrawer.qml"
    }

    function openChat() {
        chatDrawerHost.active = true
        chatDrawerHost.item.drawer.open()
    }

    Connections {
        target: pages.currentItem ? pages.currentItem.header : null
        ignoreUnknownSignals: true
        function onChatRequested() { window.openChat() }
    }

    // The dialog host and the toast are built on first use, not before the first page's first frame
    // (loaded by address: a component written inline would load their files with this one).
    Loader {
        id: dialogHost
        anchors.fill: parent
        // Once built, the host stays for the next dialogs (set, not bound: a binding that the loading
        // itself changes would loop).
        active: DialogService.Current !== null
        onLoaded: active = true
        source: "Dialogs/DialogHost.qml"
    }

    Loader {
        id: toastHost
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        active: false
        source: "Controls/ToastHost.qml"
        Connections {
            target: NotificationService
            enabled: !toastHost.active
            function onInWindowToast(title, details, displayMs) {
                toastHost.active = true
                toastHost.item.show(title, details, displayMs)
            }
        }
    }
}
