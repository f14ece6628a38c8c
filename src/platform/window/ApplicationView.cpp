/*
 * Stores a title and a minimum size and pushes them to the attached window, if there is one. The
 * setters may run before or after Attach, since Attach applies what was stored earlier. The same
 * object filters the window's events so that a handler can refuse a close. The launch mode is one
 * value per process, read by Show.
 */
#include "platform/window/ApplicationView.h"

#include <QEvent>
#include <QWindow>

namespace Kelvane::Platform::Window {

namespace {
ApplicationViewWindowingMode g_launchMode = ApplicationViewWindowingMode::Auto;
}

ApplicationView::ApplicationView(QObject *parent)
    : QObject(parent)
{
}

ApplicationView::~ApplicationView() = default;

ApplicationView *ApplicationView::GetForCurrentView()
{
    static ApplicationView view;
    return &view;
}

void ApplicationView::SetTitle(const QString &title)
{
    // An unchanged title emits nothing, so a slot that sets the same title back cannot loop.
    if (title == m_Title)
        return;
    m_Title = title;
    if (m_window)
        m_window->setTitle(m_Title);
    Q_EMIT TitleChanged(m_Title);
}

ApplicationViewWindowingMode ApplicationView::PreferredLaunchWindowingMode()
{
    return g_launchMode;
}

void ApplicationView::SetPreferredLaunchWindowingMode(ApplicationViewWindowingMode mode)
{
    g_launchMode = mode;
}

void ApplicationView::SetPreferredMinSize(const QSize &size)
{
    m_PreferredMinSize = size;
    if (m_window)
        m_window->setMinimumSize(size);
}

void ApplicationView::Attach(QWindow *window)
{
    // The old window loses the filter before the pointer moves on; passing null just detaches.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    window->setTitle(m_Title);
    window->setMinimumSize(m_PreferredMinSize);
}

QWindow *ApplicationView::AttachedWindow() const
{
    return m_window.data();
}

void ApplicationView::Show()
{
    if (!m_window)
        return;
    // The mode is read at this moment; changing it later does not touch a window already shown.
    if (g_launchMode == ApplicationViewWindowingMode::FullScreen)
        m_window->showFullScreen();
    else
        m_window->show();
}

void ApplicationView::SetCloseHandler(std::function<bool()> handler)
{
    m_closeHandler = std::move(handler);
}

bool ApplicationView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close && m_closeHandler) {
        // A copy: the handler may replace itself.
        const std::function<bool()> handler = m_closeHandler;
        // Returning true stops the event here, so the window does not see the close; ignore marks
        // it as refused for the sender.
        if (!handler()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Kelvane::Platform::Window
