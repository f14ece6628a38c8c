/*
 * Keeps the pages as a list whose last entry is the current one and announces each change by
 * signals that a host turns into visible pages. Navigating appends an entry, going back removes
 * the last one, and a failure report takes back an entry that could not be shown.
 */
#include "client/services/NavigationFrame.h"

namespace Kelvane::Client::Helpers {

NavigationFrame::NavigationFrame(QObject *parent)
    : QObject(parent)
{
}

NavigationFrame::~NavigationFrame() = default;

bool NavigationFrame::Navigate(const QString &pageType, const QVariant &parameter, bool withTransition)
{
    if (pageType.isEmpty())
        return false;
    m_history.append(Entry{pageType, parameter});
    Q_EMIT CurrentPageChanged();
    Q_EMIT navigated(pageType, parameter, withTransition, false);
    return true;
}

bool NavigationFrame::GoBack()
{
    // The first entry stays: from A, B going back leaves A, but A alone has size 1 and is refused.
    if (!CanGoBack())
        return false;
    m_history.removeLast();
    Q_EMIT CurrentPageChanged();
    const Entry &entry = m_history.constLast();
    Q_EMIT navigated(entry.Page, entry.Parameter, true, true);
    return true;
}

QString NavigationFrame::CurrentPage() const
{
    return m_history.isEmpty() ? QString() : m_history.constLast().Page;
}

QVariant NavigationFrame::CurrentParameter() const
{
    return m_history.isEmpty() ? QVariant() : m_history.constLast().Parameter;
}

void NavigationFrame::ReportNavigationFailed(const QString &pageType)
{
    // A report for a page that is no longer last leaves the history alone.
    if (!m_history.isEmpty() && m_history.constLast().Page == pageType) {
        m_history.removeLast();
        Q_EMIT CurrentPageChanged();
    }
    Q_EMIT NavigationFailed(FullPageTypeName(pageType));
}

QString NavigationFrame::FullPageTypeName(const QString &pageType)
{
    return QStringLiteral("Kelvane.Client.Views.") + pageType;
}

} // namespace Kelvane::Client::Helpers
