#pragma once

#include <QList>
#include <QObject>

#include <csignal>
#include <initializer_list>

class QSocketNotifier;

namespace Kelvane::Platform {

// The system's request to stop (SIGTERM at a logout or shutdown, SIGINT from a terminal), told on
// the thread that made this object, through its event loop. The handler itself only writes the
// signal's number to a socket pair: nothing else may safely run inside it. One object at a time
// per process; the signals' previous handling comes back when it is destroyed.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(std::initializer_list<int> numbers = {SIGTERM, SIGINT}, QObject *parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // False when the socket pair or a handler could not be set up, or another object holds the
    // signals already; the signals then keep their previous handling.
    [[nodiscard]] bool IsInstalled() const { return m_installed; }

Q_SIGNALS:
    void Received(int signalNumber);

private:
    void ReadPending();

    QSocketNotifier *m_notifier = nullptr;
    QList<int> m_numbers;
    QList<struct sigaction> m_previous;
    bool m_installed = false;
};

} // namespace Kelvane::Platform
