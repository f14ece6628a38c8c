#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

class QWindow;

namespace Kelvane::Platform::Window {

// How the main window opens.
enum class ApplicationViewWindowingMode {
    Auto = 0,
    FullScreen = 1,
};

// The main window's title, launch mode and minimum size, kept here so that code without a window
// (view models, tests) can read and write them; a window attached later takes them over and
// follows every change.
class ApplicationView : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationView(QObject *parent = nullptr);
    ~ApplicationView() override;

    // The view of the main window; one per process.
    [[nodiscard]] static ApplicationView *GetForCurrentView();

    [[nodiscard]] QString Title() const { return m_Title; }
    void SetTitle(const QString &title);

    [[nodiscard]] static ApplicationViewWindowingMode PreferredLaunchWindowingMode();
    static void SetPreferredLaunchWindowingMode(ApplicationViewWindowingMode mode);

    [[nodiscard]] QSize PreferredMinSize() const { return m_PreferredMinSize; }
    void SetPreferredMinSize(const QSize &size);

    // The window that shows this view: it gets the title and minimum size now and on every change,
    // and opens full screen when that is the launch mode. Detached when the window goes.
    void Attach(QWindow *window);
    [[nodiscard]] QWindow *AttachedWindow() const;

    // Shows the attached window in the preferred launch mode.
    void Show();

    // Asked when the attached window is to close (the window manager's close, or close()): true
    // lets it close now, false keeps it open. Without a handler the window closes.
    void SetCloseHandler(std::function<bool()> handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void TitleChanged(const QString &title);

private:
    QString m_Title;
    QSize m_PreferredMinSize{1024, 640};
    QPointer<QWindow> m_window;
    std::function<bool()> m_closeHandler;
};

} // namespace Kelvane::Platform::Window
