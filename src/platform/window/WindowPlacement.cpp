#include "platform/window/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace Kelvane::Platform::Window {

namespace {

QSize Within(QSize size, QSize area, QSize minimum)
{
    return QSize(std::max(minimum.width(), std::min(size.width(), area.width())),
                 std::max(minimum.height(), std::min(size.height(), area.height())));
}

// `placed` moved on from the places that are taken, step by step, within `area`: down and to the
// right while there is room that way, else up and to the left; past the area's end it starts over
// at the other end. An axis without room keeps its place.
QRect Cascaded(QRect placed, const QRect &area, const QList<QRect> &taken)
{
    constexpr int step = WindowPlacement::CascadeStep;
    const auto isTaken = [&taken](QPoint at) {
        return std::any_of(taken.cbegin(), taken.cend(), [at](const QRect &other) {
            return std::abs(other.x() - at.x()) < step / 2 && std::abs(other.y() - at.y()) < step / 2;
        });
    };
    if (!isTaken(placed.topLeft()))
        return placed;
    const int roomX = std::max(0, area.width() - placed.width());
    const int roomY = std::max(0, area.height() - placed.height());
    const int dx = placed.x() + step <= area.x() + roomX ? step : -step;
    const int dy = placed.y() + step <= area.y() + roomY ? step : -step;
    const auto wrap = [](int offset, int room) { return room == 0 ? 0 : ((offset % (room + 1)) + room + 1) % (room + 1); };
    for (int k = 1; k <= 64; ++k) {
        const QPoint at(area.x() + wrap(placed.x() - area.x() + k * dx, roomX), area.y() + wrap(placed.y() - area.y() + k * dy, roomY));
        if (at == placed.topLeft())
            break;
        if (!isTaken(at))
            return QRect(at, placed.size());
    }
    return placed;
}

} // namespace

QRect WindowPlacement::SecondaryGeometry(const QRect &mainWindow, const QRect &mainScreen,
                                         const QList<QRect> &otherScreens, QSize preferred, QSize minimum,
                                         const QList<QRect> &taken)
{
    // 1. Another screen: the board has it to itself.
    if (!otherScreens.isEmpty()) {
        const QRect screen = otherScreens.front();
        const QSize size = Within(preferred, screen.size(), minimum);
        return Cascaded(QRect(QPoint(screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2),
                              size),
                        screen, taken);
    }
    // 2. Room beside the main window on its screen: right, then left.
    const QRect window = mainWindow.intersected(mainScreen);
    const int rightRoom = mainScreen.right() - window.right();
    const int leftRoom = window.left() - mainScreen.left();
    if (!window.isEmpty() && std::max(rightRoom, leftRoom) >= minimum.width()) {
        const bool right = rightRoom >= leftRoom;
        const QSize size = Within(preferred, QSize(right ? rightRoom : leftRoom, mainScreen.height()), minimum);
        const int x = right ? window.right() + 1 : window.left() - size.width();
        // The room beside the main window, which a further board keeps to as well.
        const QRect room = right ? QRect(QPoint(window.right() + 1, mainScreen.top()), mainScreen.bottomRight())
                                 : QRect(mainScreen.topLeft(), QPoint(window.left() - 1, mainScreen.bottom()));
        return Cascaded(QRect(QPoint(x, mainScreen.top()), size), room, taken);
    }
    // 3. Nothing free: a quarter of the screen at most, in its bottom-right corner, away from the
    // top bar and the flow buttons in the page's middle.
    const QSize size = Within(preferred, mainScreen.size() / 2, minimum);
    return Cascaded(QRect(QPoint(mainScreen.right() + 1 - size.width(), mainScreen.bottom() + 1 - size.height()), size),
                    mainScreen, taken);
}

void WindowPlacement::PlaceSecondary(QWindow *window, const QWindow *mainWindow, const QList<QRect> &taken)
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
                                           window->minimumSize(), taken);
    window->setGeometry(placed);
}

} // namespace Kelvane::Platform::Window
