#include "platform/window/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace Kelvane::Platform::Window {

namespace {

QSize Within(QSize size, QSize area, QSize minimum)
{
    return QSize(std::max(minimum.width(), std::min(size.width(), area.width())),
                 std::max(minimum.height(), std::min(size.height(), area.height())));
}

} // namespace

QRect WindowPlacement::SecondaryGeometry(const QRect &mainWindow, const QRect &mainScreen,
                                         const QList<QRect> &otherScreens, QSize preferred, QSize minimum)
{
    // 1. Another screen: the board has it to itself.
    if (!otherScreens.isEmpty()) {
        const QRect screen = otherScreens.front();
        const QSize size = Within(preferred, screen.size(), minimum);
        return QRect(QPoint(screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2),
                     size);
    }
    // 2. Room beside the main window on its screen: right, then left.
    const QRect window = mainWindow.intersected(mainScreen);
    const int rightRoom = mainScreen.right() - window.right();
    const int leftRoom = window.left() - mainScreen.left();
    if (!window.isEmpty() && std::max(rightRoom, leftRoom) >= minimum.width()) {
        const bool right = rightRoom >= leftRoom;
        const QSize size = Within(preferred, QSize(right ? rightRoom : leftRoom, mainScreen.height()), minimum);
        const int x = right ? window.right() + 1 : window.left() - size.width();
        return QRect(QPoint(x, mainScreen.top()), size);
    }
    // 3. Nothing free: a quarter of the screen at most, in its bottom-right corner, away from the
    // top bar and the flow buttons in the page's middle.
    const QSize size = Within(preferred, mainScreen.size() / 2, minimum);
    return QRect(QPoint(mainScreen.right() + 1 - size.width(), mainScreen.bottom() + 1 - size.height()), size);
}

void WindowPlacement::PlaceSecondary(QWindow *window, const QWindow *mainWindow)
{
    if (!window)
        return;
    QScreen *mainScreen = mainWindow && mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (!mainScreen)
        return;
    QList<QRect> others;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != mainScreen)
            others.append(screen->availableGeometry());
    }
    const QRect mainFrame = mainWindow ? mainWindow->frameGeometry() : mainScreen->availableGeometry();
    const QRect placed = SecondaryGeometry(mainFrame, mainScreen->availableGeometry(), others, window->size(),
                                           window->minimumSize());
    window->setGeometry(placed);
}

} // namespace Kelvane::Platform::Window
