#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>

namespace Kelvane::Platform {

// Keeps the display from dimming while a page asks for it, through the desktop's
// org.freedesktop.ScreenSaver Inhibit/UnInhibit. Requests nest: every RequestActive is undone by
// one RequestRelease. Without the service (or without a session bus) one warning is written per
// process and the requests are kept as counts only.
class DisplayRequest : public QObject
{
    Q_OBJECT

public:
    explicit DisplayRequest(QObject *parent = nullptr);
    // On a given bus connection (tests use a private one).
    explicit DisplayRequest(const QDBusConnection &connection, QObject *parent = nullptr);
    ~DisplayRequest() override;

    void RequestActive();
    // A release without an active request does nothing.
    void RequestRelease();

    // Requests made and not released yet.
    [[nodiscard]] int ActiveCount() const { return m_active; }
    // Inhibit cookies the desktop gave and that are still held.
    [[nodiscard]] int HeldCount() const { return int(m_cookies.size()); }

Q_SIGNALS:
    // After every answer of the desktop to an Inhibit call (tests wait on it).
    void InhibitAnswered(bool ok);

private:
    void OnInhibitAnswered(bool ok, uint cookie);
    void UnInhibit(uint cookie);

    QDBusConnection m_connection;
    int m_active = 0;
    // Releases made while their Inhibit was still on its way: undone as soon as the cookie arrives.
    int m_releaseOnArrival = 0;
    QList<uint> m_cookies;
};

} // namespace Kelvane::Platform
