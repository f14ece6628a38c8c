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

    // mainWindow: the main window's frame; mainScreen: the available area of its screen;
    // otherScreens: the available areas of the other screens. The result keeps the minimum size.
    [[nodiscard]] static QRect SecondaryGeometry(const QRect &mainWindow, const QRect &mainScreen,
                                                 const QList<QRect> &otherScreens, QSize preferred, QSize minimum);

    // Places `window` (before it is shown) from the screens of this session and `mainWindow`
    // (none: the primary screen is the main window's).
    static void PlaceSecondary(QWindow *window, const QWindow *mainWindow);
};

} // namespace Kelvane::Platform::Window
