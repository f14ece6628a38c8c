#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>


namespace Kelvane::Client::Helpers {

// The one root frame of the main window: the history of pages as C++ data. The window's page host
// (a StackView) follows it and builds a new page instance for every entry it is told to show.
// Page types are names below Kelvane.Client.Views ("AuthView", "Live.AvailableGamesView").
class NavigationFrame : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CurrentPage READ CurrentPage NOTIFY CurrentPageChanged)
    Q_PROPERTY(int BackStackDepth READ BackStackDepth NOTIFY CurrentPageChanged)

public:
    struct Entry
    {
        QString Page;
        QVariant Parameter;
    };

    explicit NavigationFrame(QObject *parent = nullptr);
    ~NavigationFrame() override;

    // Adds an entry and asks the host to show a new instance of the page; false for an empty type.
    bool Navigate(const QString &pageType, const QVariant &parameter = {}, bool withTransition = true);
    // Shows the previous entry again (a new instance); false when there is none.
    bool GoBack();
    [[nodiscard]] bool CanGoBack() const { return m_history.size() > 1; }

    [[nodiscard]] QString CurrentPage() const;
    [[nodiscard]] QVariant CurrentParameter() const;
    [[nodiscard]] int BackStackDepth() const { return m_history.isEmpty() ? 0 : int(m_history.size()) - 1; }
    [[nodiscard]] const QList<Entry> &History() const { return m_history; }
    // The page (or its markup) could not be built: the entry is dropped and NavigationFailed raised.
    Q_INVOKABLE void ReportNavigationFailed(const QString &pageType);

    // The full type name of a page, as a failure names it.
    [[nodiscard]] static QString FullPageTypeName(const QString &pageType);

Q_SIGNALS:
    // For the host: show a new instance of pageType; navigationParameter goes to the page.
    void navigated(const QString &pageType, const QVariant &navigationParameter, bool withTransition,
                   bool isBack);
    void CurrentPageChanged();
    void NavigationFailed(const QString &fullPageTypeName);

private:
    QList<Entry> m_history;
};

} // namespace Kelvane::Client::Helpers
