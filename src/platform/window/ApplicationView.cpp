#include "platform/window/ApplicationView.h"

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
    m_window = window;
    if (!window)
        return;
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
    if (g_launchMode == ApplicationViewWindowingMode::FullScreen)
        m_window->showFullScreen();
    else
        m_window->show();
}

} // namespace Kelvane::Platform::Window
