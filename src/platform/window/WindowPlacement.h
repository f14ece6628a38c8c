#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWindow;

namespace Kelvane::Platform::Window {

// Where a new secondary window (a scoreboard) opens, so that it never lands on the controls of the
// main window: on another screen than the main window's when there is one, else beside the main
// window where the screen leaves room for it, else shrunk into the bottom-right corner of the screen.
class WindowPlacement
{
public:
    WindowPlacement() = delete;

    // How far a window opened where another one already stands moves on from it, each way.
    static constexpr int CascadeStep = 40;

    // mainWindow: the main window's frame; mainScreen: the available area of its screen;
    // otherScreens: the available areas of the other screens; taken: the places of the secondary
    // windows already open. The result keeps the minimum size. A window whose place another one
    // already takes opens offset from it, down and to the right where there is room (else up or to
    // the left), within the same area, so that both can be seen and grabbed.
    [[nodiscard]] static QRect SecondaryGeometry(const QRect &mainWindow, const QRect &mainScreen,
                                                 const QList<QRect> &otherScreens, QSize preferred, QSize minimum,
                                                 const QList<QRect> &taken = {});

    // Places `window` (before it is shown) from the screens of this session, `mainWindow` (none:
    // the primary screen is the main window's) and the secondary windows already open.
    static void PlaceSecondary(QWindow *window, const QWindow *mainWindow, const QList<QRect> &taken = {});
};

} // namespace Kelvane::Platform::Window
